// The wandering vendor's popup: three buffs, one of them for an ad. After a pick the other two are offered for an ad,
// and after a second pick the vendor leaves. It lies out of view, but active, until the shop manager slides it in.
#pragma once

#include "engine/ui/widgets.h"
#include "game/foundation/text/localization.h"
#include "game/prelude.h"

namespace game {

class Vendor;

// The names are part of analytics events.
enum class VendorRewardType { health, attackPower, attackSpeed };

// One buff on the popup.
class UIVendorButton : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    // A tap on either of its two buttons.
    void BeginGetReward();
    void GetReward();
    // Makes it an offer for an ad.
    void SetReward();
    void SetDisable();

    Event<VendorRewardType> OnRewardClicked;

    VendorRewardType vendorRewardType{};
    Handle<Button> btn_reward, selectButton;
    // The line that announces the buff.
    TextKey text;
    Handle<Object> iconDisable, selectedImage;
    Template<> particle;
    bool isReward = false;

private:
    void ApplyBuff() const;
};

class UIVendorController : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    void OnVendorUsed(VendorRewardType vendorRewardType);

    // After every pick.
    Event<> OnVendorUsedEvent;

    std::vector<Handle<UIVendorButton>> vendorButtons;
    Handle<Text> txt_info;
    // The second offer has been opened.
    bool isReward = false;
    // Each vendor puts himself here when he appears.
    Handle<Vendor> vendor;

private:
    Sequence OfferMoreOrLeave(VendorRewardType taken);
};

}  // namespace game
