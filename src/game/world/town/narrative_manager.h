// What the town's people can say, as text keys. One for each level scene.
#pragma once

#include "game/prelude.h"

namespace game {

struct VillagerNarrative;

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

}  // namespace game
