// Runs, for as long as the scene lasts, sequences that must outlive whoever began them. Such a sequence must not use
// the `this` of its starter: make it a free or static function that takes handles.
#pragma once

#include "game/prelude.h"

namespace game {

class CoroutineManager : public Component {
public:
    static inline Handle<CoroutineManager> instance;

    void CreationStep() override;
    SequenceHandle BeginCoroutine(Sequence sequence) { return Start(std::move(sequence)); }
};

}  // namespace game
