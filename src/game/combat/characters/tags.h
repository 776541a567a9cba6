// The object tags that contact and ray tests go by.
#pragma once

#include <string_view>

namespace game::Tag {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Helper = "Helper";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view TriggerArea = "TriggerArea";

}  // namespace game::Tag
