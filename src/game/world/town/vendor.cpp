/*
 * Runs a vendor's single visit. Interact opens the panel and Exit closes it, handing over Destroy
 * as the callback, so that the vendor goes after the panel does. `isInteractable`, `isOpen` and
 * `isLeaving_` each change once in a visit, which makes repeated calls harmless.
 */
#include "game/world/town/vendor.h"

#include "engine/particles/particle_system.h"
#include "game/combat/characters/player/player.h"
#include "game/interface/overlays/ui_speech_bubble.h"
#include "game/interface/rewards/ui_vendor_controller.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/world/staging.h"
#include "game/world/town/shop_keeper.h"

namespace game {

REGISTER_COMPONENT(Vendor);

void Vendor::Describe(Fields& fields) {
    ShopKeeper::Describe(fields);
    BIND_FIELDS(fields, spawnParticle, body_);
}

void Vendor::CreationStep() {
    ShopKeeper::CreationStep();
    speechBubble = GetComponentInChildren<UISpeechBubble>();
}

void Vendor::FirstFrameStep() {
    speechBubble->SetText("vendor_uı_name", true);
    if (auto* panel = FindInScene<UIVendorController>(true)) panel->vendor = this;
}

void Vendor::FrameStep() {
    if (!isOpen) FacePlayer(*body_);
}

void Vendor::Interact(Player& visitor) {
    // The exchange clears the flag as it reads it, so a second touch returns here.
    if (!std::exchange(isInteractable, false)) return;
    ShopKeeper::Interact(visitor);
    isOpen = true;
    body_->LookAt(playerPos->Position());
    speechBubble->GetObject().SetActive(false);
    // Nothing shields the player here.
    visitor.OnDeathEvent.Subscribe(this, &Vendor::Exit);
    UIShopManager::instance->OpenVendor(true, {});
}

void Vendor::Exit() {
    if (std::exchange(isLeaving_, true)) return;
    isInteractable = false;
    // A vendor who is not serving has no panel to close and goes at once.
    if (!std::exchange(isOpen, false)) return Destroy();
    ShopKeeper::Exit();
    UIShopManager::instance->OpenVendor(false, {this, &Vendor::Destroy});
}

void Vendor::Destroy() {
    // The puff is detached first, or it would be destroyed along with the vendor.
    if (spawnParticle) LeaveBehind(spawnParticle->GetObject());
    engine::Destroy(GetObject());
}

}  // namespace game
