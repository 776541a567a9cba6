/*
 * Checks when components are created, enabled, stepped and destroyed, and what becomes of handles,
 * lookups and event subscribers when objects go. Each Probe writes its steps to one shared list,
 * and a hook filed under the same "object step" text lets a test act in the middle of a step.
 * TakeSteps empties the list as it returns it, so a call whose result is dropped marks where the
 * next expectation begins. The fixture clears hooks and steps after each test, since both are
 * static.
 */
#include "engine/content/files.h"
#include "engine/scene/probe.h"

namespace engine {

REGISTER_COMPONENT(Probe);

// A class that no object in these tests has.
class Absent : public Component {};

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lifetimes = ProbeTest;

constexpr const char* kFamily = R"({"name": "A", "position": [1, 0, 0], "components": {"Probe": {}}, "children": [
    {"name": "B", "position": [0, 2, 0], "components": {"Probe": {}}},
    {"name": "C", "active": false, "components": {"Probe": {}}}]})";

TEST_F(Lifetimes, ACopyIsCreatedInsideTheCallParentsFirstAndWhatIsHiddenWaits) {
    // The hook runs inside Spawn, when A's position already counts: (1, 0, 0) plus B's own (0, 2,
    // 0) gives (1, 2, 0).
    Probe::hooks["B create"] = [](Probe& probe) { EXPECT_EQ(probe.Position(), (Vec3{1, 2, 0})); };
    Object& root = Spawn(kFamily);
    EXPECT_THAT(Probe::TakeSteps(), ElementsAre("A create", "A enable", "B create", "B enable"));
    Step();
    EXPECT_THAT(Probe::TakeSteps(), ElementsAre("A first", "B first", "A frame", "B frame"));

    root.SetActive(false);
    // C is now active itself but still under a hidden parent, so it gets no step yet. It is
    // created when the root is shown again, while A and B are merely enabled.
    root.Find("C")->SetActive(true);
    EXPECT_THAT(Probe::TakeSteps(), ElementsAre("A disable", "B disable"));
    root.SetActive(true);
    EXPECT_THAT(Probe::TakeSteps(), ElementsAre("A enable", "B enable", "C create", "C enable"));
}

TEST_F(Lifetimes, AFirstFrameIsPutOffWhileHiddenAndPrecedesAOneFrameWait) {
    // A hides B after B was enabled but before its first step. B's first step then comes in the
    // frame after it is shown, still ahead of all frame steps.
    Probe::hooks["A first"] = [](Probe& probe) { probe.GetObject().Find("B")->SetActive(false); };
    Probe::hooks["A create"] = [](Probe& probe) { probe.After(0, [] { Probe::steps.push_back("waited"); }); };
    Object& root = Spawn(kFamily);
    Probe::TakeSteps();
    Step();
    EXPECT_THAT(Probe::TakeSteps(), ElementsAre("A first", "B disable", "A frame", "waited"));
    root.Find("B")->SetActive(true);
    Step();
    EXPECT_THAT(Probe::TakeSteps(), ElementsAre("B enable", "B first", "A frame", "B frame"));
}

TEST_F(Lifetimes, RemovalWaitsForTheFramesEndAndEmptiesHandlesForGood) {
    const Handle<Object> root = &Spawn(kFamily);
    const Handle<Probe> child = root->Find("B")->GetComponent<Probe>();
    Step();
    Probe::hooks["A frame"] = [](Probe& probe) { Destroy(probe.GetObject()); };
    // The hook refers to the local root, which is gone by the time the fixture is torn down. That
    // is why the fixture clears the hooks before it shuts the runtime down.
    Probe::hooks["B destroy"] = [&](Probe&) { EXPECT_TRUE(root) << "handles last through every destroy step"; };
    Probe::TakeSteps();
    Step();
    EXPECT_THAT(Probe::TakeSteps(),
                ElementsAre("A frame", "B frame", "A disable", "B disable", "A destroy", "B destroy"));

    // New objects may take the place of the removed ones, and the old handles must not come to
    // point at them.
    Spawn(kFamily);
    EXPECT_FALSE(root);
    EXPECT_FALSE(child);
}

TEST_F(Lifetimes, DelayedRemovalCountsGameTimeAndAComponentCanGoAlone) {
    const Handle<Probe> probe = &MakeProbe("A");
    const Handle<Object> object = &probe->GetObject();
    Destroy(probe, 0.5f);
    Time::SetScale(0);
    // These 60 frames at scale 0 add nothing to the delay. Half a second is 30 frames, so the
    // probe outlasts the next 29 and goes in the one after.
    Step(60);
    Time::SetScale(1);
    Step(29);
    EXPECT_TRUE(probe);
    Step();
    EXPECT_FALSE(probe);
    EXPECT_TRUE(object);
}

TEST_F(Lifetimes, AStepThatRemovesItsObjectOrUsesAnEmptyHandleHarmsNobodyElse) {
    Probe::hooks["A frame"] = [](Probe& probe) {
        DestroyNow(&probe.GetObject());
        // The write comes after the probe's own object was destroyed, so the component's memory
        // has to last until its step returns.
        probe.number = 1;
    };
    // B's other was never set. Using the empty handle abandons B's step with an error, and C still
    // gets its frame.
    Probe::hooks["B frame"] = [](Probe& probe) { probe.other->number = 1; };
    for (const char* name : {"A", "B", "C"}) MakeProbe(name);
    Step();
    EXPECT_THAT(Probe::steps, Contains("C frame"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe on B failed: an empty reference")));
}

TEST_F(Lifetimes, AMissingComponentOrParentCostsOnlyTheStepThatNeedsItAndIsNamed) {
    const struct {
        std::function<void(Probe&)> lookUp;
        const char* error;
    } cases[] = {
        {[](Probe& probe) { probe.NeedComponent<Absent>(); }, "A has no engine::Absent"},
        {[](Probe& probe) { probe.NeedComponentInChildren<Absent>(true); }, "no engine::Absent in A or below it"},
        {[](Probe& probe) { probe.GetObject().Find("B")->NeedComponentInParents<Absent>(); },
         "no engine::Absent in A/B or above it"},
        {[](Probe&) { NeedInScene<Absent>(true); }, "no engine::Absent in the scene"},
        {[](Probe& probe) { probe.GetObject().NeedParent(); }, "A has no parent"},
    };
    for (const auto& lookup : cases) {
        Object& root = Spawn(kFamily);
        // The search upwards starts at the object itself, so B finds its own Probe and not A's.
        EXPECT_EQ(&root.Find("B")->NeedComponentInParents<Probe>(), root.Find("B")->GetComponent<Probe>());
        EXPECT_EQ(&NeedInScene<Probe>(), root.GetComponent<Probe>());
        EXPECT_EQ(&root.Find("B")->NeedParent(), &root);
        // Note writes the step down before it calls the hook, so "A frame" is listed although the
        // lookup fails. The number stays 0 because the failure leaves the hook before the
        // assignment.
        Probe::hooks["A frame"] = [&](Probe& probe) {
            lookup.lookUp(probe);
            probe.number = 1;
        };
        Probe::TakeSteps();
        Step(2);
        EXPECT_THAT(Probe::TakeSteps(), ElementsAre("A first", "B first", "A frame", "B frame", "A frame", "B frame"))
            << "the step is abandoned, but the component and its neighbours go on";
        EXPECT_EQ(root.GetComponent<Probe>()->number, 0) << lookup.error;
        // Two frames give two errors: the component is not switched off after the first.
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr(std::string("Probe on A failed: ") + lookup.error), HasSubstr(lookup.error)));
        // The old family must go before the next case, or the search of the scene could find its
        // Probe instead of the new root's.
        DestroyNow(&root);
        Probe::hooks.clear();
    }
}

TEST_F(Lifetimes, ASceneChangeEndsAllButThePersistentBeforeTheNextIsCreated) {
    SetContentText("scenes/Next.json", R"({"children": [{"name": "New", "components": {"Probe": {}}}]})");
    MakeProbe("Old");
    MakePersistent(MakeProbe("Kept").GetObject());
    // An object made during the teardown belongs to the scene that is ending, so Late is created,
    // enabled, disabled and destroyed before New appears.
    Probe::hooks["Old destroy"] = [](Probe&) { MakeProbe("Late"); };

    const auto load = LoadSceneInBackground("Next");
    // Without permission to activate, loading stops at 0.9 however many frames pass; the change
    // then comes at the end of the first frame that has it.
    load->allowActivation = false;
    Step(30);
    EXPECT_EQ(load->progress, 0.9f);
    Probe::TakeSteps();
    load->allowActivation = true;
    Step();
    EXPECT_THAT(Probe::TakeSteps(),
                ElementsAre("Old frame", "Kept frame", "Old disable", "Old destroy", "Late create", "Late enable",
                            "Late disable", "Late destroy", "New create", "New enable"));
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(CurrentSceneName(), "Next");
}

TEST_F(Lifetimes, DetachingKeepsTheWorldPoseAndSearchesHeedWhatIsHidden) {
    Object& root = Spawn(kFamily);
    // The count takes in the root itself and leaves out the hidden C; passing true to the search
    // below brings C in.
    EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 2u);
    EXPECT_EQ(FindAllInScene<Probe>(true).size(), 3u);
    Object& tree = Spawn(R"({"name": "R", "children": [
        {"name": "X", "children": [{"name": "X1", "components": {"Probe": {}}}]}, {"name": "Y", "components": {"Probe": {}}}]})");
    const auto found = tree.GetComponentsInChildren<Probe>();
    ASSERT_EQ(found.size(), 2u);
    // Y is nearer to the root than X1, so a search level by level would have put Y first.
    EXPECT_EQ(found[0]->GetObject().Name(), "X1") << "depth first, in the order of the tree";
    EXPECT_EQ(tree.Find("X1")->GetComponentInParents<Probe>(), found[0].Get());
    EXPECT_EQ(tree.Find("X")->GetComponentInParents<Probe>(), nullptr);

    // B's (0, 2, 0) is doubled to (0, 4, 0), turned by 90 degrees about z to (-4, 0, 0) and moved
    // by 1 to (-3, 0, 0). Detaching must turn that into B's own position, and the parent's scale
    // of 2 into its own.
    root.SetLocalPose({{1, 0, 0}, Quat::Euler(0, 0, 90), Vec3::One() * 2});
    Object& child = *root.Find("B");
    child.Detach();
    EXPECT_LT(Distance(child.Position(), {-3, 0, 0}), 1e-4f);
    EXPECT_EQ(child.LocalScale(), Vec3::One() * 2);
}

TEST_F(Lifetimes, EventsTolerateChangesDuringARaiseAndEndWithTheirOwner) {
    Event<int> event;
    std::vector<std::string> heard;
    Probe &a = MakeProbe("A"), &b = MakeProbe("B"), &c = MakeProbe("C");
    // The outer raise calls a, which destroys b, adds a subscriber and raises again. The inner
    // raise reaches a, c and the new one; the outer then goes on to c alone, since b is gone and
    // the new one joined after it began.
    event.Subscribe(&a, [&](int depth) {
        heard.push_back(fmt::format("a{}", depth));
        if (depth > 0) return;
        DestroyNow(&b);
        event.Subscribe(&c, [&](int late) { heard.push_back(fmt::format("late{}", late)); });
        event.Raise(1);
    });
    event.Subscribe(&b, [&] { heard.push_back("b"); });
    event.Subscribe(&c, [&](int depth) { heard.push_back(fmt::format("c{}", depth)); });
    event.Raise(0);
    EXPECT_THAT(heard, ElementsAre("a0", "a1", "c1", "late1", "c0"));

    Event<> plain;
    plain.Subscribe(&a, &Probe::FrameStep);
    plain.Subscribe(&a, &Probe::EnableStep);
    plain.Unsubscribe(&a, &Probe::FrameStep);
    Probe::TakeSteps();
    plain.Raise();
    EXPECT_THAT(Probe::TakeSteps(), ElementsAre("A enable"));
    DestroyNow(&a);
    // Drops the steps that a's own destruction wrote, so that what follows can come from the event
    // alone.
    Probe::TakeSteps();
    plain.Raise();
    EXPECT_THAT(Probe::TakeSteps(), IsEmpty());
}

}  // namespace
}  // namespace engine
