/*
 * Holds the save to its keys and text formats, so that values already stored can still be read.
 * The tests write through the typed accessors and read the raw stored values, or the other way
 * round, and so notice a change on either side.
 */
#include "engine/storage/saved_values.h"
#include "game/foundation/data/pet_data.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/saves/saved_date.h"
#include "support/scene_test.h"

namespace game {
namespace {

using Saves = SceneTest;

TEST_F(Saves, TheHighestLevelNeverFalls) {
    DataManager::SetCurrentLevel(5);
    // Going back lowers the current level only; the highest stays at 5.
    DataManager::SetCurrentLevel(3);
    EXPECT_EQ(SavedValues::GetInt("PlayerLevel"), 3);
    EXPECT_EQ(SavedValues::GetInt("MaxOpenedMapXyz"), 5);
}

TEST_F(Saves, ListenersSeeTheOldGoldAndThenTheNew) {
    const Entity listener;
    std::vector<float> seen;
    DataManager::SetCurrency(10);
    // Told 25 while the stored gold is still 10. This listener replaces the list and the next one
    // appends, so a wrong order of the two events would lose an entry and fail.
    DataManager::OnCurrencyWillUpdate.Subscribe(&listener, [&](float gold) { seen = {gold, DataManager::Currency()}; });
    DataManager::OnCurrencyUpdate.Subscribe(&listener, [&] { seen.push_back(DataManager::Currency()); });
    DataManager::SetCurrency(25);
    EXPECT_THAT(seen, testing::ElementsAre(25, 10, 25));
}

TEST_F(Saves, TheSecondSwordKeyIsWrittenOnlyWhileAhead) {
    // The level is the higher of the two keys, 5 both times. Writing 6 changes sword1 only where
    // it was ahead; where it was behind, it keeps its 3.
    for (const auto [first, second, secondAfter] : {std::array{3, 5, 6}, {5, 3, 3}}) {
        SavedValues::SetInt("sword", first);
        SavedValues::SetInt("sword1", second);
        EXPECT_EQ(DataManager::SwordLevel(), 5);
        DataManager::SetSwordLevel(6);
        EXPECT_EQ(DataManager::SwordLevel(), 6);
        EXPECT_EQ(SavedValues::GetInt("sword1"), secondAfter);
    }
}

TEST_F(Saves, TheDefaultNameIsStableButNotStored) {
    const std::string name = DataManager::PlayerName();
    // A fixed word and a number from 1000 to 9999.
    EXPECT_THAT(name, testing::MatchesRegex("勇者[1-9][0-9]{3}"));
    EXPECT_EQ(DataManager::PlayerName(), name);
    // Both reads gave the same name, although nothing was written under its key.
    EXPECT_FALSE(SavedValues::Has("PlayerName"));
}

TEST_F(Saves, DamagedValuesReadAsUsableOnes) {
    SavedValues::SetInt("Sound", 2);
    SavedValues::SetInt("PlayerLevel", -4);
    SavedValues::SetInt("armor", -4);
    SavedValues::SetString("Place", "[1, 2");
    // Each damaged value has its own way out: a switch that is not 1 is off, a negative level
    // becomes 0, the armour goes no lower than 1, and a broken point gives the default passed in.
    EXPECT_FALSE(DataManager::IsSoundActive());
    EXPECT_EQ(DataManager::CurrentLevel(), 0);
    EXPECT_EQ(DataManager::ArmorLevel(), 1);
    EXPECT_EQ(SavedPoint("Place", Vec3::Up()).Get(), Vec3::Up());
}

TEST_F(Saves, PointsDatesAndPetsKeepTheirFormat) {
    SavedPoint("Place").Set({1.5f, 0, -3});
    EXPECT_EQ(SavedValues::GetString("Place"), R"({"x":1.5,"y":0,"z":-3})");

    const SavedDate date("When");
    // The fraction is dropped and not rounded, so 96.7 reads back as 96. The text is in UTC, with
    // the month first.
    date.Set(1709210096.7);
    EXPECT_EQ(SavedValues::GetString("When"), "02/29/2024 12:34:56");
    EXPECT_EQ(date.Get(), 1709210096);
    date.Set(SavedDate::kEarliest);
    EXPECT_EQ(SavedValues::GetString("When"), "01/01/0001 00:00:00");
    // Empty, no date, a day that does not exist, hour 24, no time, and a stray letter at the end.
    // All read as the earliest date.
    for (const char* text :
         {"", "soon", "02/30/2024 12:00:00", "02/01/2024 24:00:00", "02/01/2024", "1/1/2024 1:1:1x"}) {
        SavedValues::SetString("When", text);
        EXPECT_EQ(date.Get(), SavedDate::kEarliest) << text;
    }

    // Levels above the pet's maximum are cut down to it, 12 to 10 here. The key ends in the name
    // of the pet's type, so renaming a type would lose its saved level.
    PetData{.type = PetType::guen, .maxPetLevel = 10}.SetAttackPowerLevel(12);
    EXPECT_EQ(SavedValues::GetInt("PetAttackPowerLevel_guen"), 10);
}

}  // namespace
}  // namespace game
