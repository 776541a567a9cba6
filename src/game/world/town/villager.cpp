/*
 * Gives townspeople their lines and makes villagers wave. The base class finds the animator and
 * bubble, then waits for the game to start before it picks a line. A derived class supplies the
 * lines through Lines() and must call the base CreationStep, as Villager does.
 */
#include "game/world/town/villager.h"

#include "engine/animation/animator.h"
#include "game/foundation/data/villager_narrative.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/interface/overlays/ui_speech_bubble.h"
#include "game/world/staging.h"
#include "game/world/town/narrative_manager.h"

namespace game {

REGISTER_COMPONENT(Villager);

void Townsperson::CreationStep() {
    animator = GetComponentInChildren<Animator>();
    speechBubble = GetComponentInChildren<UISpeechBubble>();
}

void Townsperson::FirstFrameStep() {
    if (!speechBubble) return;
    // Somebody created after the start would miss the event, so the line is set at once.
    if (GamePlayManager::Instance->isGameStart) return SetSpeechText();
    speechBubble->GetObject().SetActive(false);
    GamePlayManager::Instance->OnGameStart.Subscribe(this, &Townsperson::SetSpeechText);
}

void Townsperson::SetSpeechText() {
    const bool isFirstLevel = DataManager::CurrentLevel() == 0;
    speechBubble->GetObject().SetActive(true);
    line_ = isFirstLevel ? NarrativeManager::Instance->GetTutorialText() : std::string(FreshLine());
    speechBubble->SetText(line_, false);
}

std::string_view Townsperson::FreshLine() const {
    const std::vector<TextKey>& lines = Lines().narratives;
    // The views point into the narrative's own strings; SetSpeechText copies the chosen one into
    // `line_`.
    std::vector<std::string_view> fresh(lines.begin(), lines.end());
    for (const Townsperson* other : FindAllInScene<Townsperson>(true))
        if (other != this) std::erase(fresh, other->line_);
    // With three lines and three others saying them all, nothing fresh is left, and a repeat is
    // picked from the full list.
    return fresh.empty() ? Random.Pick(lines).key : Random.Pick(fresh);
}

void Villager::CreationStep() {
    constexpr float kLatestFirstWave = 3;
    Townsperson::CreationStep();
    // A random first delay keeps villagers from waving in unison.
    helpDelay_ = Random.Range(0.f, kLatestFirstWave);
}

void Villager::FrameStep() {
    constexpr int kLongestPause = 9;
    if (Time::Now() > lastHelp_ + helpDelay_) {
        animator->SetTrigger("help");
        lastHelp_ = Time::Now();
        // Later pauses are whole seconds.
        helpDelay_ = float(Random.Range(0, kLongestPause + 1));
    }
    FacePlayer(GetObject());
}

const VillagerNarrative& Villager::Lines() const {
    return *NarrativeManager::Instance->villagerNarrative;
}

}  // namespace game
