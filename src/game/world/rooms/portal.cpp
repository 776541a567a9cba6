/*
 * Runs a one-way departure. Interact holds the player, stops the game state and glides the player
 * to teleportPos. When the turn is complete, Depart plays the effect, reports the finished level
 * and loads the main menu.
 */
#include "game/world/rooms/portal.h"

#include "engine/particles/particle_system.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/services/event_manager.h"
#include "game/services/krv_analysis.h"
#include "game/services/upl_event_const_table.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/staging.h"

namespace game {

REGISTER_COMPONENT(Portal);

namespace {

constexpr float kDrawInSeconds = 1;
constexpr float kGlowSeconds = 1;

}  // namespace

void Portal::Describe(Fields& fields) {
    BIND_FIELDS(fields, teleportPos, teleportParticle);
}

void Portal::Interact(Player& player) {
    // The exchange marks the portal as used and tests it in one step, so a repeated call returns
    // before touching anything.
    if (std::exchange(isUsed_, true)) return;
    // A death from here on would leave the revived player frozen.
    SetPlayerHeld(true);
    GamePlayManager::Instance->currentState = GameState::Stop;
    TutorialManager::SetTeleport(true);
    tween::Move(player.GetObject(), teleportPos->Position(), kDrawInSeconds).SetEase(Ease::Linear);
    // Move and turn last the same second. Only the turn carries the callback, so Depart starts
    // once.
    tween::Rotate(player.GetObject(), teleportPos->Rotation().EulerAngles(), kDrawInSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { Start(Depart()); });
}

Sequence Portal::Depart() {
    teleportParticle->Play();
    if (SoundHolder* sound = GetComponent<SoundHolder>()) sound->PlaySound();
    co_await Seconds(kGlowSeconds);
    EventManager::SendProgressionEvent(std::to_string(DataManager::CurrentLevel()), EventManager::GameStatus::complete);
    KRVAnalysis::LogEvent(UplEventConstTable::onGuideCSM);
    KRVAnalysis::LogEvent(UplEventConstTable::first_compele_map);
    // Loading comes last, after the glow has had its second and the events have been sent.
    GamePlayManager::Instance->LoadMainMenu(true);
}

}  // namespace game
