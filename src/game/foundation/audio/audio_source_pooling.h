// The scene's audio sources, held by the ObjectPoolingManager. One that is not playing is free; none is handed back.
#pragma once

#include "game/prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioSourcePooling : public Component {
public:
    void CreationStep() override { CreatePool(); }

    void CreatePool();
    AudioSource& GetObjectFromPool();
    void StopAllSounds();
    // How often the source has been handed out, by which a borrower tells that it has gone to somebody else.
    int LoanOf(const AudioSource& source) const;
    int Size() const { return int(sources_.size()); }

private:
    struct Entry {
        Handle<AudioSource> source;
        int loan = 0;
    };

    std::vector<Entry> sources_;
};

// For debugging: names its object after the clip of the source beside it, and whether that plays.
class AudioSourceIsPlayingCheck : public Component {
public:
    void FrameStep() override;
};

}  // namespace game
