/*
 * Starts sounds on sources from the audio pool and holds back a sound whose group is still
 * resting. The index that GetIntervalGroupIndex returns is the one PlaySoundInterval takes; it
 * does the timing and then hands over to PlaySound, which does the rest.
 */
#include "game/foundation/audio/sound_manager.h"

#include "game/foundation/audio/audio_source_pooling.h"
#include "game/foundation/object_pooling_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/singleton.h"

namespace game {

REGISTER_COMPONENT(SoundManager);

void SoundManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, soundIntervalGroupData);
}

void SoundManager::CreationStep() {
    // The rest times run parallel to the groups, so a group added after this has no slot.
    if (ClaimInstance(Instance, this)) nextTimeToSound_.resize(soundIntervalGroupData.size());
}

int SoundManager::GetIntervalGroupIndex(const SoundData* soundData) const {
    for (int i = 0; i < std::ssize(soundIntervalGroupData); ++i) {
        const auto& members = soundIntervalGroupData[i]->soundData;
        // Sounds are compared by address, and the first group that lists the sound wins.
        if (std::ranges::find(members, soundData, &Asset<SoundData>::Get) != members.end()) return i;
    }
    return -1;
}

AudioSource* SoundManager::PlaySound(SoundData& soundData) {
    if (!DataManager::IsSoundActive() || IsSceneEnding()) return nullptr;
    AudioSource& source = ObjectPoolingManager::Instance->audioSourcePooling->GetObjectFromPool();
    source.volume = soundData.Volume;
    source.pitch = soundData.Pitch;
    source.loop = soundData.IsLoop;
    source.SetClip(soundData.GetClip());
    source.Play(soundData.delay);
    return &source;
}

AudioSource* SoundManager::PlaySoundInterval(SoundData& soundData, int intervalGroupIndex) {
    // The -1 of a sound without a group must not be passed in, since at() throws on it.
    double& nextTime = nextTimeToSound_.at(intervalGroupIndex);
    // A refused call leaves the rest as it is. After a sound at 10.0 with an interval of 0.5,
    // calls up to and including 10.5 are refused.
    if (!DataManager::IsSoundActive() || nextTime >= Time::PreciseNow()) return nullptr;
    nextTime = Time::PreciseNow() + soundIntervalGroupData[intervalGroupIndex]->IntervalTime;
    return PlaySound(soundData);
}

}  // namespace game
