/*
 * Runs one table of purchases through the same steps: give enough gold, put the offer up, lower
 * the gold behind its back, buy, and compare the save, the events and the gold. Each row supplies
 * its own way to open, buy and leave, and the loop holds the checks. The rows share one town
 * visit, so each must leave the player free for the next.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/storage/saved_values.h"
#include "game/combat/characters/player/player_agent.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/foundation/saves/player_pref_keys.h"
#include "game/world/town/healer.h"
#include "game/world/town/shop.h"
#include "game/world/town/shop_unlocker.h"
#include "shop_test.h"

namespace game {
namespace {

using Paying = ShopTest;

// Every way of spending gold, each put up while the gold covers it. Then the gold goes without a word to the button,
// as when it is spent elsewhere between the drawing and the tap, and the purchase must take and save nothing.
TEST_F(Paying, APurchaseThatTheGoldNoLongerCoversTakesAndSavesNothing) {
    // Set before the town loads, so that the magician's shop starts locked and with a price on its
    // pad.
    SavedFlag("isUnlockedMagician").Set(false);
    SavedFloat("costMagician").Set(100);
    EnterTown(1000);
    // Half the health is missing, so that the healer has something to sell.
    Player::Instance->playerHealthSystem->SetHealth(Player::Instance->characterStats.health / 2);
    Shop& magician = *Town::instance->magician->shop;
    magician.shopUnlocker->SetUnlockable();
    const Vec3 start = Player::Instance->Position();

    struct Case {
        const char* kind;
        // One coin is left where possible, so that a purchase which takes whatever remains shows
        // up as well.
        float goldLeft;
        std::function<void()> putUp, buy, leave;
    };
    // The path is copied into the returned function, which runs long after this call has ended.
    const auto tap = [this](std::string path) { return [this, path] { Play("tap " + path); }; };
    const Case cases[] = {
        {"pad", 0, [] {},
         [&] {
             // The pad has no button: standing on it is the purchase, and leaving means going back
             // to the start.
             Player::Instance->playerAgent->agent->Warp(magician.shopUnlocker->Position());
             Play("wait 2");
         },
         [&] { Player::Instance->playerAgent->agent->Warp(start); }},
        {"shop row", 1, [&] { Visit(Town::instance->blacksmith); }, tap("SwordRow/Buy"),
         [&] { Shops().ExitBlacksmith(); }},
        {"healer", 1, [&] { Visit(Town::instance->healer); }, tap("HealerPanel/Heal"), [&] { Shops().ExitHealer(); }},
        {"pet shop", 1,
         [&] {
             Visit(Town::instance->petShop);
             Play("tap petDragon");
         },
         tap("PetPage/Unlock"), [&] { Shops().ExitPetshop(); }},
        {"blacksmith's catalogue", 1,
         [&] {
             // This row's leave step does nothing, so a row added after it would begin with the
             // catalogue still up.
             OpenCatalogue("SwordTab");
             Play("tap sword_2");
         },
         tap("SwordPage/Unlock"), [] {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.kind);
        DataManager::SetCurrency(1000);
        each.putUp();
        Play("wait 0.6");
        // Written before the listener is attached, or this change itself would be recorded as
        // something the purchase saved.
        SavedValues::SetFloat(PlayerPrefKeys::Currency, each.goldLeft);
        std::vector<std::string> saved;
        const size_t events = Events().size();
        SavedValues::OnChange.Subscribe(&session, [&saved](std::string_view key) {
            // The seconds of the stay are saved whatever happens.
            if (key != "Achievement_DontDie") saved.emplace_back(key);
        });
        each.buy();
        Play("wait 0.5");
        // Must come before the next round, because the listener refers to this round's list, and
        // before leaving, which is not part of the purchase.
        SavedValues::OnChange.Unsubscribe(&session);
        EXPECT_THAT(saved, testing::IsEmpty());
        EXPECT_EQ(Events().size(), events);
        EXPECT_EQ(DataManager::Currency(), each.goldLeft);
        each.leave();
        Play("wait 1");
    }
    EXPECT_FALSE(magician.IsUnlocked());
}

}  // namespace
}  // namespace game
