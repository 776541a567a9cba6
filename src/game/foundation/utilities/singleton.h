// The rule of every singleton: the first copy becomes the instance, and a second one removes itself.
//
//     void SoundManager::CreationStep() {
//         if (!ClaimInstance(Instance, this)) return;
#pragma once

#include "game/prelude.h"

namespace game {

// What a second copy removes.
enum class Duplicate { RemoveObject, RemoveComponent };

template <class T>
bool ClaimInstance(Handle<T>& instance, std::type_identity_t<T>* self, Duplicate duplicate = Duplicate::RemoveObject) {
    if (!instance || instance == self) {
        instance = self;
        return true;
    }
    if (duplicate == Duplicate::RemoveObject) {
        Destroy(self->GetObject());
    } else {
        Destroy(self);
    }
    return false;
}

// The same, for one that lives through scene changes.
template <class T>
bool ClaimPersistentInstance(Handle<T>& instance, std::type_identity_t<T>* self,
                             Duplicate duplicate = Duplicate::RemoveObject) {
    if (!ClaimInstance(instance, self, duplicate)) return false;
    MakePersistent(self->GetObject());
    return true;
}

}  // namespace game
