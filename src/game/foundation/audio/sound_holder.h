// Plays one sound for its object, on a source borrowed from the scene's pool:
// `"SoundHolder": {"soundData": "Sounds#sword_hit"}`. In a scene without a SoundManager it is silent. A loop that plays
// on awake, such as the music, starts again when the player switches sound back on.
#pragma once

#include "game/prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

struct SoundData;

class SoundHolder : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;
    void DestroyStep() override;

    // A loop that is still playing starts again only when forced.
    void PlaySound(bool isForcePlay = false);
    bool IsPlaying() const;
    void StopSound();
    void FadeOutStopSound();
    void SetVolume(float volume);
    // Leaves the holder in the interval group of its first sound.
    void SetSoundData(SoundData* data) { soundData = data; }
    // The source of its last sound, unless the pool has given that to another since.
    AudioSource* audioSource() const;

    Asset<SoundData> soundData;
    int intervalGroupIndex = -1;

private:
    void Resume(bool isSoundOn);

    Handle<AudioSource> source_;
    int loan_ = 0;
    // Played on awake and looping, and not stopped since.
    bool isAmbience_ = false;
};

// Plays a sound once, without a holder, heeding its interval group. Null is harmless.
void PlayOnce(SoundData* sound);
// The same by its name in Sounds.json, for the interface's fixed sounds: `PlayOnce("purchase")`.
void PlayOnce(std::string_view name);

}  // namespace game
