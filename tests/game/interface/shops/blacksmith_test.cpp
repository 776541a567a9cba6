/*
 * Buys upgrades at the blacksmith's rows and items in his catalogue, with gold and with ads, and
 * compares the screen with the save after each step. Taps go through the same buttons a player
 * uses, while prices, levels and item numbers are set or read directly, so that a test can start
 * just before a limit. The catalogue tests share a handle to the open tab's menu, which OpenTab
 * must fill before anything is dragged or read.
 */
#include "game/foundation/data/item_data.h"
#include "game/foundation/data/upgrade_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/interface/shops/blacksmith/blacksmith_button_group_controller.h"
#include "game/interface/shops/blacksmith/blacksmith_item_menu_controller.h"
#include "game/interface/shops/blacksmith/ui_shop_blacksmith.h"
#include "shop_test.h"

namespace game {
namespace {

// A tier's last level still belongs to that tier and shows a full bar. With five levels to a tier,
// level 5 is tier 0 at 5/5 and level 6 is tier 1 at 1/5; plain division would already put level 5
// into tier 1 with an empty bar. Level 0 is the one case with nothing filled.
TEST(TierProgress, TheLastLevelOfATierFillsTheBar) {
    struct Case {
        int level, tierSize, tier;
        float fill;
    };
    for (const Case& each :
         {Case{0, 5, 0, 0}, {1, 5, 0, 0.2f}, {5, 5, 0, 1}, {6, 5, 1, 0.2f}, {10, 5, 1, 1}, {5, 4, 1, 0.25f}}) {
        const TierProgress shown = TierProgress::Of(each.level, each.tierSize);
        EXPECT_EQ(shown.tier, each.tier) << each.level;
        EXPECT_FLOAT_EQ(shown.fill, each.fill) << each.level;
    }
}

using BlacksmithPanel = ShopTest;

TEST_F(BlacksmithPanel, APurchaseStrengthensTheHeroAndRefreshesEveryRow) {
    DataManager::SetArmorLevel(3);
    EnterTown(60);
    // Read before the purchase, because the cost depends on the level and the purchase raises it
    // from 3 to 4.
    const float price = Balance().GetArmorUpgradeCost(3, ItemType::armor);
    const float health = Player::Instance->characterStats.health;
    Visit(Town::instance->blacksmith);
    // The gold left after the armor no longer covers the sword, so the untouched row must also
    // change from Buy to Free.
    Play("expect shown SwordRow/Buy \n tap ArmorRow/Buy \n expect shown SwordRow/Free \n expect hidden ArmorRow/Buy");
    Play("expect event shop_black_armor \n expect event armor_equipmentlv3_-_");
    EXPECT_EQ(DataManager::ArmorLevel(), 4);
    EXPECT_FLOAT_EQ(DataManager::Currency(), 60 - price);
    EXPECT_GT(Player::Instance->characterStats.health, health);
    EXPECT_FALSE(Shops().BlacksmithController().CheckUpdateAvailable());
}

TEST_F(BlacksmithPanel, AButtonThatOutlivedTheGoldBuysNothing) {
    EnterTown(60);
    Visit(Town::instance->blacksmith);
    // The gold shrinks after the row was drawn with its Buy button. The tap must look at the gold
    // again, take none of it and turn the row to Free.
    DataManager::SetCurrency(1);
    Play("tap SwordRow/Buy \n expect shown SwordRow/Free \n expect saved Currency = 1");
    EXPECT_EQ(DataManager::SwordLevel(), 1);
}

TEST_F(BlacksmithPanel, AnAdPaysForOneLevelUpToTheMaximum) {
    EnterTown(0);
    const int maximum = UpgradeManager::instance->upgradeData->maxEquipmentUpgrade;
    // One level below the maximum, so a single ad reaches the limit and a second upgrade would
    // pass it.
    DataManager::SetSwordLevel(maximum - 1);
    int upgrades = 0;
    for (UIShopContent* row : FindAllInScene<UIShopContent>(true))
        row->OnUpgrade.Subscribe(&session, [&] { ++upgrades; });
    Visit(Town::instance->blacksmith);
    Play("ads fail \n tap SwordRow/Free \n wait 1");
    EXPECT_EQ(upgrades, 0);
    // The second tap comes before the first ad has paid out, and the two together must still give
    // one level and one notice.
    Play("ads watch \n tap SwordRow/Free \n tap SwordRow/Free \n wait 8 \n expect shown SwordRow/Max");
    EXPECT_EQ(DataManager::SwordLevel(), maximum);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(TextOf("SwordRow/Gain"), "");
    // The level event belongs to purchases with gold; an ad must not send it.
    EXPECT_EQ(CountEvents("equipmentlv"), 0);
}

class Catalogue : public ShopTest {
protected:
    void OpenTab(const std::string& tab, float gold) {
        EnterTown(gold);
        menu = OpenCatalogue(tab).GetComponentInChildren<BlacksmithItemMenuController>();
    }

    // Moves the buttons as a finger would, in shares of a page: positive values lead to later
    // pages, since page 1 lies at minus one page width. The wait lets the menu settle on a page.
    void DragByPages(float pages) {
        menu->ScrollRect->DragBegan();
        menu->ButtonsParent->SetLocalPosition(menu->ButtonsParent->LocalPosition() -
                                              Vec3::Right() * pages * PagedMenu::kPageWidth);
        menu->ScrollRect->DragEnded();
        Play("wait 0.5");
    }

    Handle<BlacksmithItemMenuController> menu;
};

TEST_F(Catalogue, UnlocksAndEquipsForGoldForAnAdAndForSeveral) {
    OpenTab("SwordTab", 350);
    Play("expect shown sword_2/New \n tap sword_2 \n expect hidden sword_2/New \n expect hidden SwordPage/Choose");
    // 350 - 300 leaves 50, and the tap on Chosen afterwards must not charge again.
    Play("tap SwordPage/Unlock \n tap SwordPage/Chosen \n expect saved Currency = 50 \n expect saved SwordId = 2");
    Play("tap sword_3 \n tap SwordPage/ForAd \n wait 4 \n expect saved SwordId = 3");
    Play("tap sword_1 \n tap SwordPage/Choose \n expect saved SwordId = 1");
    Play("tap SwordPage/Right \n tap sword_5 \n expect shown SwordPage/ReachLevel \n expect hidden SwordPage/ForGold");
    // This sword needs three ads. After two of them it is still locked, so the equipped sword
    // stays number 1.
    Play("tap sword_6 \n tap ForAds \n wait 4 \n tap ForAds \n wait 4 \n expect saved SwordId = 1");
    EXPECT_EQ(TextOf("ForAds/Label"), "2/3");
    // A count that has somehow passed the mark must unlock too.
    menu->blacksmithButtonGroupController->itemData->SetLegendaryRewardWatchCount(5);
    Play("tap ForAds \n wait 4 \n expect saved SwordId = 6");

    session.Tap(menu->itemButtons.back()->GetObject());
    Play("expect shown SwordPage/Later \n expect hidden SwordPage/ForGold");
    Shops().blacksmithShopSeparateVersion->Open(true);
    Play("expect shown CataloguePanel/SwordRow \n expect hidden SwordPage");
}

TEST_F(Catalogue, OpensOnTheEquippedItemAndNeverLeavesItsPages) {
    DataManager::SetArmorId(6);
    OpenTab("ArmorTab", 0);
    ASSERT_EQ(menu->itemButtons.size(), 8);
    EXPECT_EQ(menu->pageIndex, 1);
    // Page 1 is the last of the two, so the arrow must leave the menu where it is.
    Play("tap ArmorPage/Right");
    EXPECT_EQ(menu->ButtonsParent->LocalPosition().x, -PagedMenu::kPageWidth);

    // Each drag starts from the page where the last one settled. A twentieth of a page springs
    // back and 0.15 turns it, while 0.9 on the last page and -1.2 on the page before it run into
    // the ends.
    for (const auto& [drag, page] :
         {std::pair{0.9f, 1}, {-0.05f, 1}, {-0.15f, 0}, {-1.2f, 0}, {0.05f, 0}, {0.15f, 1}}) {
        DragByPages(drag);
        EXPECT_EQ(menu->pageIndex, page) << drag;
        EXPECT_NEAR(menu->ButtonsParent->LocalPosition().x, -PagedMenu::kPageWidth * page, 0.5f) << drag;
    }
}

TEST_F(Catalogue, ShowsTheFirstItemInPlaceOfAnUnknownOne) {
    DataManager::SetArmorId(99);
    OpenTab("ArmorTab", 0);
    EXPECT_EQ(menu->blacksmithButtonGroupController->itemData->Id, 1);
}

}  // namespace
}  // namespace game
