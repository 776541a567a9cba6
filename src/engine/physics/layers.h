// Layers sort colliders, so that a trigger or a ray looks only at the few that matter to it. Their names are listed in
// content/data/Layers.json; as a field, a set of them is one name or a list of names.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/content/fields.h"

namespace engine {

struct Layers {
    static constexpr int kMaxCount = 32;

    static constexpr Layers All() { return {~0u}; }
    // Looks the name up, so keep the answer. An unknown name is logged and gives no layer.
    static Layers Named(std::string_view name);

    constexpr Layers operator|(Layers other) const { return {bits | other.bits}; }
    constexpr bool Meets(Layers other) const { return (bits & other.bits) != 0; }

    uint32_t bits = 0;
};

void ReadValue(const Source& source, Layers& field);

}  // namespace engine
