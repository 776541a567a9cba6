/*
 * Lends out idle audio sources from a pool that grows on demand, counting the loans of each so
 * that an earlier borrower can notice the change.
 */
#include "game/foundation/audio/audio_source_pooling.h"

#include "engine/audio/audio.h"
#include "game/foundation/utilities/concat.h"

namespace game {
namespace {

constexpr int kBatchSize = 10;

}  // namespace

REGISTER_COMPONENT(AudioSourcePooling);
REGISTER_COMPONENT(AudioSourceIsPlayingCheck);

void AudioSourcePooling::CreatePool() {
    for (int i = 0; i < kBatchSize; ++i) {
        // A new source's place in `sources_` must equal its object's sibling index, since `LoanOf`
        // finds the entry by that index. Other children or a changed order would break this.
        sources_.push_back({&Object::Create("Source", &GetObject()).AddComponent<AudioSource>()});
    }
}

AudioSource& AudioSourcePooling::GetObjectFromPool() {
    for (Entry& entry : sources_) {
        if (entry.source->IsPlaying()) continue;
        // A fade that outlasted its clip must not silence the next sound.
        tween::Kill(*entry.source);
        ++entry.loan;
        return *entry.source;
    }
    // With all 10 sources busy the pool grows to 20, and the second search finds one of the new,
    // silent ones.
    CreatePool();
    return GetObjectFromPool();
}

void AudioSourcePooling::StopAllSounds() {
    for (const Entry& entry : sources_) entry.source->SetClip(nullptr);
}

int AudioSourcePooling::LoanOf(const AudioSource& source) const {
    return sources_.at(source.GetObject().SiblingIndex()).loan;
}

void AudioSourceIsPlayingCheck::FrameStep() {
    const AudioSource* source = GetComponent<AudioSource>();
    if (source) GetObject().SetName(Concat(source->Clip() ? source->Clip()->name : "NO", source->IsPlaying()));
}

}  // namespace game
