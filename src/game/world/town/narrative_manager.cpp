/*
 * Holds the level's text assets behind one shared instance and deals out the tutorial lines in
 * turn.
 */
#include "game/world/town/narrative_manager.h"

#include "game/foundation/data/villager_narrative.h"
#include "game/foundation/utilities/singleton.h"

namespace game {

REGISTER_COMPONENT(NarrativeManager);

void NarrativeManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, villagerNarrative, ArcherVillagerNarrative, TutorialVillagerNarrative);
}

void NarrativeManager::CreationStep() {
    ClaimInstance(Instance, this);
}

const std::string& NarrativeManager::GetTutorialText() {
    const auto& lines = TutorialVillagerNarrative->narratives;
    // Uses the current index and moves it on, back to 0 after the last: three lines give 0, 1, 2,
    // 0. The list must not be empty, as its size is the divisor.
    return lines.at(std::exchange(tutorialIndex, (tutorialIndex + 1) % int(lines.size()))).key;
}

}  // namespace game
