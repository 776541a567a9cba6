/*
 * Checks what moves with time: sequences, which are coroutines started on a component, tweens,
 * which change an object over a duration, and the pauses that stop game time. Tests advance the
 * clock by hand with Step and StepSeconds, where 30 steps make half a second, so expected values
 * can be worked out exactly. The last two tests cover the rotation and blending maths and need no
 * scene.
 */
#include "engine/scene/probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Sequences = ProbeTest;
using Tweens = ProbeTest;

// The wait is a parameter by value, so the coroutine keeps its own copy while suspended. The count
// is a bare pointer and must outlive the sequence.
Sequence CountAfter(Wait wait, int* count) {
    co_await wait;
    ++*count;
}

TEST_F(Sequences, OnlyGameTimeAndPhysicsStandStillWhilePaused) {
    Probe& owner = MakeProbe("A");
    int goOn = 0, standStill = 0;
    // The last wait holds until the other three have counted, so reaching 4 shows that conditions
    // are still checked during a pause.
    for (const Wait& wait : {NextFrame(), EndOfFrame(), RealSeconds(0.5), Until([&] { return goOn == 3; })}) {
        owner.Start(CountAfter(wait, &goOn));
    }
    for (const Wait& wait : {Seconds(0.5), NextPhysicsStep()}) owner.Start(CountAfter(wait, &standStill));

    Time::SetScale(0);
    Step(30);
    EXPECT_EQ(goOn, 4);
    EXPECT_EQ(standStill, 0);
    Time::SetScale(1);
    // After 29 frames just the physics wait has ended. The half second needs the 30th, as none of
    // the paused frames counted towards it.
    Step(29);
    EXPECT_EQ(standStill, 1);
    Step();
    EXPECT_EQ(standStill, 2);
}

TEST_F(Sequences, TimeRunsOnlyOnceEveryPauseIsLetGo) {
    const float start = Time::Now();
    std::optional<Pause> page(std::in_place), ad(std::in_place);
    page->Hold();
    // A holder counts once however often it holds. Page's second release therefore must not use up
    // ad's hold, and ad needs a single release for its two holds.
    ad->Hold();
    ad->Hold();
    page->Release();
    page->Release();
    Step(10);
    EXPECT_EQ(Time::Scale(), 0) << "letting go twice frees nobody else's pause";
    ad->Release();
    EXPECT_FALSE(Time::IsPaused()) << "one release lets go of a pause held twice";

    page->Hold();
    ad->Hold();
    page.reset();
    ad.reset();
    Step(6);
    // Six frames at 60 a second make 0.1 seconds, so the ten paused frames before them added
    // nothing.
    EXPECT_NEAR(Time::Now() - start, 0.1, 1e-4) << "a pause ends with its holder";
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Sequences, RunAtOnceUpToTheirFirstWait) {
    Probe& owner = MakeProbe("A");
    int count = 0;
    // The condition is true at once, so the count goes up inside Start, before any frame has run.
    owner.Start(CountAfter(Until([] { return true; }), &count));
    EXPECT_EQ(count, 1) << "a condition that holds already is no wait";
    owner.Start(CountAfter(NextFrame(), &count));
    EXPECT_EQ(count, 1);
    Step();
    EXPECT_EQ(count, 2);
}

Sequence Nested(Handle<Probe> probe) {
    // Held across a suspension, so ending the sequence early also has to destroy the locals in its
    // frame.
    const std::vector<int> ownedAcrossTheWait(100);
    co_await CountAfter(NextFrame(), &probe->number);
    // Stopping from inside does not cut the running code short: it goes on to its next wait and is
    // never resumed. The number ends as 1 + 10 = 11, without the 100.
    probe->StopSequences();
    probe->number += 10;
    co_await NextFrame();
    probe->number += 100;
}

TEST_F(Sequences, TheyEndForGoodWhenStoppedOrHiddenButNotWhenDisabled) {
    Probe &stopsItself = MakeProbe("A"), &hidden = MakeProbe("B"), &disabled = MakeProbe("C"),
          &stopped = MakeProbe("D");
    stopsItself.Start(Nested(&stopsItself));
    for (Probe* probe : {&hidden, &disabled}) probe->Start(CountAfter(NextFrame(), &probe->number));
    stopped.Start(CountAfter(NextFrame(), &stopped.number)).Stop();
    hidden.GetObject().SetActive(false);
    // A sequence started on a hidden object does not run, and showing the object again revives
    // neither this one nor the one that hiding ended.
    EXPECT_FALSE(hidden.Start(Nested(&hidden)).IsRunning());
    hidden.GetObject().SetActive(true);
    disabled.SetEnabled(false);
    Step(3);
    EXPECT_THAT((std::array{stopsItself.number, hidden.number, disabled.number, stopped.number}),
                ElementsAre(11, 0, 1, 0));
}

TEST_F(Sequences, AFailureEndsThatSequenceAlone) {
    Probe& owner = MakeProbe("A");
    // The owner's other is empty, so this callback fails, while the second sequence on the same
    // owner still counts.
    owner.After(0, [&] { owner.other->number = 1; });
    owner.Start(CountAfter(NextFrame(), &owner.number));
    Step(2);
    EXPECT_EQ(owner.number, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty reference")));
}

TEST_F(Tweens, ATimelineStartsEachPartFromWhereTheLastLeftOff) {
    Object& object = Object::Create("A");
    int calls = 0;
    // The move fills the first second with the scaling beside it, the wait lasts until 2, the call
    // comes there, and the rise in y runs from 2 to 3. At 2.5 seconds y is therefore 2 and x still
    // 10.
    tween::Timeline(object)
        .Append(tween::Move(object, {10, 0, 0}, 1))
        .Join(tween::Scale(object, 3, 0.5f))
        .Wait(1)
        .Call([&] { ++calls; })
        .Append(tween::MoveY(object, 4, 1).SetEase(Ease::Linear))
        .OnComplete(&object, [&] { calls += 10; });
    // Hiding the object does not stop its tweens, unlike its sequences.
    object.SetActive(false);
    StepSeconds(1.5f);
    EXPECT_EQ(object.LocalScale().x, 3);
    EXPECT_EQ(calls, 0);
    StepSeconds(1);
    EXPECT_LT(Distance(object.Position(), {10, 2, 0}), 1e-3f);
    StepSeconds(0.5f);
    EXPECT_EQ(calls, 11);
}

TEST_F(Tweens, LoopsPausesAndTurnsPastAFullCircle) {
    Object& object = Object::Create("A");
    const Tween bob = tween::MoveY(object, 2, 1).SetEase(Ease::Linear).SetYoyo(Tween::kForever).SetUnscaled();
    tween::RotateBy(object, {0, 720, 0}, 2).SetEase(Ease::Linear).SetDelay(0.25f);
    StepSeconds(1.5f);
    EXPECT_NEAR(object.Position().y, 1, 1e-3);
    // After the delay of 0.25 the turn has run for 1.25 seconds at 360 degrees a second: 450
    // degrees, which reads as 90.
    EXPECT_NEAR(object.Rotation().EulerAngles().y, 90, 0.1);

    Time::SetScale(0);
    // The unscaled bob goes on to 1.75 seconds, a quarter of the way from the bottom at y = 0.5,
    // while the turn follows game time and stands still.
    StepSeconds(0.25f);
    EXPECT_NEAR(object.Position().y, 0.5, 1e-3);
    EXPECT_NEAR(object.Rotation().EulerAngles().y, 90, 0.1);
    // Rewinding also halts the tween: ten frames later it is still at its start.
    bob.Rewind();
    Step(10);
    EXPECT_EQ(object.Position().y, 0);
}

TEST_F(Tweens, OnlyCompletingRunsTheCompletionAndOnlyForALivingOwner) {
    int completions = 0;
    const auto start = [&](Object& owner) -> Object& {
        Object& object = Object::Create("A");
        tween::Jump(object, {5, 0, 0}, 3, 1, 1).OnComplete(&owner, [&] { ++completions; });
        return object;
    };
    Object &owner = Object::Create("Owner"), &goneOwner = Object::Create("Gone");
    Object &killed = start(owner), &completed = start(owner), &removed = start(owner), &orphan = start(goneOwner);
    StepSeconds(0.5f);
    EXPECT_NEAR(killed.Position().y, 3, 1e-3);

    // Four ways to end: killing leaves the object where it was, completing moves it to the end and
    // runs the callback, removing the object runs nothing, and losing the owner lets the jump
    // finish without its callback. That makes one completion.
    tween::Kill(killed);
    tween::Complete(completed);
    Destroy(removed);
    Destroy(goneOwner);
    StepSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(killed.Position().x, 2.5, 1e-3);
    EXPECT_EQ(completed.Position(), (Vec3{5, 0, 0}));
    EXPECT_EQ(orphan.Position(), (Vec3{5, 0, 0}));
}

TEST_F(Tweens, PunchesAndShakesRingBackAndLaterTweensHaveTheLastWord) {
    Object& object = Object::Create("A");
    const Pose start{{1, 2, 3}, Quat::Euler(0, 30, 0), Vec3::One()};
    object.SetLocalPose(start);
    tween::PunchScale(object, Vec3::One(), 0.5f);
    tween::PunchPosition(object, {2, 0, 0}, 0.5f);
    tween::ShakeRotation(object, {0, 40, 0}, 0.5f);
    StepSeconds(0.2f);
    EXPECT_GT(Distance(object.LocalPosition(), start.position), 0.1f);
    // This passes the half second that each effect lasts, so all three must be back at the
    // starting pose, not at zero.
    StepSeconds(0.35f);
    EXPECT_LT(Distance(object.LocalScale(), start.scale), 1e-4f);
    EXPECT_LT(Distance(object.LocalPosition(), start.position), 1e-4f);
    EXPECT_NEAR(object.LocalRotation().EulerAngles().y, 30, 0.01);

    float value = 0;
    const Tween first = tween::Number(object, 0, 10, 1, [&](float v) { value = v; }).SetEase(Ease::Linear);
    tween::Number(object, 0, 1, 1, [&](float v) { value = v; }).SetEase(Curve{{{0, 0}, {0.5f, 1}, {1, 0}}});
    StepSeconds(0.5f);
    // Halfway, the first tween writes 5 and the second then writes the curve's peak of 1.
    EXPECT_NEAR(value, 1, 1e-3) << "the one made later writes last";
    first.Pause();
    StepSeconds(0.5f);
    EXPECT_NEAR(value, 0, 1e-3);
    first.Play();
    StepSeconds(0.25f);
    // The first tween was paused at 0.5 seconds, so a further 0.25 brings it to 0.75 of the way to
    // 10.
    EXPECT_NEAR(value, 7.5f, 0.2f) << "a paused tween goes on from where it stood";
}

TEST(Rotations, EulerAnglesComeBackAndLookingTurnsForward) {
    // The last case looks straight down, where yaw and roll turn about the same axis. The whole
    // turn has to come back as yaw, with roll 0.
    for (const Vec3 angles : {Vec3{55, 0, 0}, Vec3{20, 250, 40}, Vec3{300, 10, 350}, Vec3{90, 30, 0}}) {
        EXPECT_LT(Distance(Quat::Euler(angles).EulerAngles(), angles), 0.1f);
    }
    EXPECT_LT(Distance(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right()), 1e-5f);
    const Vec3 direction = Vec3{-3, 2, -1}.Normalized();
    EXPECT_LT(Distance(Quat::LookRotation(direction) * Vec3::Forward(), direction), 1e-5f);
    // A zero direction has no rotation of its own, so the second argument is returned.
    EXPECT_EQ(Quat::LookRotation({}, Quat::Euler(1, 2, 3)), Quat::Euler(1, 2, 3));
}

TEST(Maths, AZeroVectorNormalisesToZeroAndBlendFactorsClamp) {
    EXPECT_EQ(Vec3{}.Normalized(), Vec3{});
    EXPECT_EQ(Vec2{}.Normalized(), Vec2{});
    // Unclamped, a factor of 3 would give 2 + 2 * 3 = 8; it is held at 1 and gives the end value.
    // The factor of -1 below is held at 0.
    EXPECT_EQ(Lerp(2.f, 4.f, 3.f), 4.f);
    EXPECT_EQ(Lerp(Vec3{}, Vec3::One(), -1), Vec3{});
    EXPECT_EQ(Lerp(Color::Hex(0x000000), Color::Hex(0xffffff), 2), Color::Hex(0xffffff));
    EXPECT_LT(Distance(Slerp(Quat{}, Quat::Euler(0, 90, 0), 5) * Vec3::Forward(), Vec3::Right()), 1e-5f);
}

}  // namespace
}  // namespace engine
