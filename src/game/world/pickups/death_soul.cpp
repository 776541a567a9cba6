/*
 * Makes a grave takeable a tenth of a second after its first frame and, when its flight to the
 * player ends, pays the souls out through the HUD as a fixed number of ghosts.
 */
#include "game/world/pickups/death_soul.h"

#include "engine/particles/particle_system.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/ui_manager_base.h"
#include "game/world/pickups/flying_pickup.h"
#include "game/world/pickups/soul_manager.h"
#include "game/world/staging.h"

namespace game {

REGISTER_COMPONENT(DeathSoul);

namespace {

constexpr float kTakeableDelay = 0.1f;
constexpr float kRemovalDelay = 0.1f;
constexpr int kGhosts = 20;

}  // namespace

void DeathSoul::Describe(Fields& fields) {
    FlyingPickup::Describe(fields);
    BIND_FIELDS(fields, deathParticle);
}

void DeathSoul::OpenTakeable(float) {
    After(kTakeableDelay, [this] { isTakeable = true; });
}

void DeathSoul::Death() {
    if (deathParticle) LeaveBehind(deathParticle->GetObject());
    Destroy(GetObject(), kRemovalDelay);
}

void DeathSoul::Arrive() {
    // The total comes from the save, not from the grave: 50 souls make 20 ghosts of 2.5 each.
    const float share = SoulManager::DeathSoulCount() / kGhosts;
    for (int i = 0; i < kGhosts; ++i) UIManagerBase::Instance->uiGamePlay->GhostToPlace(share, Position());
    Destroy(GetObject());
}

}  // namespace game
