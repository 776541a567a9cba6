// The guided sequences of the map screen.
#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game {

class Hand;
class UIGoalRow;

// What they share: a hand, and the means to switch every button off but one. It is a child of the map's screen.
class MetaTutorialManager : public Component {
public:
    static inline Handle<MetaTutorialManager> instance;

    void CreationStep() override;

    // Collects the buttons that are shown now.
    void GetButtons();
    // A button that is switched off keeps its look and ignores presses.
    void SetButtonActive(bool isActive, const Button* except) const;
    void SetHandActive(bool isActive, const Component* target) const;
    // Leaves only this button on, under the hand.
    void GuideTo(Button& button) const;

    Handle<Hand> hand;
    std::vector<Handle<Button>> buttons;
    // Keeps two sequences from running at once.
    bool isTutorialActive = false;
};

// Leads to the first claim of an achievement or a daily task.
class TaskTutorial : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    void BeginTutorial();
    void TutorialPhase2();
    void AchievementTutorial();
    void AchievementTutorialPhase2();
    void DailyTaskTutorial();

    // Stays off afterward, until the map is loaded again.
    Handle<Button> btn_openPVPPanel;

private:
    void GuideToClaim(const UIGoalRow* row);
    void Finish(bool wasClaimed);
};

// Leads into the first arena fight, button by button. The last one must leave the scene.
class UIMetaPVPTutorial : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    // Shows the next step.
    void BeginTutorial();
    void SetActiveAllButtons(bool isActive) const;

    std::vector<Handle<Button>> tutorialButtons;
    int tutorialIndex = 0;
};

}  // namespace game
