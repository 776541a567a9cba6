// Joins texts, whole numbers, enumeration values (by name) and booleans ("True", "False"), as saved keys and text keys
// are built: `Concat("IsRoomClear_", room, "_", level)`.
#pragma once

#include "game/prelude.h"

namespace game {

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return std::string(EnumName(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return fmt::format("{}", value);
    } else {
        return std::string(value);
    }
}

template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
    return (ToText(pieces) + ...);
}

}  // namespace game
