// Somebody who serves the player at a panel. A visit poses player, pet and camera at the counter and freezes play;
// `Exit`, which the panel calls, gives everything back.
#pragma once

#include "game/world/interaction.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class Shop;
class ShopBanner;
class UIShopController;
class UIShopTutorial;

class ShopKeeper : public Component, public IInteractable {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    Object& SceneObject() const override { return GetObject(); }
    void Interact(Player& visitor) override;
    virtual void Exit();
    virtual UIShopTutorial* GetShopTutorial() const;
    // Refreshes the banner's marker.
    void CheckUpdateAvailable(bool isForceUnavailable);

    // True as the visit begins; false once the camera is back and the player is handed back.
    Event<bool> OnShopKeeperOpen;

    // Its children "Viewpoint", "PlayerSpot" and "PetSpot".
    Handle<Object> cameraPos, playerPos, petPos;
    Handle<UIShopController> shopController;
    Handle<Animator> animator;
    Handle<Player> player;
    Handle<ShopBanner> shopBanner;
    // Above 0, the station's upgrade tutorial counts as done.
    int tutorialItemLevel = 0;
    Handle<Shop> shop;

private:
    void PoseVisitor(Player& visitor);
    void HandBack();

    bool isServing_ = false;
};

}  // namespace game
