// The names of the animator parameters that all fighters share.
#pragma once

#include <string_view>

namespace game::AnimationKey {

inline constexpr std::string_view Walk = "Walk";
// A trigger, except on the player, where it is a bool.
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view AttackCounter = "AttackCounter";
// Starts one swing of the hero.
inline constexpr std::string_view Swing = "Swing";
inline constexpr std::string_view Skill = "Skill";
inline constexpr std::string_view WalkBlend = "WalkBlend";
inline constexpr std::string_view ShopIdle = "ShopIdle";
inline constexpr std::string_view SkillUpperBody = "SkillUpperBody";
inline constexpr std::string_view AttackSpeed = "AttackSpeed";
inline constexpr std::string_view knockback = "knockback";
inline constexpr std::string_view MovementSpeed = "MovementSpeed";
inline constexpr std::string_view Review = "Review";

}  // namespace game::AnimationKey
