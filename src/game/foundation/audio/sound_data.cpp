/*
 * Picks which variant of a sound plays next, and binds the sound's authored fields.
 */
#include "game/foundation/audio/sound_data.h"

namespace game {

void SoundData::Describe(Fields& fields) {
    BIND_FIELDS(fields, clip, IsLoop, PlayOnAwake, isOrder, delay, Volume, Pitch);
}

const AudioClip* SoundData::GetClip() {
    if (!isOrder || !clip) return clip.RandomVariant();
    // With three variants the cursor gives 0, 1, 2 and then wraps to 0.
    if (index >= std::ssize(clip.Variants())) index = 0;
    return &clip.Variants()[index++];
}

void SoundIntervalGroupData::Describe(Fields& fields) {
    BIND_FIELDS(fields, IntervalTime, soundData);
}

}  // namespace game
