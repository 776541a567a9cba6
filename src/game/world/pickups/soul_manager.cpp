/*
 * Turns the player's souls into a grave when he dies. SetPlayer subscribes to the current player's
 * death, and SetDeathSoul saves the level, place and amount, empties the player's souls and
 * creates the grave. The saved values outlast the scene, while the static flags describe the
 * current one and are reset at creation.
 */
#include "game/world/pickups/soul_manager.h"

#include "game/combat/characters/character_base.h"
#include "game/combat/characters/death_data.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/utilities/singleton.h"
#include "game/world/pickups/death_soul.h"

namespace game {

REGISTER_COMPONENT(SoulManager);

Vec3 SoulManager::LastDeathPosition() {
    return SavedPoint("LastDeathPosition").Get();
}

void SoulManager::SetLastDeathPosition(Vec3 position) {
    SavedPoint("LastDeathPosition").Set(position);
}

// The key carries no level number, so the save holds one grave for the whole game and a new one
// overwrites it.
int SoulManager::DeathSoulLevel() {
    return SavedInt("DeathSoulLevel").Get();
}

void SoulManager::SetDeathSoulLevel(int level) {
    SavedInt("DeathSoulLevel").Set(level);
}

Vec3 SoulManager::DeathSoulPosition() {
    return SavedPoint("DeathSoulPosition").Get();
}

void SoulManager::SetDeathSoulPosition(Vec3 position) {
    SavedPoint("DeathSoulPosition").Set(position);
}

float SoulManager::DeathSoulCount() {
    return SavedFloat("DeathSoulCount").Get();
}

void SoulManager::SetDeathSoulCount(float souls) {
    SavedFloat("DeathSoulCount").Set(souls);
}

void SoulManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, deathSoul);
}

void SoulManager::CreationStep() {
    if (!ClaimInstance(Instance, this)) return;
    // Statics survive a scene change, so the last scene's death would otherwise still count here.
    IsDeath = false;
    IsDeathSoulActive = false;
}

// Without a player nothing is subscribed, and a later death goes unnoticed unless this is called
// again.
void SoulManager::SetPlayer() {
    if (Player::Instance) Player::Instance->OnDeathEvent.Subscribe(this, &SoulManager::SetDeathSoul);
}

void SoulManager::SetDeathSoul(const DeathData& deathData) {
    deathData.characterBase->OnDeathEvent.Unsubscribe(this);
    // The previous grave goes even if the player now has no souls to leave, so what it held can no
    // longer be picked up.
    Destroy(lastSoul.Get());
    IsDeath = true;
    IsDeathSoulActive = DataManager::Soul() > 0;
    if (!IsDeathSoulActive) return;

    SetDeathSoulLevel(DataManager::CurrentLevel());
    SetDeathSoulPosition(deathData.characterBase->Position());
    // Has to come before SetSoul(0), or the grave would be saved with no souls.
    SetDeathSoulCount(DataManager::Soul());
    DataManager::SetSoul(0);
    lastSoul = &deathSoul.Instantiate(DeathSoulPosition(), Quat())->GetObject();
}

}  // namespace game
