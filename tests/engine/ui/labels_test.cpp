/*
 * Checks when a label in the world shows, fades or gives way, with one camera at a fixed place and
 * plates spawned around the origin. A label is spawned together with what may hide it, time runs
 * on for the fade, and Visibility is compared with a share between 0 and 1. What may hide it is
 * the edge of the screen, a KeepClear zone or branch of the interface, or another label. Steps of
 * half a second let a fade finish before its end value is read.
 */
#include "engine/ui/labels.h"

#include "engine/render/camera.h"
#include "engine/ui/widgets.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class LabelsTest : public SceneTest {
protected:
    // The camera at -20 looks along +z, so that a point at z = 0 is 20 away; one unit there is about 45 pixels.
    LabelsTest() {
        Screen::SetSize(1080, 1920);
        Spawn(R"({"position": [0, 0, -20], "components": {"Camera": {}}})");
    }

    // A plate of 3 by 1.2 units of the world.
    static WorldLabel& LabelAt(Vec3 position, int rank = 0, bool isOnTop = false) {
        // At 100 by 40 canvas units for 3 by 1.2 of the world, a canvas unit is 0.03. The rank and
        // the layer are set before the first step, so the label is never judged with the defaults.
        Object& label =
            Spawn(R"({"components": {"Canvas": {"space": "World", "facesCamera": true}, "Rect": {"size": [100, 40]},
                                  "WorldLabel": {}}, "children": [{"components": {"Image": {}}}]})");
        label.SetPosition(position);
        label.GetComponent<Canvas>()->isOnTop = isOnTop;
        label.GetComponent<WorldLabel>()->rank = rank;
        return *label.GetComponent<WorldLabel>();
    }
    static Object& ZoneAt(Vec3 position, bool isForLabelsOnTop = false) {
        Object& zone = Spawn(R"({"components": {"KeepClear": {"size": [2, 2, 2]}}})");
        zone.SetPosition(position);
        zone.GetComponent<KeepClear>()->isForLabelsOnTop = isForLabelsOnTop;
        return zone;
    }
};

TEST_F(LabelsTest, ALabelShowsWhileAllOfItIsOnTheScreenAndClearOfWhatIsKeptAndFadesNearTheEdge) {
    const Vec3 kRightEdge{5.5f, 0, 0};
    struct Case {
        const char* what;
        Vec3 label;
        std::optional<Vec3> zone;
        float visibility;
        bool isOnTop = false, isZoneForLabelsOnTop = false;
    } cases[] = {
        {"alone in the middle", {}, std::nullopt, 1},
        {"half over the right edge", kRightEdge, std::nullopt, 0},
        {"a little in from the right edge", {3, 0, 0}, std::nullopt, 1},
        {"halfway into the fade at the right edge", {3.55f, 0, 0}, std::nullopt, 0.5f},
        {"on a kept place", {}, Vec3{1, 0.5f, 0}, 0},
        {"beside a kept place", {}, Vec3{5, 0, 0}, 1},
        {"behind the camera", {0, 0, -30}, std::nullopt, 0},
        {"among the scene's things, under a figure", {}, Vec3{1, 0.5f, 0}, 1, false, true},
        {"over the scene, on a figure", {}, Vec3{1, 0.5f, 0}, 0, true, true},
    };
    for (const Case& test : cases) {
        WorldLabel& label = LabelAt(test.label, 0, test.isOnTop);
        Object* zone = test.zone ? &ZoneAt(*test.zone, test.isZoneForLabelsOnTop) : nullptr;
        StepSeconds(0.5f);
        EXPECT_NEAR(label.Visibility(), test.visibility, 0.02f) << test.what;
        // Label and zone must be gone before the next case, where they would compete with the new
        // label for the same place.
        Destroy(label.GetObject());
        if (zone) Destroy(*zone);
        Step();
    }
}

TEST_F(LabelsTest, ALabelFadesOutWhenSomethingKeptComesOverItAndBackWhenItGoes) {
    WorldLabel& label = LabelAt({});
    StepSeconds(0.5f);
    Object& zone = ZoneAt({20, 0, 0});
    Step();
    EXPECT_EQ(label.Visibility(), 1);
    zone.SetPosition({});
    // Three frames fall inside the fade, so the value has to lie strictly between the ends. The
    // exact comparisons with 0 and 1 need a fade that stops at its limits.
    Step(3);
    EXPECT_GT(label.Visibility(), 0);
    EXPECT_LT(label.Visibility(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(label.Visibility(), 0);
    zone.SetPosition({20, 0, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(label.Visibility(), 1);
}

TEST_F(LabelsTest, OfTwoLabelsOnEachOtherTheHigherRankedOrElseTheNearerStays) {
    struct Case {
        const char* what;
        int farRank, nearRank;
        float farShown, nearShown;
    } cases[] = {
        {"same rank", 0, 0, 0, 1},
        {"the far one ranks higher", 1, 0, 1, 0},
    };
    for (const Case& test : cases) {
        WorldLabel& far = LabelAt({0.5f, 0, 2}, test.farRank);
        WorldLabel& near = LabelAt({0, 0, 0}, test.nearRank);
        // A third one lies only on the one that gives way, and so stays.
        WorldLabel& aside = LabelAt(test.farShown ? Vec3{-2.5f, 0, 0} : Vec3{3.5f, 0, 2});
        StepSeconds(0.5f);
        EXPECT_EQ(far.Visibility(), test.farShown) << test.what;
        EXPECT_EQ(near.Visibility(), test.nearShown) << test.what;
        EXPECT_EQ(aside.Visibility(), 1) << test.what;
        for (const WorldLabel* label : {&far, &near, &aside}) Destroy(label->GetObject());
        Step();
    }
}

TEST_F(LabelsTest, TheShownPartsOfAScreenBranchAreKeptClearAndFadedOnesAreNot) {
    WorldLabel& label = LabelAt({});
    Object& panel = Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Panel", "components": {"KeepClear": {}, "CanvasGroup": {}}, "children": [
          {"name": "Icon", "position": [0, 300], "components": {"Rect": {"size": [40, 40]}, "Image": {}}}]}]})");
    CanvasGroup& group = *panel.Find("Panel")->GetComponent<CanvasGroup>();
    StepSeconds(0.5f);
    EXPECT_EQ(label.Visibility(), 1);

    // The icon now covers 0 to 40 by -10 to 30 pixels from the middle of the screen, where the
    // label is. At 300 above it, the same branch did not disturb the label.
    panel.Find("Panel/Icon")->SetLocalPosition({20, 10, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(label.Visibility(), 0);

    // The icon is still in place, but a branch faded to nothing no longer keeps its room clear.
    group.alpha = 0;
    StepSeconds(0.5f);
    EXPECT_EQ(label.Visibility(), 1);
}

}  // namespace
}  // namespace engine
