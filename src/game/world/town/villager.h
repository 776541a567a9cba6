// The town's people and what they say. `NarrativeManager`, one per level scene, holds their lines.
#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class UISpeechBubble;
struct VillagerNarrative;

// Each line is a text key.
class NarrativeManager : public Component {
public:
    static inline Handle<NarrativeManager> Instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    // The first level's lines, in turn.
    const std::string& GetTutorialText();

    Asset<VillagerNarrative> villagerNarrative, ArcherVillagerNarrative, TutorialVillagerNarrative;
    int tutorialIndex = 0;
};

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
