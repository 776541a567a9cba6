// The fixed feature switches. Only the behaviour that these values select is built.
#pragma once

namespace game::RemoteData {

inline constexpr bool IS_SOUL_GATE_DISABLE = true;
inline constexpr bool IS_SHORTER_LEVEL_ACTIVE = false;
inline constexpr bool REVIEW_MODE = false;
inline constexpr bool IS_BLACKSMITH_UI_SEPARATED_VERSION = false;

}  // namespace game::RemoteData
