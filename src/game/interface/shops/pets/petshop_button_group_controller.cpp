/*
 * Shows one pet at a time and carries out the ways of getting or choosing it. Initialize points
 * the area at a pet and draws it through SetUI, which also runs again when the gold changes. The
 * select button, the gold button and the ad path all lead to Choose, with a price of zero except
 * for gold. Choose stores the ownership and the choice, then refreshes the panel and brings out
 * the companion.
 */
#include "game/interface/shops/pets/petshop_button_group_controller.h"

#include "game/combat/characters/pet/pet.h"
#include "game/combat/characters/pet/pet_ai.h"
#include "game/combat/characters/pet/pet_manager.h"
#include "game/foundation/data/pet_data.h"
#include "game/foundation/data/remote_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/purse.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/text/number_format.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/shops/pets/ui_shop_petshop.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/services/upl_event_const_table.h"
#include "game/world/town/shop_keeper.h"
#include "game/world/town/town.h"

namespace game {

REGISTER_COMPONENT(PetshopButtonGroupController);

bool IsChosen(const PetData& pet) {
    return int(pet.type) == DataManager::PetId();
}

std::string PetName(const PetData& pet) {
    return Localize(Concat("pet_name_", int(pet.type) + 1));
}

float PetDamage(const PetData& pet, int powerLevel) {
    return Balance().GetPetDamage(powerLevel, pet.attackBase);
}

std::string DescribePetDelay(const PetData& pet, int speedLevel) {
    return fmt::format("{:.2f}s", Balance().GetPetAttackSpeed(speedLevel, pet.maxPetLevel, pet.maxPetAttackDelay,
                                                              pet.minPetAttackDelay));
}

void PetshopButtonGroupController::Describe(Fields& fields) {
    OfferDetail::Describe(fields);
    BIND_FIELDS(fields, petImage, petNameText, petDamageText, petDelayText);
}

void PetshopButtonGroupController::Initialize(PetData& pet) {
    petData = &pet;
    SetUI();
    // Comes after petData is set, because SetUI dereferences it. Initialize runs again for another
    // pet that is looked at, and FollowGold keeps that to one subscription.
    FollowGold();
}

void PetshopButtonGroupController::SetUI() {
    const PetData& pet = *petData;
    petImage->sprite = pet.petIcon;
    petNameText->text = PetName(pet);
    petDamageText->text = KiloFormat(PetDamage(pet, pet.attackPowerLevel()));
    petDelayText->text = DescribePetDelay(pet, pet.attackSpeedLevel());

    ShowOwnership(pet.IsUnlocked(), IsChosen(pet));
    UnlockButtonGroup->SetActive(!pet.IsLegendaryItem && !pet.IsUnlockWithRewarded);
    ShowPrice(pet.cost);
    RewardedButtonGroup->SetActive(pet.IsUnlockWithRewarded && !RemoteData::REVIEW_MODE);
    LegendaryRewardedWatchText->GetObject().SetActive(pet.IsLegendaryItem);
    LegendaryRewardedWatchText->text = Concat(pet.LegendaryRewardWatchCount(), "/", pet.RewardCountToUnlock);
    // Comes last, since it hides the gold and ad groups that may have been switched on above.
    if (!pet.IsReqiredLevelReach()) ShowRequiredLevel(pet.UnlockLevelAmount);
}

bool PetshopButtonGroupController::Choose(const PetData& pet, float price) {
    // Unlocking and choosing are handed to Pay as one step tied to the payment. When that fails,
    // Choose leaves before it touches the panel or the companion.
    const auto own = [&pet] {
        pet.SetIsUnlocked(true);
        DataManager::SetPetId(int(pet.type));
    };
    // Also without a price: the buttons and this area look again whenever the gold is stored.
    if (!Purse::Pay(price, own)) return false;
    UIShopControllerPetshop& panel = NeedComponentInParents<UIShopControllerPetshop>(true);
    // The new ownership and the spent gold can change which tabs deserve a warning.
    panel.SetButtons();
    const Pet* companion = PetManager::instance->InstantiateSelectedPet();
    // A pet that is chosen as the panel slides away follows at once: nobody would call it off its perch.
    if (companion && panel.isPanelOpen) {
        companion->petAI->shopTarget = Town::instance->petShop->petPos;
        companion->petAI->currentState = PetState::shop;
    }
    return true;
}

void PetshopButtonGroupController::OnSelectButtonTap() {
    Choose(*petData, 0);
}

void PetshopButtonGroupController::OnUnlockButtonTap() {
    const PetData& pet = *petData;
    // The gold may have gone elsewhere since the button was put up.
    if (!Choose(pet, pet.cost)) return SetUI();
    UIShopManager::PlayUpgradeSound();
    UplEventConstTable::UplEvent(UplEventConstTable::pet_item_unlocked.Format(pet.type));
    UplEventConstTable::UplEvent(UplEventConstTable::gold_pet.Format(pet.type));
}

void PetshopButtonGroupController::OnRewardedButtonTap() {
    // The pet is captured when the ad is requested, so the ad counts for it even if petData has
    // been pointed at another pet in the meantime.
    RewardedManager::WatchRewardAd(Concat("ad_pet_item_unlocked_", petData->type),
                                   {this, [this, pet = petData] { CountAd(*pet); }});
}

void PetshopButtonGroupController::CountAd(PetData& pet) {
    UIShopManager::PlayUpgradeSound();
    // With three ads needed, counts 1 and 2 just redraw the area, while the third is no longer
    // below 3 and falls through to Choose. A pet that is not legendary gets there with its first
    // ad.
    if (pet.IsLegendaryItem) {
        pet.SetLegendaryRewardWatchCount(pet.LegendaryRewardWatchCount() + 1);
        if (pet.LegendaryRewardWatchCount() < pet.RewardCountToUnlock) return SetUI();
    }
    Choose(pet, 0);
}

}  // namespace game
