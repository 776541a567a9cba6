/*
 * Slides the town's panels in and out and leads their close buttons back to the keepers. The
 * `Open...` methods prepare a panel where it needs that, then move it with `Slide`. The `Exit...`
 * methods move nothing themselves: they play the closing sound and call the keeper's `Exit`.
 * `CreationStep` connects the close buttons to them.
 */
#include "game/interface/shops/ui_shop_manager.h"

#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/data/remote_data.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/shops/blacksmith/ui_shop_blacksmith.h"
#include "game/interface/shops/magic/ui_shop_controller_magician.h"
#include "game/interface/shops/pets/ui_shop_petshop.h"
#include "game/interface/shops/ui_controller_healer.h"
#include "game/interface/shops/ui_controller_helper.h"
#include "game/interface/shops/ui_shop_soulkeeper.h"
#include "game/services/sdk_wrapper.h"
#include "game/world/town/healer.h"
#include "game/world/town/helper_keeper.h"
#include "game/world/town/town.h"
#include "game/world/town/vendor.h"

namespace game {

REGISTER_COMPONENT(UIShopManager);

namespace {

constexpr float kSlideSeconds = 0.5f;

void Play(SoundHolder* sound) {
    if (sound) sound->PlaySound();
}

void Leave(ShopKeeper* keeper) {
    UIShopManager::PlayCloseSound();
    if (keeper) keeper->Exit();
}

}  // namespace

void UIShopManager::PlayUpgradeSound() {
    if (instance) Play(instance->UpgradeSound);
}

void UIShopManager::PlayOpenSound() {
    if (instance) Play(instance->OpenSound);
}

void UIShopManager::PlayCloseSound() {
    if (instance) Play(instance->CloseSound);
}

void UIShopManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, appearPos, appearPosBanner, disappearPos, blacksmithShop, blacksmithShopSeparateVersion,
                magicShop, soulkeeperShop, petshop, healerShop, helperShop, vendor, btn_exitVendor, UpgradeSound,
                CloseSound, OpenSound);
}

void UIShopManager::CreationStep() {
    // A duplicate stops here, before it subscribes to any button; otherwise one click would leave
    // a shop twice.
    if (!ClaimInstance(instance, this, Duplicate::RemoveComponent)) return;
    BlacksmithController().GetObject().SetActive(true);
    BlacksmithController().btn_exit->OnClick.Subscribe(this, &UIShopManager::ExitBlacksmith);
    magicShop->btn_exit->OnClick.Subscribe(this, &UIShopManager::ExitMagician);
    soulkeeperShop->btn_exit->OnClick.Subscribe(this, &UIShopManager::ExitSoulKeeper);
    petshop->btn_exit->OnClick.Subscribe(this, &UIShopManager::ExitPetshop);
    healerShop->btn_exit->OnClick.Subscribe(this, &UIShopManager::ExitHealer);
    helperShop->btn_exit->OnClick.Subscribe(this, &UIShopManager::ExitHelper);
    // The vendor's button may be left unset; the other panels and their buttons must be there.
    if (btn_exitVendor) btn_exitVendor->OnClick.Subscribe(this, &UIShopManager::ExitVendor);
}

// `CreationStep` activates and connects only the screen chosen here, so the setting has to stay
// the same for as long as this router is in use.
UIShopControllerBlacksmith& UIShopManager::BlacksmithController() const {
    return RemoteData::IS_BLACKSMITH_UI_SEPARATED_VERSION ? *blacksmithShopSeparateVersion : *blacksmithShop;
}

// Only the way in has a sound here; the closing sound belongs to `Leave`. The banner is looked at
// once, when the slide starts. The tween is returned so that `OpenVendor` can hang its callback on
// it.
Tween UIShopManager::Slide(Object& panel, bool isOpen) {
    if (isOpen) PlayOpenSound();
    const Object& shown = SDKWrapper::isBannerActive ? *appearPosBanner : *appearPos;
    return tween::MoveLocal(panel, (isOpen ? shown : *disappearPos).LocalPosition(), kSlideSeconds);
}

void UIShopManager::OpenShop(UIShopController& shop, bool isOpen) {
    shop.Open(isOpen);
    shop.SetButtons();
    Slide(shop.GetObject(), isOpen);
}

void UIShopManager::OpenBlacksmith(bool isOpen) {
    OpenShop(BlacksmithController(), isOpen);
}

void UIShopManager::OpenMagician(bool isOpen) {
    OpenShop(*magicShop, isOpen);
}

void UIShopManager::OpenSoulKeeper(bool isOpen) {
    OpenShop(*soulkeeperShop, isOpen);
}

void UIShopManager::OpenPetshop(bool isOpen) {
    OpenShop(*petshop, isOpen);
}

// The healer's `Open` sets the price and then the buttons itself, so no `SetButtons` follows as in
// `OpenShop`.
void UIShopManager::OpenHealer(bool isOpen) {
    healerShop->Open(isOpen);
    Slide(healerShop->GetObject(), isOpen);
}

void UIShopManager::OpenHelper(bool isOpen, ShopKeeper& helper, const Template<HelperBase>& helperBase) {
    // Comes first, so that the buttons become usable with the new offer in place. It runs on
    // closing too, and a hire under way still reads keeper and offer in later frames, so the same
    // ones must be passed then.
    helperShop->SetHelper(helper, helperBase);
    helperShop->Open(isOpen);
    Slide(helperShop->GetObject(), isOpen);
}

void UIShopManager::OpenVendor(bool isOpen, Callback OnComplete) {
    Slide(*vendor, isOpen).OnComplete(std::move(OnComplete));
}

void UIShopManager::ExitBlacksmith() {
    Leave(Town::instance->blacksmith);
}

void UIShopManager::ExitMagician() {
    Leave(Town::instance->magician);
}

void UIShopManager::ExitSoulKeeper() {
    Leave(Town::instance->soulKeeper);
}

void UIShopManager::ExitPetshop() {
    Leave(Town::instance->petShop);
}

void UIShopManager::ExitHealer() {
    Leave(Town::instance->healer);
}

// There can be several helper keepers, so the open one is looked up; with none open, `Leave` gets
// null and only the sound plays.
void UIShopManager::ExitHelper() {
    const std::vector<Handle<HelperKeeper>> keepers = FindAllInScene<HelperKeeper>();
    const auto open = std::ranges::find_if(keepers, [](HelperKeeper* keeper) { return keeper->isOpen; });
    Leave(open == keepers.end() ? nullptr : open->Get());
}

void UIShopManager::ExitVendor() {
    Leave(FindInScene<Vendor>());
}

}  // namespace game
