/*
 * Plays the arena from the skill roll through the duel to the leader board and back to the map.
 * The tests open the panel on the map, most of them start a duel, and deaths are forced through
 * the health system so that the outcome is known. Score, name and level are saved values, so a
 * test that needs a certain score stores it before the scene is launched. Board checks read the
 * rows around the player's own and compare them with ranks worked out separately or with the board
 * on the map.
 */
#include <set>

#include "engine/storage/saved_values.h"
#include "game/combat/characters/pvp/enemy_player_pvp.h"
#include "game/combat/characters/pvp/player_pvp.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/meta/arena/pvp_data.h"
#include "game/meta/arena/pvp_hud.h"
#include "game/meta/arena/ui_leader_board_manager.h"
#include "game/meta/arena/ui_meta_pvp.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class Arena : public GameTest {
protected:
    // The level and the flags are saved before the launch, so the map already finds them when it
    // starts.
    void OpenPanel() {
        DataManager::SetCurrentLevel(4);
        for (const char* flag : {"IsAnyTaskClaimedBefore", "IsPVPBefore"}) SavedValues::SetInt(flag, 1);
        Launch("MetaScene");
        Play("wait 0.5 \n tap ArenaButton \n wait 0.5");
    }
    // Needs the open panel and no roll yet, because RollButton is tapped first. It returns once
    // the name bar is up, when both fighters can be looked up.
    void StartDuel() {
        Play(R"(tap RollButton
                wait 2
                tap FightButton
                until shown NameBar within 12)");
    }
    // The damage is far above any health used here, so one hit is enough for either fighter.
    static void Kill(CharacterBase& fighter) { fighter.healthSystemBase->Hit(nullptr, {}, 1e9f, nullptr); }

    // The rows from top to bottom.
    static std::vector<Handle<UILeaderBoardContent>> Rows() { return FindAllInScene<UILeaderBoardContent>(); }
    // The sibling index serves as an index into Rows(), which holds only while the rows are listed
    // in their order on the board.
    static int PlayersRow() {
        return FindInScene<UILeaderBoardManager>()->playerLeaderboardContent->GetObject().SiblingIndex();
    }
    // Of the rows from three above the player's to four below.
    static std::vector<std::string> Around(Handle<Text> UILeaderBoardContent::* column) {
        std::vector<std::string> texts;
        // Eight texts with the player's at index 3. A player with fewer than three rows above him
        // makes at() throw instead of reading outside the list.
        for (int i = PlayersRow() - 3; i <= PlayersRow() + 4; ++i) texts.push_back((Rows().at(i).Get()->*column)->text);
        return texts;
    }
};

TEST_F(Arena, TheRollPrefersOwnedSkillsAndNeverRepeatsOne) {
    OpenPanel();
    const auto& catalogue = GamePlayManager::Instance->SkillScriptables;
    for (const int owned : {0, 1, 5}) {
        // The comparison turns into level 1 or 0, so exactly the first skills, as many as owned
        // says, are owned.
        for (int i = 0; i < std::ssize(catalogue); ++i) catalogue[i]->SetLevel(i < owned);
        for (int roll = 0; roll < 20; ++roll) {
            UIMetaPVP::CalculateRewards();
            const std::set<SkillScriptable*> drawn(PVPData::PlayerSkills.begin(), PVPData::PlayerSkills.end());
            // The set drops duplicates, so a size of three proves three different skills.
            ASSERT_EQ(drawn.size(), 3u);
            // With one owned skill, each roll must hold it and two unowned ones; with five, all
            // three must be owned.
            EXPECT_EQ(std::ranges::count(drawn, 1, &SkillScriptable::Level), std::min(owned, 3));
        }
    }
}

TEST_F(Arena, ASkippedAdKeepsTheRollAndOffersNoFightWithoutOne) {
    OpenPanel();
    Play("ads skip");
    // The click is raised on the button itself before any roll has been made, so the skipped ad
    // has no earlier skills to fall back on.
    FindInScene<UIMetaPVP>()->btn_rewardedSpin->OnClick.Raise();
    Play("wait 3 \n expect hidden FightButton \n tap RollButton \n wait 2");
    // A copy, since the skills are static and a second roll would change them in place.
    const auto rolled = PVPData::PlayerSkills;
    Play("tap RerollButton \n wait 3 \n expect shown FightButton \n expect hidden RollButton");
    EXPECT_EQ(PVPData::PlayerSkills, rolled);
}

TEST_F(Arena, AnyNameIsShownLiterallyAndABlankOneIsReplaced) {
    OpenPanel();
    // The name holds markup, a format placeholder and a character of four UTF-8 bytes, each of
    // which would come out altered if the name were parsed or cut.
    const std::string given = DataManager::PlayerName(), odd = "<color=#ff0000>{0}\U0001F409";
    const auto rename = [this](const std::string& name) {
        FindInScene<InputField>()->SetValue("");
        Play("tap NameInput \n type " + name + "\\n \n wait 0.1");
    };
    // An ideographic space is not empty but still blank, so the given name stays.
    rename("\u3000");
    EXPECT_EQ(DataManager::PlayerName(), given);
    rename(odd);
    StartDuel();
    EXPECT_EQ(UIPVPNameArea::instance->txt_playerName->PlainText(), odd);
    Kill(*Player::Instance);
    Play("until shown BoardPage within 3");
    EXPECT_EQ(Rows().at(PlayersRow())->txt_name->PlainText(), odd);

    // With no score to lose, the board ends by itself.
    Play("wait 1.9 \n expect hidden ContinueButton \n until scene MetaScene within 0.2");
    // A defeat at score zero does not push the score below zero.
    EXPECT_EQ(DataManager::PVPScore(), 0);
}

// The player is killed first and the opponent straight after, with no frame between them. The duel
// must count as lost, so the chests of a win stay hidden throughout.
TEST_F(Arena, WhenBothFallAtOnceTheFirstDeathDecides) {
    DataManager::SetPVPScore(500);
    OpenPanel();
    StartDuel();
    Kill(*Player::Instance);
    Kill(*FindInScene<EnemyPlayerPVP>());
    Play("until shown BoardPage within 3 \n expect hidden ChestPage");
    GamePlayManager::Instance->LoadMainMenu(true);
    Play("until shown ContinueButton within 5 \n expect hidden ChestPage");
    // The defeat costs between 28 and 31 points of the 500.
    EXPECT_THAT(DataManager::PVPScore(), AllOf(Ge(469), Le(472)));

    const int rank = FindInScene<UILeaderBoardManager>()->CalculateRank(DataManager::PVPScore());
    const auto ranks = Around(&UILeaderBoardContent::txt_rank);
    // Index 3 is the player's own row: for rank 200 the texts run from #197 to #204.
    for (int i = 0; i < std::ssize(ranks); ++i) EXPECT_EQ(ranks[i], fmt::format("#{}", rank - 3 + i));
}

TEST_F(Arena, AtTheTopNoRankIsBelowOneAndTheMapShowsTheSameNeighbours) {
    DataManager::SetPVPScore(1'000'000);
    OpenPanel();
    StartDuel();
    Kill(*FindInScene<EnemyPlayerPVP>());
    Play("autoplay until shown ContinueButton within 20");
    for (const UILeaderBoardContent* row : Rows()) {
        // The expression must match the whole text, so a row shows either nothing or a number
        // without a leading zero, which rules out #0 and negative ranks.
        EXPECT_THAT(row->txt_rank->text, testing::MatchesRegex("(#[1-9][0-9]*)?"));
    }
    // The window starts three rows above the player, so he stands fourth here.
    EXPECT_THAT(Around(&UILeaderBoardContent::txt_rank),
                testing::ElementsAre("#1", "#2", "#3", "#4", "#5", "#6", "#7", "#8"));
    // The texts are copied before the scene changes, because the rows they come from go with it.
    const auto names = Around(&UILeaderBoardContent::txt_name);

    Play("autoplay until scene MetaScene within 2 \n wait 0.5 \n tap BoardButton \n wait 0.5");
    EXPECT_EQ(Around(&UILeaderBoardContent::txt_name), names);
}

TEST_F(Arena, TheDuelHasHealthOfItsOwnAndTheOpponentCastsAfterThreeSwings) {
    OpenPanel();
    StartDuel();
    Player& player = *Player::Instance;
    // The duel's health and the saved health are separate: the first is the saved one times a
    // multiplier, and hits in the duel must leave the second alone.
    const float saved = player.playerHealthSystem->Health(), full = player.characterStats.health;
    EXPECT_FLOAT_EQ(full, saved * Balance().playerHealthMultiplier);
    player.healthSystemBase->Hit(nullptr, {}, 10.2f, nullptr);
    // A hit of 10.2 takes 11, so damage is rounded up to a whole number.
    EXPECT_FLOAT_EQ(player.healthSystemBase->GetHealth(), full - 11);
    EXPECT_EQ(player.playerHealthSystem->Health(), saved);

    int hits = 0;
    // Subscribed after the hit above, so only the opponent's own hits are counted.
    player.healthSystemBase->OnHit.Subscribe(&player, [&hits] { ++hits; });
    const Handle<EnemyPlayerPVP> opponent = FindInScene<EnemyPlayerPVP>();
    const auto& skills = opponent->enemyPlayerPvpSkillSystem->unlockedSkills;
    EXPECT_EQ(std::set(skills.begin(), skills.end()).size(), 3u);
    for (const SkillScriptable* skill : skills) EXPECT_TRUE(skill->PlayerSkillIndicator) << skill->skillId;
    // Stops at the frame in which the cast begins, so later hits don't count. The limit ends the
    // loop if no cast comes.
    for (int frame = 0; frame < 600 && !opponent->enemyPlayerPvpSkillSystem->isAttack; ++frame) session.Step();
    EXPECT_TRUE(opponent->enemyPlayerPvpSkillSystem->isAttack);
    EXPECT_THAT(hits, AllOf(Ge(2), Le(3)));
}

}  // namespace
}  // namespace game
