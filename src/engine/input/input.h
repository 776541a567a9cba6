// Fingers and typed text. The window or the playtest tool feeds them in at any time; the game sees them from the start
// of the next frame. A finger changes phase at most once a frame, so even the shortest tap is seen to begin and to end.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    // In screen pixels; `delta` is the way since the last frame.
    Vec2 position;
    Vec2 delta;
};

class Input {
public:
    // In typed text, these stand for the two editing keys.
    static constexpr char kBackspace = '\b', kEnter = '\n';

    // This frame's fingers, oldest first, including those on a control and those that have just been lifted.
    static std::span<const Touch> Touches();
    static int TouchCount() { return int(Touches().size()); }
    // What was typed since the last frame, in UTF-8.
    static std::string_view TypedText();

    static void Press(int id, Vec2 position);
    static void Drag(int id, Vec2 position);
    static void Lift(int id);
    static void LiftAll();
    static void Type(std::string_view text);

    // For the frame function.
    static void BeginFrame();
    // Forgets every finger at once.
    static void Reset();
};

}  // namespace engine
