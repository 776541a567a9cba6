// Sound. Whether something is playing follows the game's frames and never the device, so the game is the same when
// there is none. Playback does not heed the time scale, and sounds have no place in space.
#pragma once

#include <span>

#include "engine/content/fields.h"

namespace engine {

// One recording, read once and kept for the whole run, so pointers to it may be stored.
struct AudioClip {
    // "sword_hit.2"
    std::string name;
    float seconds = 0;
    int sampleRate = 0;
    int channels = 0;
    // Where the 16-bit samples lie in the file.
    size_t dataOffset = 0;
    size_t dataSize = 0;
};

// A sound with its variants: sounds/<name>.wav, <name>.2.wav and so on. As a field it is written as its name.
class Sound {
public:
    Sound() = default;
    // Empty, after a logged error, when there is no such sound.
    static Sound Load(std::string_view name);

    explicit operator bool() const { return !variants_.empty(); }
    std::span<const AudioClip> Variants() const { return variants_; }
    bool Contains(const AudioClip* clip) const;
    // Any variant, drawn without touching the game's random source; null for an empty sound.
    const AudioClip* RandomVariant() const;

private:
    friend void ReadValue(const Source& source, Sound& field);

    std::span<const AudioClip> variants_;
};

void ReadValue(const Source& source, Sound& field);

// Plays one clip at a time. Hiding, disabling or removing it stops the sound.
class AudioSource : public Component {
public:
    // Authored: "sound" (one variant is drawn), "volume", "pitch", "loop", "playOnEnable".
    void Describe(Fields& fields) override;
    void EnableStep() override;
    void DisableStep() override { Stop(); }

    // Starts the clip from its beginning after `delay` seconds; it counts as playing during the delay.
    void Play(float delay = 0);
    void Stop();
    bool IsPlaying() const;

    const AudioClip* Clip() const { return clip_; }
    // Stops what is playing.
    void SetClip(const AudioClip* clip);

    // These may change during playback.
    float volume = 1;
    float pitch = 1;
    bool loop = false;

private:
    const AudioClip* clip_ = nullptr;
    bool playOnEnable_ = false;
    Handle<struct Voice> voice_;
};

class Audio {
public:
    // Scales everything that is heard: 0 to 1.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);

    // Plays a variant to its end, through scene changes too: for interface clicks and the like.
    static void PlayOnce(Sound sound, float volume = 1, float pitch = 1);
    // Asked before each PlayOnce, so that the game's sound setting holds for the engine's widgets as well.
    static void SetPlayOnceGate(bool (*isAllowed)());
    // The clips of all that plays or waits to, in the order they were started.
    static std::vector<const AudioClip*> Playing();

    // For the application and the frame function. Without a device everything runs silent.
    static void OpenDevice();
    static void CloseDevice();
    static void SetSuspended(bool isSuspended);
    static void Update();
};

}  // namespace engine
