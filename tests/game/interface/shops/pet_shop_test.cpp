/*
 * Buys, trains and chooses pets in their shop, and checks the gold, the saved choice and the pet
 * that appears beside the player. Prices and unlock conditions are read from the pet's own data,
 * so the expected sums follow changes to it. The pet's state depends on the panel: it poses while
 * the shop is open and follows the player once the shop is being left.
 */
#include "game/combat/characters/pet/pet.h"
#include "game/combat/characters/pet/pet_ai.h"
#include "game/foundation/data/pet_data.h"
#include "game/interface/shops/pets/ui_shop_petshop.h"
#include "shop_test.h"

namespace game {
namespace {

using PetPanel = ShopTest;

TEST_F(PetPanel, TheFirstPetIsBoughtOnceAndThenTrained) {
    const PetData& dragon = *Asset<PetData>::Load("Pets#petDragon");
    EnterTown(1000);
    Visit(Town::instance->petShop);
    // Without a pet there is nothing to train, so the upgrade tab has no rows yet.
    Play("tap PetPanel/UpgradeTab \n expect hidden PowerRow \n expect hidden PetPage/Choose");
    Play("tap icePhoenix \n expect shown PetPage/ReachLevel \n expect hidden PetPage/ForAd");
    // The second tap lands on the button that has replaced Unlock and must not charge again.
    Play("tap petDragon \n tap PetPage/Unlock \n tap PetPage/Chosen \n expect event pet_item_unlocked_petDragon");
    EXPECT_EQ(DataManager::Currency(), 1000 - dragon.cost);
    const Handle<Pet> pet = Player::Instance->pet;
    EXPECT_EQ(pet->petAI->currentState, PetState::shop);

    // Kept from before the training: more power raises the damage, while more speed shortens the
    // delay between attacks.
    const float damage = pet->characterStats.damage, delay = pet->petAI->attackDelay;
    Play("tap PetPanel/UpgradeTab \n tap PowerRow/Buy \n tap SpeedRow/Buy \n expect event gold_pet_speedlv_petDragon");
    EXPECT_EQ(DataManager::Currency(), 1000 - dragon.cost - dragon.attackCostBase - dragon.speedCostBase);
    EXPECT_GT(pet->characterStats.damage, damage);
    EXPECT_LT(pet->petAI->attackDelay, delay);
}

TEST_F(PetPanel, ALegendaryPetTakesItsAdsAndNoGold) {
    const PetData& phoenix = *Asset<PetData>::Load("Pets#icePhoenix");
    // The level is raised before entering, as the pet is offered for ads only from its unlock
    // level on.
    DataManager::SetCurrentLevel(phoenix.UnlockLevelAmount);
    EnterTown(5);
    Visit(Town::instance->petShop);
    Play("tap icePhoenix \n tap PetPage/ForAd \n wait 4");
    EXPECT_EQ(TextOf("PetPage/Watched"), "1/3");
    EXPECT_FALSE(phoenix.IsUnlocked());
    // The count is put at the mark by hand, so the next ad takes it past, from 3 to 4, and the pet
    // must unlock all the same.
    phoenix.SetLegendaryRewardWatchCount(phoenix.RewardCountToUnlock);
    Play("tap PetPage/ForAd \n wait 4 \n expect shown PetPage/Chosen \n expect saved Currency = 5");
    EXPECT_EQ(Player::Instance->pet->petData, &phoenix);
}

TEST_F(PetPanel, AnUnknownSavedPetCountsAsNone) {
    // No pet has this number: the shop must open as for a player without one and still offer the
    // first for sale.
    DataManager::SetPetId(77);
    EnterTown(1000);
    Visit(Town::instance->petShop);
    Play("tap PetPanel/UpgradeTab \n expect hidden PowerRow \n expect shown PetPage/Unlock");
}

TEST_F(PetPanel, APetChosenAsThePanelLeavesFollowsThePlayer) {
    Asset<PetData>::Load("Pets#petDragon")->SetIsUnlocked(true);
    EnterTown(0);
    Visit(Town::instance->petShop);
    Play("tap PetPanel/Close \n wait 0.3");
    // Raised directly, since a tap may not reach a panel that is sliding away. The new pet must
    // follow at once and not take up its shop pose, which nothing would end after the panel has
    // gone.
    Shops().petshop->GetObject().Find("Choose")->GetComponent<Button>()->OnClick.Raise();
    EXPECT_EQ(Player::Instance->pet->petAI->currentState, PetState::follow);
}

}  // namespace
}  // namespace game
