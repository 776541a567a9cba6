// Several classes are laid over one shared template (a row, a tab, a strip). Rather than have every use of it repeat
// the same references, they take its parts by the names that the template gives them.
#pragma once

#include "game/prelude.h"

namespace game {

class NamedParts {
public:
    // For use in `Describe`, where a missing part is reported like any other fault of the content.
    NamedParts(const Component& owner, const Fields& fields) : root_(owner.GetObject()), fields_(fields) {}

    template <class T>
    void Take(Handle<T>& part, std::string_view path) const {
        Object* object = root_.Find(path);
        if constexpr (std::is_same_v<T, Object>) {
            part = object;
        } else {
            part = object ? object->GetComponent<T>() : nullptr;
        }
        if (!part) fields_.Fail("it lacks the part " + std::string(path));
    }

private:
    const Object& root_;
    const Fields& fields_;
};

}  // namespace game
