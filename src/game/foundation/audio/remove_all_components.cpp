/*
 * Deletes a `SoundHolder` from each listed model in a single pass.
 */
#include "game/foundation/audio/remove_all_components.h"

#include "game/foundation/audio/sound_holder.h"

namespace game {

REGISTER_COMPONENT(RemoveAllComponents);

void RemoveAllComponents::Describe(Fields& fields) {
    BIND_FIELDS(fields, Bosses, IsWork);
}

void RemoveAllComponents::FrameStep() {
    // Reading the flag also clears it, so setting it once gives one pass.
    if (!std::exchange(IsWork, false)) return;
    for (const Object* boss : Bosses) {
        if (boss) DestroyNow(boss->GetComponentInChildren<SoundHolder>());
    }
}

}  // namespace game
