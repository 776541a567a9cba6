// How the healer and the first helper come to town: each walks in with the camera on him, is presented on a panel, and
// then has the player try his service. Both sit on the keeper's object, and save nothing on the way.
#pragma once

#include "game/tutorial/tutorial_manager.h"

namespace engine {
class NavAgent;
}

namespace game {

class UISpeechBubble;

class KeeperIntroduction : public Component {
protected:
    // `greeting` is what he says on the way, and `call` what he says at his post; `opened` runs when the player first
    // opens his panel.
    void Introduce(const TutorialPanel& panel, std::string_view greeting, std::string_view call, Callback opened);

private:
    Sequence Arrive(TutorialPanel panel, std::string call);
    Sequence WalkToPost();
    void SetOnTheRoad(bool isOnTheRoad) const;

    Handle<ShopKeeper> keeper_;
    Handle<NavAgent> walker_;
    Handle<UISpeechBubble> bubble_;
};

class HealerIntroduction : public KeeperIntroduction {
public:
    // Also takes half of the player's health, so that there is something to heal.
    void HealerTutorialWalk();

private:
    void HealTutorial2();
    void HealTutorial3();
};

// Put on a keeper while no helper has ever been hired. It hides him until the level starts.
class HelperTutorial : public KeeperIntroduction {
public:
    void FirstFrameStep() override;
    void HelperTutorial1();

private:
    void HelperTutorial2();
    void TutorialDone();
};

}  // namespace game
