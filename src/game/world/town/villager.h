// The town's people, who stand about and take their lines from the `NarrativeManager`.
#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class UISpeechBubble;
struct VillagerNarrative;

// Somebody who says one line for as long as the level lasts.
class Townsperson : public Component {
public:
    void CreationStep() override;
    void FirstFrameStep() override;

    void SetSpeechText();

    Handle<Animator> animator;
    Handle<UISpeechBubble> speechBubble;

private:
    virtual const VillagerNarrative& Lines() const = 0;
    // Any of `Lines()` alike, but not one that another here is saying while there are others.
    std::string_view FreshLine() const;

    std::string line_;
};

// Faces the player and waves now and then.
class Villager : public Townsperson {
public:
    void CreationStep() override;
    void FrameStep() override;

private:
    const VillagerNarrative& Lines() const override;

    float helpDelay_ = 0;
    float lastHelp_ = 0;
};

}  // namespace game
