/*
 * Turns the bot's wishes into touches. The thumb stays down from one call to the next, with
 * isThumbDown_ remembering it, while taps and swipes begin and end within one call and lift the
 * thumb first. Walking keeps no route: the path is searched again on each call, and only its next
 * useful corner is steered toward.
 */
#include "tools/playtest/bot/fingers.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/navigation/nav_surface.h"
#include "engine/ui/widgets.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_joystick.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kThumb = 2000;
// As shares of the screen: a spot that no control of the level covers.
constexpr Vec2 kThumbSpot{0.5f, 0.3f};
constexpr float kFarthestOffMesh = 8;
constexpr float kCornerReached = 0.5f;
// A finger that rests a moment before it lifts leaves the list where it is.
constexpr int kSwipeFrames = 8, kSwipeRestFrames = 10;

}  // namespace

std::vector<Vec3> PlayersPathTo(Vec3 place) {
    const std::optional<Vec3> goal = SampleNavMesh(place.Flat(), kFarthestOffMesh);
    return goal ? FindNavPath(Player::Instance->Position(), *goal) : std::vector<Vec3>();
}

// Corners closer than half a unit are skipped, or he would be steered at his own feet. From (0, 0)
// with corners (0, 0), (0.3, 0) and (4, 3), he heads for the last. False therefore also means that
// he has arrived.
bool Fingers::WalkTo(Vec3 place) {
    const Vec3 here = Player::Instance->Position();
    for (const Vec3 corner : PlayersPathTo(place)) {
        const Vec3 way = (corner - here).Flat();
        if (way.Length() < kCornerReached) continue;
        Steer(way);
        return true;
    }
    Rest();
    return false;
}

void Fingers::Steer(Vec3 direction) {
    const PlayerJoystick& stick = *Player::Instance->playerJoystick;
    // A stick that was frozen has forgotten its origin, so the thumb starts afresh.
    if (!stick.isActive || (isThumbDown_ && !stick.isTouchBegan)) return Rest();
    const Vec2 origin = Screen::Size() * kThumbSpot;
    // The first call only puts the thumb down at the origin; the push follows with the next call.
    if (!std::exchange(isThumbDown_, true)) return Input::Press(kThumb, origin);
    // Only the direction counts, not its length: (3, 4) with a radius of 100 drags the thumb by
    // (60, 80).
    Input::Drag(kThumb, origin + Vec2{direction.x, direction.z}.Normalized() * stick.ScreenRadius());
}

void Fingers::Rest() {
    if (std::exchange(isThumbDown_, false)) Input::Lift(kThumb);
}

bool Fingers::Tap(const Component* control) {
    if (!control || !IsInSight(control->GetObject()) || !IsReachable(control->GetObject())) return false;
    // Something without a Control is tapped all the same; only a Control that is present can
    // refuse.
    const auto* button = control->GetComponent<Control>();
    if (button && !button->IsUsable()) return false;
    TapAt(ScreenCentre(control->GetObject()));
    return true;
}

bool Fingers::Tap(std::string_view name) {
    return std::ranges::any_of(FindShown(name),
                               [this](const Object* object) { return Tap(object->GetComponent<Control>()); });
}

void Fingers::TapAt(Vec2 place) {
    Rest();
    // A step between lifting the thumb and tapping gives the game frames in which to see the lift.
    session_.Step();
    session_.Tap(place);
}

void Fingers::ScrollTo(const Object& object) {
    const auto* list = object.GetComponentInParents<ScrollView>();
    if (!list) return;
    const Box view = ScreenBox(list->GetObject());
    const Vec2 from = view.Centre();
    // The finger moves by the row's distance from the middle of the list, at most half the list's
    // height. In a list 800 high, a row 300 below the middle gives a swipe of 300 upward, and one
    // 900 below gives 400.
    Swipe(from, Vec2{0, from.y - ScreenCentre(object).y}.ClampedTo(view.Size().y / 2));
}

void Fingers::Swipe(Vec2 from, Vec2 way) {
    Rest();
    Input::Press(Session::kTapFinger, from);
    for (int i = 1; i <= kSwipeFrames; ++i) {
        session_.Step();
        Input::Drag(Session::kTapFinger, from + way * (float(i) / kSwipeFrames));
    }
    session_.Step(kSwipeRestFrames);
    Input::Lift(Session::kTapFinger);
}

bool Fingers::WatchesAds() const {
    return session_.App().GetHost().adEnding == desktop::DesktopHost::AdEnding::Watch;
}

}  // namespace playtest
