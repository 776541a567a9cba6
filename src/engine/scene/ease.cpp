/*
 * Turns a share of time into a share of progress, by a named ease or by a curve through points.
 * Only the In form of each named ease has a formula, and the Out and InOut forms are reflected
 * from it. A curve finds the segment around the given time and blends its ends with a cubic.
 */
#include "engine/scene/ease.h"

namespace engine {
namespace {

float BounceOut(float t) {
    const auto arc = [t](float middle, float lowest) { return 7.5625f * (t - middle) * (t - middle) + lowest; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (ease) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        default: return t;
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are settled here because some formulas miss them: InExpo at 0 would give 2^-10, not
    // 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    // The eases come in threes; the second and third of each are mirrors of the first.
    const int variant = (int(ease) - 1) % 3;
    // InOutQuad is 6, so its variant is 5 % 3 = 2 and its In form is 4, InQuad. Reordering the
    // enum breaks this.
    const Ease in = Ease(int(ease) - variant);
    if (variant == 0) return EaseIn(in, t);
    if (variant == 1) return 1 - EaseIn(in, 1 - t);
    return t < 0.5f ? EaseIn(in, 2 * t) / 2 : 1 - EaseIn(in, 2 - 2 * t) / 2;
}

float Curve::Evaluate(float time) const {
    if (points.empty()) return time;
    if (time <= points.front().x) return points.front().y;
    if (time >= points.back().x) return points.back().y;

    const auto slopeAfter = [this](size_t i) {
        return (points[i + 1].y - points[i].y) / std::max(points[i + 1].x - points[i].x, 1e-6f);
    };
    const auto tangentAt = [&](size_t i) {
        const float before = slopeAfter(i == 0 ? 0 : i - 1);
        const float after = slopeAfter(std::min(i, points.size() - 2));
        // The harmonic mean stays near the flatter slope (1 and 3 give 1.5), and a peak, valley or
        // flat side gives 0, which prevents overshoot.
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    };

    // Time lies before the last point here, so the scan ends in range, on a segment with a span
    // above zero.
    size_t i = 0;
    while (points[i + 1].x <= time) ++i;
    const float span = points[i + 1].x - points[i].x;
    const float t = (time - points[i].x) / span;
    return Lerp(points[i].y, points[i + 1].y, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (tangentAt(i) * (1 - t) - tangentAt(i + 1) * t);
}

}  // namespace engine
