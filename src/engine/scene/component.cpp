/*
 * Keeps the table from class names to component types, filled by REGISTER_COMPONENT while the
 * program starts, and holds the parts of Component that need the runtime or a sequence.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

// Made on the first call, so a registration from another source file finds it whatever order the
// files start in. The keys only point at their names, which the macro supplies as literals.
std::map<std::string_view, const ComponentType*>& RegisteredTypes() {
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

// The callback is taken by value, so the sequence holds its own while it waits.
Sequence CallAfter(float seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    callback();
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    Runtime::Refresh(*this);
}

SequenceHandle Component::After(float seconds, std::function<void()> callback) {
    return Start(CallAfter(seconds, std::move(callback)));
}

int detail::NextComponentTypeIndex() {
    static int count = 0;
    return count++;
}

bool detail::RegisterComponent(std::string_view name, const ComponentType& type) {
    // On a duplicate name the first class stays registered.
    if (!RegisteredTypes().emplace(name, &type).second) LogError("Two component classes are named {}", name);
    return true;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = RegisteredTypes().find(name);
    return found == RegisteredTypes().end() ? nullptr : found->second;
}

}  // namespace engine
