/*
 * Plays sounds through the `SoundManager` and remembers the borrowed source together with its loan
 * count. The pool may lend a finished source to somebody else, so stopping, fading and setting the
 * volume first check through `audioSource` that the loan still stands. The interval group is
 * looked up in `FirstFrameStep`; before that, plays are not limited by a group.
 */
#include "game/foundation/audio/sound_holder.h"

#include "game/foundation/audio/audio_source_pooling.h"
#include "game/foundation/audio/sound_manager.h"
#include "game/foundation/object_pooling_manager.h"
#include "game/foundation/saves/data_manager.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;

int LoanOf(const AudioSource& source) {
    return source.NeedComponentInParents<AudioSourcePooling>().LoanOf(source);
}

AudioSource* Play(SoundData& sound, int group) {
    SoundManager* manager = SoundManager::Instance;
    if (!manager) return nullptr;
    // A negative group means that the sound belongs to none and plays without an interval limit.
    return group < 0 ? manager->PlaySound(sound) : manager->PlaySoundInterval(sound, group);
}

int GroupOf(const SoundData* sound) {
    return SoundManager::Instance ? SoundManager::Instance->GetIntervalGroupIndex(sound) : -1;
}

}  // namespace

REGISTER_COMPONENT(SoundHolder);

void SoundHolder::Describe(Fields& fields) {
    BIND_FIELDS(fields, soundData);
}

void SoundHolder::FirstFrameStep() {
    if (!soundData) return;
    intervalGroupIndex = GroupOf(soundData);
    if (!soundData->PlayOnAwake) return;
    PlaySound();
    // Ambience that plays by itself, such as a scene's music, comes back when sound is switched on again.
    if (soundData->IsLoop) {
        isAmbience_ = true;
        DataManager::OnSoundOptionChanged.Subscribe(this, &SoundHolder::Resume);
    }
}

void SoundHolder::Resume(bool isSoundOn) {
    // Stopping or fading clears `isAmbience_`, so a sound ended on purpose does not come back with
    // the option.
    if (isSoundOn && isAmbience_ && IsEnabled() && GetObject().IsShown()) PlaySound();
}

// A loop would otherwise go on for the rest of the scene, with nobody left to stop it.
void SoundHolder::DestroyStep() {
    if (IsPlaying() && source_->loop && !IsSceneEnding()) FadeOutStopSound();
}

AudioSource* SoundHolder::audioSource() const {
    // If the holder noted loan 4 and the pool has since lent the source again, the count is 5 and
    // the holder gets null.
    return source_ && LoanOf(*source_) == loan_ ? source_.Get() : nullptr;
}

void SoundHolder::PlaySound(bool isForcePlay) {
    if (!soundData || (!isForcePlay && soundData->IsLoop && IsPlaying())) return;
    if (const AudioSource* last = audioSource()) tween::Kill(*last);
    source_ = Play(*soundData, intervalGroupIndex);
    // Read after `Play`, because taking a source from the pool raises its count.
    if (source_) loan_ = LoanOf(*source_);
}

bool SoundHolder::IsPlaying() const {
    const AudioSource* source = audioSource();
    return source && source->IsPlaying();
}

void SoundHolder::StopSound() {
    isAmbience_ = false;
    // `IsPlaying` has already confirmed the loan, so `source_` can be used directly.
    if (soundData && IsPlaying()) source_->Stop();
}

void SoundHolder::FadeOutStopSound() {
    isAmbience_ = false;
    // After `SetSoundData` the source may still carry a clip of the earlier sound; then no fade
    // starts.
    if (!soundData || !IsPlaying() || !soundData->clip.Contains(source_->Clip())) return;
    AudioSource* source = source_;
    // Ends a fade already under way, so that two do not write the same volume.
    tween::Kill(*source);
    // A source at volume 0.8 sinks to 0 within 0.2 seconds. The stop at the end is what makes it
    // free for the pool again.
    tween::Number(*source, source->volume, 0, kFadeSeconds, [source](float volume) {
        source->volume = volume;
    }).OnComplete(source, &AudioSource::Stop);
}

void SoundHolder::SetVolume(float volume) {
    if (AudioSource* source = audioSource()) source->volume = volume;
}

void PlayOnce(SoundData* sound) {
    // Looks the group up at each call, as there is no holder to keep it.
    if (sound) Play(*sound, GroupOf(sound));
}

void PlayOnce(std::string_view name) {
    PlayOnce(Asset<SoundData>::Load(fmt::format("Sounds#{}", name)));
}

}  // namespace game
