/*
 * Turns layer names into bits, where a name's position in data/Layers.json is its bit number.
 * Names past the first 32 are not looked at.
 */
#include "engine/physics/layers.h"

#include "engine/content/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::optional<Layers> FindLayer(std::string_view name) {
    const Json* names = LoadContentJson("data/Layers.json");
    for (size_t i = 0; names && i < names->Size() && i < Layers::kMaxCount; ++i) {
        // The third name, at index 2, gives bits 4. Reordering the file therefore changes the bits
        // behind every moved name.
        if ((*names)[i].AsString() == name) return Layers{1u << i};
    }
    return std::nullopt;
}

Layers ReadLayer(const Source& source) {
    const std::optional<Layers> layer = FindLayer(source.value.AsString());
    source.Expect(layer.has_value(), "a name from data/Layers.json");
    return layer.value_or(Layers{});
}

}  // namespace

Layers Layers::Named(std::string_view name) {
    const std::optional<Layers> layer = FindLayer(name);
    if (!layer) LogError("There is no layer named {}", name);
    return layer.value_or(Layers{});
}

void ReadValue(const Source& source, Layers& field) {
    // A list starts from nothing, so an empty one clears the field's default.
    field = source.value.IsArray() ? Layers{} : ReadLayer(source);
    for (size_t i = 0; source.value.IsArray() && i < source.value.Size(); ++i) {
        field = field | ReadLayer(source.Element(i));
    }
}

}  // namespace engine
