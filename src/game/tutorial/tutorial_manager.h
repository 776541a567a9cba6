// The tutorial's director, which leads a new player until every station of the town has been tried once. It keeps the
// saved flags of how far he has come, and the switches with which a running step restricts him. One for the level
// scene; its object is the tutorial layer of the interface.
#pragma once

#include "game/prelude.h"

namespace game {

class IInteractable;

class TutorialManager : public Component {
public:
    static inline Handle<TutorialManager> instance;

    // A flag is never cleared once it is set.
    static bool AllDone();
    static bool Companion();
    static void SetGemTutorialAllDone(bool isDone);

    // Slides a line of text in for `waitTime` seconds.
    void SetTutorialText(const std::string& locaKey, float waitTime);
    // The panel that greets the first pet.
    void CompanionPhase();

    // While this is on, only `currentInteractable` can be used.
    bool shopTutorialActive = false;
    Handle<IInteractable> currentInteractable;
};

}  // namespace game
