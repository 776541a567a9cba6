// The pattern for a data asset that can be unlocked: authored fields, and a saved flag under a key made of them.
#pragma once

#include "game/foundation/saves/saved.h"

namespace game {

struct ScriptableExample {
    void Describe(Fields& fields) { BIND_FIELDS(fields, Name, IsDefault); }

    bool IsUnlock() const { return IsDefault || SavedFlag("unlockKey" + Name).Get(); }
    void SetIsUnlock(bool value) const { SavedFlag("unlockKey" + Name).Set(value); }

    std::string Name;
    bool IsDefault = false;
};

}  // namespace game
