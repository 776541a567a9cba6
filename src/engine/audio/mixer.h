// The sound device: a fixed number of OpenAL channels on which clips are made audible. Audio owns it, when there is
// one.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class Mixer {
public:
    using Channel = unsigned;

    // Null when the machine has no sound device.
    static std::unique_ptr<Mixer> Open();
    Mixer(ALCdevice_struct* device, ALCcontext_struct* context);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // Nothing when every channel is busy: that sound goes unheard.
    std::optional<Channel> Start(const AudioClip& clip, float volume, float pitch, bool loop);
    void Adjust(Channel channel, float volume, float pitch, bool loop);
    void Stop(Channel channel);
    // Gives the channel back, to be used again once its clip has rung out.
    void Release(Channel channel);
    // The clips whose samples the device holds.
    size_t BufferCount() const;

    void SetVolume(float volume);
    void SetSuspended(bool isSuspended);

private:
    unsigned BufferOf(const AudioClip& clip);

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    std::vector<Channel> channels_;
    std::vector<Channel> released_;
    std::unordered_map<const AudioClip*, unsigned> buffers_;
    // What each channel was last started with, until it is released.
    std::unordered_map<Channel, const AudioClip*> clips_;
};

}  // namespace engine
