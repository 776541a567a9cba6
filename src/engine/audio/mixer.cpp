/*
 * Plays clips on a pool of OpenAL sources, with one buffer shared by all channels that play the
 * same clip. Start takes a channel out of `released_` and Release puts it back, though it may
 * still be sounding then, so Start passes over those that are. Buffers are filled when a clip is
 * first started, and Release frees those of long clips.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/content/files.h"

namespace engine {
namespace {

constexpr int kChannelCount = 48;
// A clip at least this long, such as a scene's music, gives its samples back once no channel plays it; shorter ones
// are kept for the whole run, as they are heard again and again.
constexpr float kLongClipSeconds = 10;

bool IsSounding(Mixer::Channel channel) {
    ALint state = 0;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // From here the Mixer owns both and closes them in its destructor; without a context the
    // device has to be closed here.
    if (context) return std::make_unique<Mixer>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context), channels_(kChannelCount) {
    // OpenAL calls act on the current context, so this must come before the sources are made.
    alcMakeContextCurrent(context_);
    alGenSources(kChannelCount, channels_.data());
    released_ = channels_;
}

// The order matters: sources go before the buffers they hold, and the context is no longer current
// when it is destroyed, before its device.
Mixer::~Mixer() {
    alDeleteSources(kChannelCount, channels_.data());
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::optional<Mixer::Channel> Mixer::Start(const AudioClip& clip, float volume, float pitch, bool loop) {
    // Channels are added at the back, so the one released longest ago is tried first.
    const auto free = std::ranges::find_if_not(released_, IsSounding);
    if (free == released_.end()) return std::nullopt;
    const Channel channel = *free;
    released_.erase(free);

    // OpenAL refuses a new buffer on a playing source, which the search above rules out.
    alSourcei(channel, AL_BUFFER, ALint(BufferOf(clip)));
    clips_[channel] = &clip;
    Adjust(channel, volume, pitch, loop);
    alSourcePlay(channel);
    return channel;
}

void Mixer::Adjust(Channel channel, float volume, float pitch, bool loop) {
    // A volume above 1 is no louder than 1.
    alSourcef(channel, AL_GAIN, Clamp01(volume));
    alSourcef(channel, AL_PITCH, pitch);
    alSourcei(channel, AL_LOOPING, loop);
}

void Mixer::Stop(Channel channel) {
    alSourceStop(channel);
}

// Call it once for each Start: a channel listed twice could be given to two clips at a time.
void Mixer::Release(Channel channel) {
    released_.push_back(channel);
    // Cleared before the count below, so that this channel does not count as a user of the clip.
    const AudioClip* clip = std::exchange(clips_[channel], nullptr);
    if (!clip || clip->seconds < kLongClipSeconds) return;
    // A buffer can only be deleted once no source holds it.
    alSourceStop(channel);
    alSourcei(channel, AL_BUFFER, 0);
    // Another channel still plays the clip; the last one to be released deletes the buffer.
    if (std::ranges::count(clips_, clip, &decltype(clips_)::value_type::second) > 0) return;
    alDeleteBuffers(1, &buffers_[clip]);
    buffers_.erase(clip);
}

size_t Mixer::BufferCount() const {
    return buffers_.size();
}

void Mixer::SetVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

void Mixer::SetSuspended(bool isSuspended) {
    (isSuspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_);
}

unsigned Mixer::BufferOf(const AudioClip& clip) {
    // A new entry starts as 0, which is never the name of a generated buffer, so 0 means not
    // loaded yet.
    unsigned& buffer = buffers_[&clip];
    if (buffer) return buffer;
    alGenBuffers(1, &buffer);
    const std::string file = ReadContentFile("sounds/" + clip.name + ".wav").value_or("");
    // If the file cannot be read or has become too short, the buffer stays empty and the clip is
    // silent; with an offset of 44 and 1000 bytes of samples it must hold 1044.
    if (clip.dataOffset + clip.dataSize <= file.size()) {
        alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, &file[clip.dataOffset],
                     ALsizei(clip.dataSize), clip.sampleRate);
    }
    return buffer;
}

}  // namespace engine
