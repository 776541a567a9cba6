/*
 * Keeps one voice for each playing and counts its position forward a frame at a time, which
 * decides when it ends. Play and PlayOnce only add a voice; Advance, run by Update, hands it to
 * the mixer and tells when to drop it. `mixer` may be null, and the voices then run the same
 * course without channels.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

// One playing of one clip.
struct Voice : Entity {
    const AudioClip* clip = nullptr;
    // Whose settings it follows, if anybody's.
    Handle<AudioSource> source;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float delay = 0;
    float position = 0;
    // Set on the first frame after the delay, with or without a device, so a device opened later
    // does not start the clip midway.
    bool hasBegun = false;
    // Empty without a device or when all channels were busy; the voice then stays silent to its
    // end.
    std::optional<Mixer::Channel> channel;
};

namespace {

// Keeps the position moving, so that a voice with a pitch of 0 still ends: a clip of 1 second then
// lasts 100.
constexpr float kLowestPitch = 0.01f;

std::unique_ptr<Mixer> mixer;
std::vector<std::unique_ptr<Voice>> voices;
float listenerVolume = 1;
bool (*playOnceGate)() = nullptr;

Voice& AddVoice(const AudioClip* clip) {
    Voice& voice = *voices.emplace_back(std::make_unique<Voice>());
    voice.clip = clip;
    return voice;
}

// False once the voice has ended.
bool Advance(Voice& voice) {
    // Copied every frame; should the source be gone, the last values stay in force.
    if (const AudioSource* source = voice.source) {
        voice.volume = source->volume;
        voice.pitch = source->pitch;
        voice.loop = source->loop;
    }
    if (voice.delay > 0) {
        // The frame that uses up the delay still returns here, so the clip begins on the next one.
        voice.delay -= Time::kFrameSeconds;
        return true;
    }

    const float pitch = std::max(voice.pitch, kLowestPitch);
    if (!std::exchange(voice.hasBegun, true) && mixer) {
        voice.channel = mixer->Start(*voice.clip, voice.volume, pitch, voice.loop);
    } else if (voice.channel) {
        mixer->Adjust(*voice.channel, voice.volume, pitch, voice.loop);
    }

    voice.position += Time::kFrameSeconds * pitch;
    // A clip of 2 seconds at position 2.01 goes on at 0.01. A looping voice thus ends only by Stop
    // or after `loop` is turned off.
    if (voice.loop) voice.position = std::fmod(voice.position, voice.clip->seconds);
    if (voice.position < voice.clip->seconds) return true;
    // Released without Stop, so that a short clip can ring out if the device is a little behind
    // the frames.
    if (voice.channel) mixer->Release(*voice.channel);
    return false;
}

}  // namespace

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    Sound sound;
    BIND_FIELDS(fields, sound, volume, pitch, loop, playOnEnable_);
    // The variant is drawn once, on reading, so every Play repeats the same one.
    clip_ = sound.RandomVariant();
}

void AudioSource::EnableStep() {
    if (playOnEnable_) Play();
}

void AudioSource::Play(float delay) {
    // Comes before the checks: Play on a hidden or disabled source still ends what was playing.
    Stop();
    if (!clip_ || !IsEnabled() || !GetObject().IsShown()) return;
    voice_ = &AddVoice(clip_);
    voice_->source = this;
    voice_->delay = delay;
}

void AudioSource::Stop() {
    const Voice* stopped = voice_;
    if (!stopped) return;
    if (stopped->channel) {
        // A voice with a channel implies a mixer, because CloseDevice clears the channels before
        // it drops the mixer.
        mixer->Stop(*stopped->channel);
        mixer->Release(*stopped->channel);
    }
    std::erase_if(voices, [stopped](const auto& voice) { return voice.get() == stopped; });
}

bool AudioSource::IsPlaying() const {
    // Nothing here resets the handle; it is expected to read as null once Stop or Update has
    // erased the voice.
    return voice_ != nullptr;
}

void AudioSource::SetClip(const AudioClip* clip) {
    Stop();
    clip_ = clip;
}

float Audio::ListenerVolume() {
    return listenerVolume;
}

void Audio::SetListenerVolume(float volume) {
    listenerVolume = Clamp01(volume);
    if (mixer) mixer->SetVolume(listenerVolume);
}

void Audio::PlayOnce(Sound sound, float volume, float pitch) {
    if (!sound || (playOnceGate && !playOnceGate())) return;
    Voice& voice = AddVoice(sound.RandomVariant());
    voice.volume = volume;
    voice.pitch = pitch;
}

void Audio::SetPlayOnceGate(bool (*isAllowed)()) {
    playOnceGate = isAllowed;
}

std::vector<const AudioClip*> Audio::Playing() {
    std::vector<const AudioClip*> clips;
    for (const auto& voice : voices) clips.push_back(voice->clip);
    return clips;
}

void Audio::OpenDevice() {
    if (!mixer) mixer = Mixer::Open();
    if (!mixer) LogInfo("No sound device: the game runs silent");
    // Passes on a volume that was set before there was a device.
    SetListenerVolume(listenerVolume);
}

void Audio::CloseDevice() {
    for (const auto& voice : voices) voice->channel.reset();
    mixer.reset();
}

void Audio::SetSuspended(bool isSuspended) {
    if (mixer) mixer->SetSuspended(isSuspended);
}

void Audio::Update() {
    // Advance has side effects and must run once per voice and frame, which erase_if does, and the
    // order that Playing promises is kept.
    std::erase_if(voices, [](const auto& voice) { return !Advance(*voice); });
}

}  // namespace engine
