// The detail area of the pet tab. A pet is unlocked for gold, for one ad or, when it is legendary, for several, and
// joins the player at once.
#pragma once

#include "game/interface/shops/offer_detail.h"

namespace game {

struct PetData;

bool IsChosen(const PetData& pet);
std::string PetName(const PetData& pet);
float PetDamage(const PetData& pet, int powerLevel);
// The seconds between its attacks, as they are shown.
std::string DescribePetDelay(const PetData& pet, int speedLevel);

class PetshopButtonGroupController : public OfferDetail {
public:
    void Describe(Fields& fields) override;

    void Initialize(PetData& pet);
    void SetUI() override;
    void OnSelectButtonTap() override;
    void OnUnlockButtonTap() override;
    void OnRewardedButtonTap() override;

    Asset<PetData> petData;
    Handle<Image> petImage;
    Handle<Text> petNameText, petDamageText, petDelayText;

private:
    void CountAd(PetData& pet);
    // Owns and chooses the pet, and answers false, changing nothing, when the gold does not cover the price.
    bool Choose(const PetData& pet, float price);
};

}  // namespace game
