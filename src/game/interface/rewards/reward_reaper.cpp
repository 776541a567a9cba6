/*
 * Starts beside the player, then eases toward that place and the player's facing until the
 * soul-earning flag drops.
 */
#include "game/interface/rewards/reward_reaper.h"

#include "game/combat/characters/player/player.h"
#include "game/interface/rewards/rewarded_manager.h"

namespace game {
namespace {

Vec3 PlaceBeside(const Object& player) {
    // The first offset follows the world's axes, the second the player's: facing along +z with
    // right along +x, they add up to (-2, 7, -4).
    return player.Position() + Vec3{0, 7, -2} - 2 * (player.Right() + player.Forward());
}

}  // namespace

void RewardReaper::Describe(Fields& fields) {
    BIND_FIELDS(fields, speed);
}

void RewardReaper::FirstFrameStep() {
    if (Player::Instance) SetPosition(PlaceBeside(Player::Instance->GetObject()));
}

void RewardReaper::FrameStep() {
    if (!RewardedManager::isExtraSoulEarning) Destroy(GetObject());
    if (!Player::Instance) return;
    const Object& player = Player::Instance->GetObject();
    const float share = speed * Time::Delta();
    SetPosition(Lerp(Position(), PlaceBeside(player), share));
    GetObject().LookAt(Position() + Lerp(Forward(), player.Forward(), share));
}

REGISTER_COMPONENT(RewardReaper);

}  // namespace game
