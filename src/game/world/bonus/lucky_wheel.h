// The wheel at the end of the bonus dungeon. It deals prizes to its six slices, and spins for one of them.
#pragma once

#include "game/prelude.h"

namespace game {

class SoundHolder;
class WheelPart;
struct WheelPrize;

class LuckyWheel : public Component {
public:
    static constexpr int kSlices = 6;

    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    // Spins, grants the slice that it stops on and then calls back.
    void BeginWheel(Callback onComplete);
    // Takes the camera to the wheel and opens its screen.
    void SetActiveWheel();

    // Whole turns in every spin.
    int rotateCount = 5;
    Ease ease = Ease::OutCubic;
    // Slice i is at the pointer after a turn of i x 60 degrees.
    std::array<Handle<WheelPart>, kSlices> wheelParts;
    std::vector<Asset<WheelPrize>> wheelPrizes;
    Quat startQuaternion;
    Handle<Object> wheel;
    Handle<Object> cameraPos;
    Handle<SoundHolder> TickSound, SuccessSound;

private:
    Sequence Tick();
    void EndWheel(int index, Callback onComplete);

    Template<> winEffect_;
};

}  // namespace game
