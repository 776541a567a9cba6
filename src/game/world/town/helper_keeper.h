// Hiring a helper in town: the keeper, who offers one kind of helper, and the spot that picks a keeper for the level
// and takes him away once the player has set out.
#pragma once

#include "game/world/town/shop_keeper.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class HelperBase;
class UISpeechBubble;

class HelperKeeper : public ShopKeeper {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void Interact(Player& visitor) override;
    void Exit() override;

    void HelperHiredEvent();
    void HelperDeadEvent();

    bool isOpen = false;
    Handle<UISpeechBubble> speechBubble;
    Template<HelperBase> helperBase;
};

class HelperKeeperManager : public Component {
public:
    static inline Handle<HelperKeeperManager> instance;

    static bool IsHelperNarrativeDone();
    static void SetIsHelperNarrativeDone(bool isDone);

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FrameStep() override;
    void ContactBegan(Collider& other) override;

    // The keeper, or null in the first two levels, which have none.
    HelperKeeper* CreateHelper();

    Handle<Object> helperTemp;
    std::vector<Template<HelperKeeper>> helperKeepers;
    Handle<ParticleSystem> spawnParticle;
};

}  // namespace game
