// The pet shop's panel: a tab where pets are unlocked and chosen, and one whose two rows train the chosen pet.
#pragma once

#include "game/interface/shops/shop_tab.h"
#include "game/interface/shops/ui_shop_controller.h"

namespace game {

class PetshopItemMenuController;
struct PetData;

enum class PetUpgradeType { petAttackPower, petAttackSpeed };
enum class PetshopTabType { Upgrade, Pet };

class UIShopContentPetshop : public UIShopContent {
public:
    void Describe(Fields& fields) override;
    void EnableStep() override;

    void SetButtons() override;
    // All 0 until the first `SetButtons`.
    int GetLevel() const override;
    int GetMaxLevel() const override;
    float GetUpgradeCost() const override;

    PetUpgradeType upgradeType{};
    // The chosen pet, or the first one while none is chosen.
    Asset<PetData> currentPetData;

protected:
    void SetTexts() override;
    void UpgradeLevel() override;
    void ReportPurchase() const override;
    std::string DescribeGain() override;
    std::string DescribeValue(int levelsAhead) const override;
    const ShopUpgradeColorInfo& TierColors() const override;
    bool IsBarUnscaled() const override { return true; }

private:
    bool IsPower() const { return upgradeType == PetUpgradeType::petAttackPower; }
};

class UIPetshopTabs : public ShopTab {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    bool isUpgradePanel() const { return PetshopTab == PetshopTabType::Upgrade; }

    PetshopTabType PetshopTab{};
};

// The portrait and name above the rows.
class UIPetShopPetInfoContorller : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;
    void EnableStep() override { SetUI(); }

    void SetUI();

    Handle<Image> currentPetImage;
    Handle<Text> currentPetName, nameText;
};

class UIShopControllerPetshop : public UIShopController {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    void Open(bool isOpen) override;
    void SetButtons() override;
    bool CheckUpdateAvailable() const override;
    // The upgrade tab stays shut while no pet is chosen.
    void OpenTab(UIPetshopTabs& tab);

    UIPetshopTabs& Tab(PetshopTabType type) const { return *PetshopTabs[size_t(type)]; }

    // In the order of PetshopTabType.
    std::array<Handle<UIPetshopTabs>, 2> PetshopTabs;
    Handle<UIPetshopTabs> SelectedPetShopTab;
    Handle<PetshopItemMenuController> petshopItemMenuController;

private:
    bool IsAnyPetAffordable() const;
};

}  // namespace game
