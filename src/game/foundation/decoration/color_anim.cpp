/*
 * Each frame turns the time since the last restart into a point on the curve and writes its value
 * to the chosen channels. Enabling with PlayOnAwake, or a call of Play, sets the start time anew.
 */
#include "game/foundation/decoration/color_anim.h"

#include "engine/ui/graphic.h"

namespace game {

REGISTER_COMPONENT(ColorAnim);

void ColorAnim::Describe(Fields& fields) {
    BaseAnim::Describe(fields);
    BIND_FIELDS(fields, DelayTime, DoR, DoG, DoB, DoA);
}

void ColorAnim::EnableStep() {
    if (PlayOnAwake) Restart();
}

void ColorAnim::FrameStep() {
    // During the delay this is not above zero, so the colour stays as it was.
    const float seconds = float(Time::PreciseNow() - startTime_) - DelayTime;
    if (seconds > 0) Show(seconds);
}

void ColorAnim::Play() {
    BaseAnim::Play();
    Restart();
}

void ColorAnim::Restart() {
    startTime_ = Time::PreciseNow();
    Show(0);
}

void ColorAnim::Show(float seconds) {
    Color& color = NeedComponent<Graphic>().color;
    const float value = curve.Evaluate(seconds);
    if (DoR) color.r = value;
    if (DoG) color.g = value;
    if (DoB) color.b = value;
    if (DoA) color.a = value;
}

}  // namespace game
