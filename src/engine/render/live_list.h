// The live components of one class, in the order in which they were enabled, for the stage that updates or draws them.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Derive as `class Trail : public Listed<Trail>`; an override of these two steps calls the one here.
template <class T>
class Listed : public Component {
public:
    static const std::vector<T*>& Live() { return List(); }

    void EnableStep() override { List().push_back(static_cast<T*>(this)); }
    void DisableStep() override { std::erase(List(), static_cast<T*>(this)); }

private:
    static std::vector<T*>& List() {
        // Never freed, because components may be disabled while the program's statics go.
        static auto& list = *new std::vector<T*>;
        return list;
    }
};

}  // namespace engine
