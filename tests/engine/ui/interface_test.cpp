/*
 * Drives the engine's widgets as a player would: scenes are spawned from JSON under one canvas,
 * fake touches and typing go into Input, and Step moves frames on before places, sizes or values
 * are checked. Show comes first, because the lookups by path go through the canvas it stores. The
 * touch helpers use finger 0, and clicks counts what CountClicks has subscribed to. The last tests
 * need no scene and check line breaking, tags and damaged UTF-8 through Lines.
 */
#include "engine/ui/interface.h"

#include "engine/ui/typesetting.h"
#include "engine/ui/utf8.h"
#include "engine/ui/widgets.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The 0.6 allows for half a pixel of rounding on one axis; half a pixel on both is a distance of
// about 0.71 and fails.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return Distance(arg, Vec2{float(x), float(y)}) < 0.6f;
}

class InterfaceTest : public SceneTest, public Entity {
protected:
    // One pixel is one unit.
    InterfaceTest() { Screen::SetSize(1080, 1920); }

    void Show(const std::string& children) {
        canvas = &Spawn(R"({"components": {"Canvas": {}}, "children": [)" + children + "]}");
    }
    // The path must exist, since the result of Find is dereferenced unchecked. It is looked up
    // afresh at every call.
    Object& Named(std::string_view path) const { return *canvas->Find(path); }
    template <class T>
    T& The(std::string_view path) const {
        return *Named(path).GetComponent<T>();
    }
    void Press(std::string_view path) const {
        Input::Press(0, ScreenCentre(Named(path)));
        Step();
    }
    // Two frames, because a touch shows one phase a frame: after a Drag and a Lift in the same
    // frame, the first step shows Moved and the second Ended.
    static void Lift() {
        Input::Lift(0);
        Step(2);
    }
    void Tap(std::string_view path) const {
        Press(path);
        Lift();
    }
    void CountClicks(std::string_view path) {
        The<Button>(path).OnClick.Subscribe(this, [this] { ++clicks; });
    }

    Handle<Object> canvas;
    int clicks = 0;
};

// Input queues what happens between frames and hands out one phase a frame. The second press of
// finger 7 waits until the first touch has ended, so the count stays at 1 throughout, and the
// fifth frame, with nothing left in the queue, reports Stationary.
TEST_F(InterfaceTest, ATapWithinOneFrameIsSeenToBeginMoveAndEnd) {
    Input::Press(7, {10, 10});
    Input::Drag(7, {30, 10});
    Input::Lift(7);
    Input::Press(7, {50, 50});
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        phases.push_back(Input::Touches()[0].phase);
    }
    using enum TouchPhase;
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Ended, Began, Stationary));
}

TEST_F(InterfaceTest, AnchorsFollowTheShapeOfTheScreen) {
    Show(
        R"({"name": "Corner", "position": [-100, -50], "components": {"Rect": {"anchor": "top-right", "size": [80, 40]}}},
            {"name": "Strip", "components": {"Rect": {"anchor": "stretch-bottom", "pivot": "bottom", "size": [0, 100],
                                                      "margin": [10, 0, 30, 0]}}})");
    // The offset counts from the top right corner with y pointing up: 1080 - 100 and 1920 - 50.
    EXPECT_THAT(ScreenCentre(Named("Corner")), IsAt(980, 1870));
    EXPECT_THAT(ScreenBox(Named("Strip")).min, IsAt(10, 0));

    Screen::SetSize(540, 1200);
    EXPECT_THAT(ScreenCentre(Named("Corner")), IsAt(490, 1175));
    // The canvas scales by the smaller of the two ratios to 1080 by 1920. Here 960 / 1920 = 0.5
    // beats 720 / 1080, so the offset of -100, -50 shrinks to -50, -25. The canvas is then 720 /
    // 0.5 = 1440 units wide, and the strip's margins of 10 and 30 leave 1400.
    Screen::SetSize(720, 960);
    EXPECT_THAT(ScreenCentre(Named("Corner")), IsAt(670, 935));
    EXPECT_THAT(BoxSize(Named("Strip")), IsAt(1400, 100));
}

TEST_F(InterfaceTest, PlacesOnTheScreenSurviveTurnedAndScaledParents) {
    Show(R"({"name": "Turned", "position": [100, 0], "rotation": [0, 0, 90], "scale": 2, "children": [
              {"name": "Icon", "components": {"Rect": {"anchor": "left", "size": [50, 50]}}}]})");
    SetScreenPosition(Named("Icon"), {200, 300});
    EXPECT_THAT(ScreenPosition(Named("Icon")), IsAt(200, 300));
    // The move to another parent must keep the size on the screen as well as the place: 50 units
    // under a scale of 2 are 100 pixels, so the box reaches 50 beyond its centre at 200, 300.
    SetParentOnScreen(Named("Icon"), *canvas);
    EXPECT_THAT(ScreenBox(Named("Icon")).max, IsAt(250, 350));
}

TEST_F(InterfaceTest, ALabelOnATurningWheelNeverReadsUpsideDownToTheCamera) {
    const Object& camera = Spawn(R"({"rotation": [22.5, 0, 0], "components": {"Camera": {}}})");
    Object& wheel = Spawn(R"({"position": [0, 7, 20], "children": [{"name": "Face", "position": [0, 3, 0],
        "components": {"Canvas": {"space": "World"}}, "children": [{"name": "Label", "components": {
            "Rect": {"size": [200, 80]}, "Text": {"text": "680"}, "Upright": {}}}]}]})");
    const Object& label = *wheel.Find("Face/Label");
    // 80, 100, 260 and 280 lie just beside the quarter turns where the label flips, and 1900 is
    // five whole turns and 100 degrees. With the camera tilted by 22.5 degrees the tightest value
    // is cos 80 * cos 22.5, about 0.16, hence the bound of 0.15 below.
    for (const float degrees : {0.f, 80.f, 100.f, 180.f, 260.f, 280.f, 1900.f}) {
        wheel.SetRotation(Quat::Euler(0, 0, degrees));
        Step();
        const bool isTurnedOver = Dot(wheel.Up(), camera.Up()) < 0;
        EXPECT_GT(Dot(label.Up(), camera.Up()), 0.15f) << degrees;
        EXPECT_EQ(Dot(label.Up(), wheel.Up()) < 0, isTurnedOver) << degrees;
    }
}

TEST_F(InterfaceTest, LayoutsFitTheirContentAndCloseUpAtOnce) {
    Show(
        R"({"name": "Row", "components": {"Rect": {}, "Layout": {"direction": "Row", "spacing": 10, "padding": 5}}, "children": [
              {"name": "A", "components": {"Rect": {"size": [100, 40]}}},
              {"name": "B", "components": {"Rect": {"size": [60, 80]}}}]},
            {"name": "Grid", "components": {"Rect": {}, "Layout": {"direction": "Grid", "columns": 2}}, "children": [
              {"extends": "UI/Icon"}, {"extends": "UI/Icon"}, {"name": "Third", "extends": "UI/Icon"}]})");
    // Width is 5 + 100 + 10 + 60 + 5 = 180 and height is the tallest child plus padding, 80 + 10.
    // Centred on 540 the row starts at 450, which puts the middle of B at 450 + 5 + 100 + 10 + 30
    // = 595.
    EXPECT_THAT(BoxSize(Named("Row")), IsAt(180, 90));
    EXPECT_THAT(ScreenCentre(Named("B")), IsAt(595, 960));
    // No Step follows, so the layout has to be up to date as soon as it is asked. B alone is
    // centred again, without the spacing.
    Named("A").SetActive(false);
    EXPECT_THAT(ScreenCentre(Named("B")), IsAt(540, 960));
    EXPECT_THAT(ScreenCentre(Named("Third")), IsAt(540 - 48, 960 - 48));
}

// Guards against rounding: a box measured from the text itself must not come out a hair too small
// and shrink it. At half the width the size must halve to within a twentieth, so 110 becomes 55
// give or take 5.5.
TEST_F(InterfaceTest, ATextKeepsItsSizeInABoxOfItsOwnSizeAndShrinksInASmallerOne) {
    Show(R"({"name": "Digit", "components": {"Rect": {}, "Text": {"text": "8", "fontSize": 110}}},
            {"name": "Mark", "components": {"Rect": {}, "Text": {"text": "!", "fontSize": 36}}},
            {"name": "Word", "components": {"Rect": {}, "Text": {"text": "复活 OK", "fontSize": 44}}})");
    for (const char* name : {"Digit", "Mark", "Word"}) {
        const Text& text = The<Text>(name);
        const Vec2 own = BoxSize(Named(name));
        EXPECT_FLOAT_EQ(text.FontSizeIn(own), text.fontSize) << name;
        EXPECT_NEAR(text.FontSizeIn({own.x / 2, own.y}), text.fontSize / 2, text.fontSize / 20) << name;
    }
}

TEST_F(InterfaceTest, AButtonAnswersOnlyWhileItIsUsableAndInFront) {
    Show(R"({"name": "Group", "components": {"CanvasGroup": {}}, "children": [{"name": "Go", "extends": "UI/Button"}]},
            {"name": "Cover", "extends": "UI/Dimmer", "active": false})");
    CountClicks("Go");
    const std::function<void(bool)> obstacles[] = {
        [&](bool isIn) { The<Button>("Go").interactable = !isIn; },
        [&](bool isIn) { The<Button>("Go").SetEnabled(!isIn); },
        [&](bool isIn) { The<CanvasGroup>("Group").interactable = !isIn; },
        [&](bool isIn) { The<CanvasGroup>("Group").blocksTouches = !isIn; },
        [&](bool isIn) { Named("Cover").SetActive(isIn); },
    };
    // The second tap of each round shows that lifting the obstacle is enough to make the button
    // work again, and that the blocked tap is not delivered late.
    for (const auto& setObstacle : obstacles) {
        clicks = 0;
        setObstacle(true);
        Tap("Go");
        EXPECT_EQ(clicks, 0);
        setObstacle(false);
        Tap("Go");
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(InterfaceTest, APressSurvivesABlinkButNotSlidingOffOrHiding) {
    Show(R"({"name": "Go", "extends": "UI/Button"})");
    CountClicks("Go");
    int ups = 0;
    The<Button>("Go").OnPointerUp.Subscribe(this, [&] { ++ups; });

    Press("Go");
    // Off and on again with no frame between them, so the press is still held when the finger
    // lifts.
    Named("Go").SetActive(false);
    Named("Go").SetActive(true);
    Lift();
    EXPECT_EQ(clicks, 1);

    Press("Go");
    Input::Drag(0, {0, 0});
    Lift();
    Press("Go");
    Named("Go").SetActive(false);
    Lift();
    EXPECT_EQ(clicks, 1);
    // Each of the three presses ends in one pointer-up, also the two that slid off or were hidden
    // and gave no click.
    EXPECT_EQ(ups, 3);
}

TEST_F(InterfaceTest, AListTakesTheDragFromItsButtonCoastsAndStopsAtItsEnd) {
    Show(R"({"name": "List", "extends": "UI/ScrollView", "overrides": {"Content": {"children": [
              {"name": "First", "extends": "UI/Button"}, {"components": {"Rect": {"size": [10, 1200]}}},
              {"name": "Last", "extends": "UI/Button"}]}}})");
    CountClicks("First");
    CountClicks("Last");
    // The spacer of 1200 pushes Last out of view, so this tap must miss; the count of 0 further
    // down covers it too.
    Tap("Last");
    EXPECT_FALSE(IsOnScreen(Named("Last")));

    Press("First");
    for (int frame = 0; frame < 5; ++frame) {
        // Five frames of 50 pixels upwards turn the press on First into a drag of the list, which
        // takes the click away from the button.
        Input::Drag(0, Input::Touches()[0].position + Vec2{0, 50});
        Step();
    }
    Lift();
    EXPECT_EQ(clicks, 0);
    StepSeconds(3);
    // After coasting, the bottom of the content rests on the bottom of the list, with no gap and
    // no overshoot left.
    EXPECT_NEAR(ScreenBox(Named("Content")).min.y, ScreenBox(Named("List")).min.y, 0.1);
    Tap("Last");
    EXPECT_EQ(clicks, 1);

    The<ScrollView>("List").ScrollTo(Named("First"));
    EXPECT_NEAR(The<ScrollView>("List").Progress(), 0, 0.001);
}

TEST_F(InterfaceTest, SlidersTogglesAndFieldsTakeTheirValues) {
    Show(
        R"({"name": "Slider", "extends": "UI/Slider", "position": [0, 300], "components": {"Slider": {"maxValue": 10}}},
            {"name": "Toggle", "extends": "UI/Toggle"},
            {"name": "Field", "extends": "UI/InputField", "position": [0, -300], "components": {"InputField": {"characterLimit": 3}}})");
    Tap("Slider");
    EXPECT_FLOAT_EQ(The<Slider>("Slider").Value(), 5);

    Tap("Field");
    // The backspace takes 者 away, 士 and a fill the limit of 3, and b and c are dropped.
    Input::Type("勇者\b士abc");
    Step();
    Tap("Toggle");
    // The tap on the toggle has taken the focus from the field, so this backspace must not reach
    // its text.
    Input::Type("\b");
    Step();
    EXPECT_EQ(The<InputField>("Field").Value(), "勇士a");
    EXPECT_TRUE(Named("Toggle/On").IsShown());
}

TEST_F(InterfaceTest, AClosedSideMenuIsOutOfSightOnEveryShapeAndOpensInAPause) {
    Show(R"({"name": "Menu", "extends": "UI/Panel", "components": {"SideMenu": {"side": "Bottom"}}})");
    // The shape changes after the menu was closed, so its hidden place has to follow the new size.
    // With time scaled to 0, the opening must run on unscaled time to reach the middle within half
    // a second.
    Screen::SetSize(540, 1200);
    Time::SetScale(0);
    Step();
    EXPECT_LT(ScreenBox(Named("Menu")).max.y, 0);
    The<SideMenu>("Menu").Open();
    StepSeconds(0.5f);
    EXPECT_THAT(ScreenCentre(Named("Menu")), IsAt(270, 600));
}

std::vector<std::string> Lines(std::string_view text, float width, bool readsTags = true) {
    std::vector<Letter> letters = ReadLetters(text, readsTags);
    // BreakLines also writes the line number into each letter, so it has to run before the loop
    // that sorts letters by line.
    std::vector<std::string> lines(BreakLines(letters, width).size());
    for (const Letter& letter : letters) lines[letter.line] += EncodeUtf8({&letter.character, 1});
    return lines;
}

TEST_F(InterfaceTest, LinesBreakByTheRulesOfTheirScript) {
    // Four characters would fit, but a comma may not start a line and takes 四 down with it.
    // Likewise an opening bracket may not end a line, and a number is not split.
    EXPECT_THAT(Lines("一二三四，五", 4), ElementsAre("一二三", "四，五"));
    EXPECT_THAT(Lines("一二三（四）", 4), ElementsAre("一二三", "（四）"));
    EXPECT_THAT(Lines("一二三12345", 4), ElementsAre("一二三", "12345"));
    // A line break stays on the line that it ends, so an empty line is a lone break. A width below
    // one character still takes one character a line.
    EXPECT_THAT(Lines("一\n\n二", 4), ElementsAre("一\n", "\n", "二"));
    EXPECT_THAT(Lines("一二", 0.1f), ElementsAre("一", "二"));
}

TEST_F(InterfaceTest, OnlyWellFormedTagsAreReadAndBrokenBytesAreReplaced) {
    EXPECT_THAT(Lines("<color=#ff0000>红</color>", 99), ElementsAre("红"));
    EXPECT_THAT(Lines("<color=#ff0000>红", 99, false), ElementsAre("<color=#ff0000>红"));
    // Tags cut short, and a closing tag with nothing open, stay in the text letter for letter.
    EXPECT_THAT(Lines("<color=#ff00</color><color=#", 99), ElementsAre("<color=#ff00</color><color=#"));
    // The cut-off three-byte sequence becomes one replacement character, not one for each byte.
    EXPECT_THAT(Lines("a\xe4\xb8", 99), ElementsAre("a\uFFFD"));
    EXPECT_EQ(MissingGlyphs("剑😀"), "😀");
}

}  // namespace
}  // namespace engine
