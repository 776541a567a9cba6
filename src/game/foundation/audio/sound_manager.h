// Starts the scene's sounds on pooled sources, unless the player has switched sound off.
#pragma once

#include "game/foundation/audio/sound_data.h"

namespace engine {
class AudioSource;
}

namespace game {

class SoundManager : public Component {
public:
    static inline Handle<SoundManager> Instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    // -1 for a sound in no group.
    int GetIntervalGroupIndex(const SoundData* soundData) const;
    // These give null when nothing was started.
    AudioSource* PlaySound(SoundData& soundData);
    AudioSource* PlaySoundInterval(SoundData& soundData, int intervalGroupIndex);

    std::vector<Asset<SoundIntervalGroupData>> soundIntervalGroupData;

private:
    // For each group, the game time until which it rests.
    std::vector<double> nextTimeToSound_;
};

}  // namespace game
