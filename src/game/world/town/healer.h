// The keeper who sells a full heal. Until the level of his introduction he stands in town as a plain villager.
#pragma once

#include "game/world/town/shop_keeper.h"

namespace engine {
class NavAgent;
class NavObstacle;
}  // namespace engine

namespace game {

class UIControllerHealer;
class UISpeechBubble;

class Healer : public ShopKeeper {
public:
    static inline Handle<Healer> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void Interact(Player& visitor) override;
    void Exit() override;

    // Calls out to a player who came home hurt.
    void SetWarning(bool isWarning);
    // Changes between the healer, who can be visited, and the villager.
    void SetInPractice(bool isInPractice);

    Handle<Collider> collider;
    Handle<UIControllerHealer> controllerHealer;
    Handle<NavObstacle> navMeshObstacle;
    // On his model; on only while he walks in during his introduction.
    Handle<NavAgent> helperAgent;
    Handle<UISpeechBubble> speechBubble;
    Handle<Object> shopParticle;
    Handle<Object> healerObj, villagerObj;
    // The level of his introduction, counted from 1.
    float minLevel = 3;

private:
    void OnGameStart();
};

}  // namespace game
