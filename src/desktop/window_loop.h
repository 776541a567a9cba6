// Runs an application in a window: turns the mouse, fingers and keys into touches and text, paces the frames and draws.
// The mouse is one finger, and holding F12 rests four on the screen.
#pragma once

#include <limits>

#include "desktop/application.h"
#include "desktop/window.h"

union SDL_Event;

namespace desktop {

class WindowLoop {
public:
    WindowLoop(Application& application, Window& window);

    // Returns when the game has ended, or ends it after so many seconds of frames.
    void Run(double seconds = std::numeric_limits<double>::infinity());

private:
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void HandleKey(int key, bool isDown, bool isRepeat);
    void SetMinimised(bool isMinimised);
    void FitScreenToWindow();
    engine::Vec2 MouseAt(int x, int y) const;
    engine::Vec2 FingerAt(float shareX, float shareY) const;

    Application& application_;
    Window& window_;
    bool isMinimised_ = false;
};

}  // namespace desktop
