/*
 * Buys and selects skills in the magician's panel and checks which of them end up in the three
 * slots and in the player's hands. Slots is the common check: it reads the panel from left to
 * right and compares it with the skills the player can cast. A chosen skill's picture flies to its
 * slot, so some scripts wait half a second for it to land. The other tests cover the damage texts,
 * the marks on the tabs and the moment at which the rows are created.
 */
#include "game/combat/characters/player/player_items.h"
#include "game/combat/characters/player/player_skill_system.h"
#include "game/foundation/game_play_manager.h"
#include "game/interface/shops/magic/ui_selected_skill_background.h"
#include "game/interface/shops/magic/ui_shop_content_magician.h"
#include "game/interface/shops/magic/ui_shop_controller_magician.h"
#include "shop_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// Removes all spaces, also those inside the text, so that two values which differ only in padding
// count as equal.
std::string Trim(std::string text) {
    std::erase(text, ' ');
    return text;
}

class MagicPanel : public ShopTest {
protected:
    // Also checks that the player casts exactly what is in the slots.
    static std::vector<std::string> Slots() {
        std::vector<std::string> slots, cast;
        for (const UISelectedSkillBackground* slot : Shops().magicShop->selectedSkillsBackgrounds) {
            slots.push_back(slot->selectedSkill ? slot->selectedSkill->skillId : "");
        }
        for (const SkillScriptable* skill : Player::Instance->playerSkillSystem->unlockedSkills)
            cast.push_back(skill->skillId);
        // The player's list has no entries for empty slots, so it is filled up with empty names:
        // two skills and one empty slot give three entries on both sides. It is never shortened,
        // so a skill too many still fails the check.
        cast.resize(std::max(cast.size(), slots.size()));
        EXPECT_THAT(cast, testing::UnorderedElementsAreArray(slots));
        return slots;
    }
};

TEST_F(MagicPanel, NewSkillsTakeEmptySlotsAndChosenOnesReplaceInTurn) {
    EnterTown(5000);
    Visit(Town::instance->magician);
    // Three purchases fill the three slots; the fireball bought next is unlocked but finds no
    // place and so sends no install event.
    Play("expect shown whirlwind/Locked \n tap whirlwind/Buy \n tap blade_wave/Buy \n tap earth_slam/Buy");
    Play("tap FireTab \n tap fireball/Buy \n expect shown fireball/Select \n expect event magic_upgrade_fireball_fire");
    EXPECT_THAT(Slots(), ElementsAre("whirlwind", "blade_wave", "earth_slam"));
    EXPECT_EQ(CountEvents("magic_install"), 0);

    // The unlock that found no slot has used up the first one's turn.
    Play("tap fireball/Select \n tap SteelTab \n tap blade_wave/Select \n expect event magic_install_fireball");
    EXPECT_THAT(Slots(), ElementsAre("whirlwind", "fireball", "blade_wave"));
    Play("wait 0.5 \n tap Slot2/Remove");
    EXPECT_THAT(Slots(), ElementsAre("whirlwind", "", "blade_wave"));
    // An empty slot goes before the turn: the skill lands in the second slot and replaces nothing.
    Play("tap earth_slam/Select");
    EXPECT_THAT(Slots(), ElementsAre("whirlwind", "earth_slam", "blade_wave"));

    LoadScene("GameScene");
    Play("wait 0.5");
    // The choice survives the load but the places do not: blade_wave and earth_slam have changed
    // slots, and fireball, unlocked but not selected, stays out.
    EXPECT_THAT(Slots(), ElementsAre("whirlwind", "blade_wave", "earth_slam"));
}

TEST_F(MagicPanel, ASlotEmptiedWhileItsPictureIsOnTheWayStaysEmpty) {
    EnterTown(5000);
    Visit(Town::instance->magician);
    Play("tap whirlwind/Buy");
    UISelectedSkillBackground& slot = *Shops().magicShop->selectedSkillsBackgrounds[0];
    // Cancelled twice before the picture lands: the second call finds nothing to remove, and the
    // landing must not fill the slot again.
    slot.CancelSkill();
    slot.CancelSkill();
    Play("wait 0.5 \n expect hidden Slot1/Remove \n expect hidden FlyingIcon \n expect shown whirlwind/Select");
    EXPECT_THAT(Slots(), ElementsAre("", "", ""));
}

TEST_F(MagicPanel, GainsFollowTheSwordAndTabsMarkWhatIsAffordable) {
    EnterTown(0);
    Visit(Town::instance->magician);
    const std::string gain = TextOf("earth_slam/Gain");

    // Each row's damage now and after the next level, which never read the same.
    for (SkillScriptable* skill : GamePlayManager::Instance->SkillScriptables) {
        const std::string value = Shops().magicShop->GetSkillContent(skill)->txt_value->PlainText();
        // The arrow takes several bytes in UTF-8, so the second half starts after its full size
        // and not one character later.
        const size_t arrow = value.find("→");
        ASSERT_NE(arrow, value.npos) << value;
        EXPECT_NE(Trim(value.substr(0, arrow)), Trim(value.substr(arrow + std::string("→").size()))) << value;
    }
    Play("expect hidden SteelTab/Warning \n tap MagicPanel/Close \n wait 1");
    DataManager::SetSwordLevel(20);
    // The outfit is brought up to date before the panel opens again, so that the gains are read
    // with the new sword.
    Player::Instance->playerItems->UpdateOutfit(false);
    // Just enough for the first skill: the tab shows its mark, and loses it once the gold is
    // spent.
    DataManager::SetCurrency(GamePlayManager::Instance->SkillScriptables[0]->GetSkillCost());
    Visit(Town::instance->magician);
    EXPECT_NE(TextOf("earth_slam/Gain"), gain);
    Play("expect shown SteelTab/Warning \n tap whirlwind/Buy \n expect hidden SteelTab/Warning");
}

TEST_F(MagicPanel, EveryRowExistsBeforeTheFirstFrameForTheGoalsToHear) {
    // No step follows the launch, so rows that were created later, on opening the panel, would be
    // missing from the count.
    Launch("GameScene");
    EXPECT_EQ(FindAllInScene<UIShopContentMagician>(true).size(), GamePlayManager::Instance->SkillScriptables.size());
}

}  // namespace
}  // namespace game
