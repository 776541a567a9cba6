// One upgrade row of a shop's panel: what it is worth now and next, a tier bar, and exactly one of four buttons. A
// subclass says what is upgraded and at which price; buying, the ad and the display are the same for all.
//
// A row does not follow the gold. It is refreshed when its panel opens or closes, and after a purchase there.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

struct ShopUpgradeColorInfo;

// A level as the tier bar shows it: the last level of a tier fills the bar, and the next begins a new one.
struct TierProgress {
    static TierProgress Of(int level, int tierSize);

    int tier = 0;
    float fill = 0;
};

class UIShopContent : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;

    virtual int GetLevel() const = 0;
    virtual int GetMaxLevel() const = 0;
    virtual float GetUpgradeCost() const = 0;
    bool IsAtMaximum() const { return GetLevel() >= GetMaxLevel(); }
    // Below the maximum, and the gold covers the price.
    bool CheckUpdateAvailable() const;

    void Buy();
    void WatchAd();

    // Shows price, gain, level and tier at once, and the fitting button on the next frame.
    void UpdateProgress();
    virtual void SetInfo();
    virtual void SetButtons();

    // After a purchase for gold; after every upgrade, also one paid by an ad.
    Event<> OnBuyEvent, OnUpgrade;

    // The ending of its ad placement.
    std::string type;
    // Unaffordable, for an ad, for gold, at the maximum.
    Handle<Button> btn_disable, btn_free, btn_enable, btn_max;
    Handle<Text> contentNameText, txt_cost, txt_freeCost, txt_disableCost, txt_info, txt_value, txt_level;
    Handle<Image> icon, progress;
    // The ad button is the one on offer.
    bool isFree = false;
    bool isOpen = false;

protected:
    enum class Payment { Gold, Ad };

    // Names the row.
    virtual void SetTexts() = 0;
    // Raises the level by one, with all that follows from it.
    virtual void UpgradeLevel() = 0;
    // Reports a purchase for gold. The level is already the new one, the info still the old.
    virtual void ReportPurchase() const = 0;
    virtual void AfterUpgrade(Payment payment) {}

    // What the next level adds; not asked at the maximum.
    virtual std::string DescribeGain() = 0;
    // The stat that the row raises, `levelsAhead` upgrades from now.
    virtual std::string DescribeValue(int levelsAhead) const = 0;
    virtual const ShopUpgradeColorInfo& TierColors() const = 0;
    virtual int TierSize() const { return 5; }
    virtual bool IsBarUnscaled() const { return false; }
    virtual bool IsBuyingAllowed() const { return true; }

private:
    void UpgradeForAd();
    void Celebrate() const;
    Sequence SetButtonsNextFrame();
};

}  // namespace game
