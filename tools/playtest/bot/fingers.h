// The bot's only way to act: a thumb on the joystick, and taps and swipes on the screen.
#pragma once

#include "tools/playtest/session.h"

namespace playtest {

class Fingers {
public:
    explicit Fingers(Session& session) : session_(session) {}

    // Steers along the shortest walk to a place. False, with the thumb lifted, when no way leads there.
    bool WalkTo(engine::Vec3 place);
    // Pushes the stick all the way toward a direction on the ground.
    void Steer(engine::Vec3 direction);
    void Rest();

    // Each lets a few frames pass when it acts. False when there is nothing there that a finger could use.
    bool Tap(const engine::Component* control);
    bool Tap(std::string_view name);
    void TapAt(engine::Vec2 place);
    // Drags the list around an object until it is in sight.
    void ScrollTo(const engine::Object& object);
    // A finger slides `way` from `from` and rests there a moment before it lifts.
    void Swipe(engine::Vec2 from, engine::Vec2 way);

    // The host plays ads to their end, so what an ad buys is worth asking for.
    bool WatchesAds() const;
    void Wait(int frames) { session_.Step(frames); }

private:
    Session& session_;
    bool isThumbDown_ = false;
};

// The corners of the player's shortest walk to the walkable point nearest to a place; empty when there is none.
std::vector<engine::Vec3> PlayersPathTo(engine::Vec3 place);

}  // namespace playtest
