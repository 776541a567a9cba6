// The names of an `enum class`'s values, as written in its declaration. Works for the values 0 to 63.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

template <auto Value>
consteval std::string_view ValueName() {
    // Ends in "[Value = game::ItemType::boots]", or in "[Value = (game::ItemType)9]" for a value without a name.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class E, int... Values>
consteval auto ValueNames(std::integer_sequence<int, Values...>) {
    return std::array{ValueName<E(Values)>()...};
}

}  // namespace detail

// Indexed by value; empty where the enumeration has no such value.
template <class E>
inline constexpr auto kEnumNames = detail::ValueNames<E>(std::make_integer_sequence<int, 64>());

template <class E>
constexpr std::string_view EnumName(E value) {
    return size_t(value) < kEnumNames<E>.size() ? kEnumNames<E>[size_t(value)] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (size_t i = 0; i < kEnumNames<E>.size(); ++i) {
        if (!name.empty() && kEnumNames<E>[i] == name) return E(i);
    }
    return std::nullopt;
}

}  // namespace engine
