#pragma once

namespace game {

// The timed boosts. The names are part of saved keys and of ad placements.
enum class RewardType { unlimited_soul_pack, attack_up, speed_up, soul_earning_up };

}  // namespace game
