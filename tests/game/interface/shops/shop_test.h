// The shipped level scene for a player who has the tutorial behind him, and ways to shop in it by touch.
#pragma once

#include "engine/ui/widgets.h"
#include "game/combat/characters/helper/helper_manager.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/interface/shops/blacksmith/ui_shop_blacksmith.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/world/town/shop_keeper.h"
#include "game/world/town/town.h"
#include "support/game_test.h"
#include "tools/playtest/skip_tutorial.h"

namespace game {

class ShopTest : public GameTest {
protected:
    ShopTest() {
        playtest::SkipTutorial();
        DataManager::SetCurrentLevel(6);
    }

    ~ShopTest() override { HelperManager::ResetHelper(); }

    void EnterTown(float gold) {
        DataManager::SetCurrency(gold);
        Launch("GameScene");
        Play("wait 0.5");
    }

    void Visit(ShopKeeper* keeper) {
        keeper->Interact(*Player::Instance);
        Play("wait 0.6");
    }

    static UIShopManager& Shops() { return *UIShopManager::instance; }

    // The tabbed screen of the blacksmith is switched off, so this brings it up by itself.
    UIShopControllerBlacksmith& OpenCatalogue(const std::string& tab) {
        UIShopControllerBlacksmith& screen = *Shops().blacksmithShopSeparateVersion;
        screen.GetObject().SetActive(true);
        screen.GetObject().SetLocalPosition(Shops().appearPos->LocalPosition());
        session.Step(2);
        screen.Open(true);
        Play("tap CataloguePanel/" + tab + "\n wait 0.1");
        return screen;
    }

    static std::string TextOf(std::string_view path) {
        return playtest::FindShown(path).at(0)->GetComponent<Text>()->PlainText();
    }

    long CountEvents(std::string_view part) const {
        return std::ranges::count_if(Events(),
                                     [part](const std::string& event) { return event.find(part) != event.npos; });
    }
};

}  // namespace game
