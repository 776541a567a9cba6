// A sound as the game plays it. content/data/Sounds.json has one for every clip ("Sounds#sword_hit").
#pragma once

#include "engine/audio/audio.h"
#include "game/prelude.h"

namespace game {

struct SoundData {
    void Describe(Fields& fields);
    // The next variant: a random one, or the next in order.
    const AudioClip* GetClip();

    Sound clip;
    bool IsLoop = false;
    bool PlayOnAwake = false;
    bool isOrder = false;
    float delay = 0;
    float Volume = 1;
    float Pitch = 1;
    // The cursor of the ordered play, shared by all who play this sound.
    int index = 0;
};

// Sounds of which at most one starts per interval, so that a burst of hits or coins does not pile up.
struct SoundIntervalGroupData {
    void Describe(Fields& fields);

    float IntervalTime = 0.2f;
    std::vector<Asset<SoundData>> soundData;
};

}  // namespace game
