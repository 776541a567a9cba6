/*
 * Drives an Animator through a small controller and compares the clip events it raises, the states
 * it reaches and the joints it moves. The fixture records event names in order, and the tests set
 * triggers and parameters, step frames, then read that record. The rule tested most is that a clip
 * once begun reports its End event, however it ends.
 */
#include "engine/animation/animator.h"

#include "engine/render/model.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A hero with two layers and a sword on his hand. Members are built in the order written, so
// `hero` must stay ahead of `animator`, which is taken from it.
class AnimatorTest : public SceneTest {
protected:
    AnimatorTest() {
        animator.OnClipEvent.Subscribe(&animator, [this](std::string_view name) { events.emplace_back(name); });
    }

    Vec3 Joint(std::string_view name) const { return hero.GetComponent<Model>()->JointPose(name)->position; }

    // Idle has speed 0, so the body stands still unless a test moves it. The way to Hurt names no
    // `from` state, and so can cut a Swing short.
    Object& hero = Spawn(R"({"components": {
        "Model": {"model": "hero/body_0"},
        "Animator": {"controller": {
            "triggers": ["Attack", "Skill"], "bools": ["knockback"], "numbers": {"AttackSpeed": 1},
            "layers": [
                {"states": {"Idle": {"clip": "idle", "speed": 0}, "Hurt": {"clip": "knockback"},
                            "Swing": {"clip": "attack_0", "speedParameter": "AttackSpeed"}},
                 "start": "Idle",
                 "transitions": [{"to": "Hurt", "when": ["knockback"]},
                                 {"from": ["Hurt"], "to": "Idle", "when": ["!knockback"]},
                                 {"from": ["Idle"], "to": "Swing", "when": ["Attack"]},
                                 {"from": ["Swing"], "to": "Idle", "exitTime": 1}]},
                {"mask": "chest", "states": {"Rest": {}, "Cast": {"clip": "cast"}}, "start": "Rest",
                 "transitions": [{"to": "Cast", "when": ["Skill"]}, {"from": ["Cast"], "to": "Rest", "exitTime": 1}]}]}}},
        "children": [{"name": "Sword", "components": {"BoneAttachment": {"joint": "hand_r"}}}]})");
    Animator& animator = *hero.GetComponent<Animator>();
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, EventsFireOnceAndInOrderAtAnySpeed) {
    // At 0.5 the clip ends within 3 seconds, so it is at most 1.5 seconds long. At 500 that is 3
    // ms, less than a frame at sixty a second, and the events must still come singly and in order.
    for (const float speed : {0.5f, 1.f, 500.f}) {
        events.clear();
        animator.SetFloat("AttackSpeed", speed);
        animator.SetTrigger("Attack");
        StepSeconds(3);
        EXPECT_THAT(events, ElementsAre("SwordTrail", "AttackSound", "Attack", "EndAttack")) << speed;
        EXPECT_EQ(animator.CurrentState(), "Idle");
    }
}

TEST_F(AnimatorTest, AClipCutShortEndsWithoutStrikingAndATriggerWaitsForItsTurn) {
    animator.SetTrigger("Attack");
    Step(2);
    animator.SetBool("knockback", true);
    Step();
    // The swing was cut before its "Attack" event, so no blow lands, yet "EndAttack" still comes
    // for listeners that wait on it.
    EXPECT_THAT(events, ElementsAre("EndAttack"));

    // Attack leads out of Idle alone, so the trigger stays set throughout Hurt.
    animator.SetTrigger("Attack");
    StepSeconds(1);
    EXPECT_EQ(animator.CurrentState(), "Hurt");
    animator.SetBool("knockback", false);
    // One step goes from Hurt to Idle, the next from Idle to Swing.
    Step(2);
    EXPECT_EQ(animator.CurrentState(), "Swing");
}

TEST_F(AnimatorTest, HidingEndsWhatRunsOrWasJustAskedForAndResets) {
    animator.SetTrigger("Attack");
    Step(2);
    animator.SetTrigger("Skill");
    // No step has run since the Skill trigger, so Cast has not begun, but "EndSkill" is still
    // owed.
    hero.SetActive(false);
    EXPECT_THAT(events, ElementsAre("EndAttack", "EndSkill"));

    hero.SetActive(true);
    StepSeconds(2);
    // Still the two from before: hiding dropped the waiting triggers, and neither clip starts
    // again.
    EXPECT_EQ(events.size(), 2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AListenerMayHideTheObjectInMidClip) {
    // Runs at every event, and so hides the hero at the first. At speed 500 the later events are
    // due in the same step, and all but the End must be dropped.
    animator.OnClipEvent.Subscribe(&animator, [this] { hero.SetActive(false); });
    animator.SetFloat("AttackSpeed", 500);
    animator.SetTrigger("Attack");
    Step(2);
    EXPECT_THAT(events, ElementsAre("SwordTrail", "EndAttack"));
}

TEST_F(AnimatorTest, AMaskedLayerMovesOnlyItsJointsAndAttachmentsKeepUp) {
    const Vec3 hand = Joint("hand_r"), foot = Joint("foot_r");
    EXPECT_GT(hand.x, 0);
    animator.SetTrigger("Skill");
    // Long enough to be in the middle of the cast.
    StepSeconds(0.35f);
    EXPECT_GT(Distance(Joint("hand_r"), hand), 0.3f);
    // The foot lies outside the "chest" mask, and the base layer is at rest, so hardly any
    // movement is allowed.
    EXPECT_LT(Distance(Joint("foot_r"), foot), 1e-4f);
    EXPECT_LT(Distance(hero.Find("Sword")->Position(), Joint("hand_r")), 1e-4f);
}

TEST_F(AnimatorTest, ASlotAndTheModelCanBeReplacedAndAPauseHoldsTheClip) {
    // The state stays Swing but plays another clip, so the events are now those of "cast_slam".
    animator.ReplaceClip("attack_0", "cast_slam");
    animator.SetTrigger("Attack");
    StepSeconds(0.4f);
    // Changing the model in mid-clip must not restart or end the clip.
    hero.GetComponent<Model>()->model = ModelAsset("hero/body_5");
    Time::SetScale(0);
    // A hundred steps at time scale 0 add no event.
    Step(100);
    EXPECT_THAT(events, ElementsAre("SwordTrail"));
    Time::SetScale(1);
    StepSeconds(1);
    EXPECT_THAT(events, ElementsAre("SwordTrail", "Skill", "EndSkill"));
}

TEST_F(AnimatorTest, MistakesInAControllerAreNamed) {
    Spawn(R"({"components": {"Animator": {"controller": {"layers": [
        {"states": {"Idle": {}}, "start": "Idle", "transitions": [{"to": "Run", "when": ["Speed > 1"]}]}]}}}})");
    // Taking the errors also keeps them from failing the test.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no state \"Run\""), HasSubstr("Speed > 1")));
}

}  // namespace
}  // namespace engine
