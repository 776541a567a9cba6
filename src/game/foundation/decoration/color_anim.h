// Drives some channels of the colour of its object's image or text by a curve of value over seconds of game time.
#pragma once

#include "game/prelude.h"

namespace game {

class BaseAnim : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, curve, PlayOnAwake); }

    virtual void Play() { isPlaying_ = true; }
    virtual void Stop() { isPlaying_ = false; }
    bool IsPlaying() const { return isPlaying_; }

    Curve curve;
    bool PlayOnAwake = false;

private:
    bool isPlaying_ = false;
};

// It follows the curve whether or not it is marked as playing; `Play` only starts it again.
class ColorAnim : public BaseAnim {
public:
    void Describe(Fields& fields) override;
    void EnableStep() override;
    void FrameStep() override;
    void Play() override;

    float DelayTime = 0;
    bool DoR = false, DoG = false, DoB = false, DoA = false;

private:
    void Restart();
    void Show(float seconds);

    double startTime_ = 0;
};

}  // namespace game
