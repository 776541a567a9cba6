/*
 * Drives an application until it stops or its time runs out. Each turn of Run passes SDL's events
 * to Input, asks the pacer how many frames are due, runs them and draws at most once. Positions of
 * the mouse and of fingers are first brought to window pixels and then through the letterbox to
 * the screen. While the window is minimised the application is suspended and the loop sleeps until
 * an event comes.
 */
#include "desktop/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "desktop/frame_pacer.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/input_field.h"

namespace desktop {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// Real fingers have ids from 0 up.
constexpr int kMouseFinger = -1;
// Apart from the mouse's id and those of real fingers, so that letting go of F12 lifts no other
// touch.
constexpr int kRestingFingers[] = {-2, -3, -4, -5};
// Off the screen, where they press nothing.
constexpr Vec2 kRestingPlace{-1000, -1000};

// An input method's window appears only while there is a field to type into.
void FollowTextFocus() {
    const bool isWanted = InputField::Focused() != nullptr;
    // This runs after every batch of frames, so SDL is called only when the answer has changed.
    if (isWanted != bool(SDL_IsTextInputActive())) (isWanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace

WindowLoop::WindowLoop(Application& application, Window& window) : application_(application), window_(window) {
    // Otherwise SDL would report a touch as a mouse click too, and one tap would press with two
    // fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    FitScreenToWindow();
}

void WindowLoop::Run(double seconds) {
    const double end = Time::PreciseUnscaledNow() + seconds;
    FramePacer pacer;
    Clock::time_point last = Clock::now();
    while (application_.IsRunning() && Time::PreciseUnscaledNow() < end) {
        SDL_Event event;
        if (isMinimised_) {
            if (SDL_WaitEvent(&event)) Handle(event);
            // Time spent minimised must not count as frames owed once the window is back.
            last = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) Handle(event);

        const Clock::time_point now = Clock::now();
        // Storing now in last at the same moment means that turns without a frame lose no time.
        const int frames = pacer.FramesDue(Duration(now - std::exchange(last, now)).count());
        if (frames == 0) {
            std::this_thread::sleep_for(Duration(pacer.SecondsToNextFrame()));
            continue;
        }
        // When drawing is slow, several frames of the game run for one picture, so game time keeps
        // up.
        for (int i = 0; i < frames; ++i) application_.RunFrame();
        if (!application_.IsRunning()) break;
        FollowTextFocus();
        if (!application_.IsWorthDrawing()) continue;
        // Nothing in this loop sets it back, so one slow spell is enough to change the smoothing.
        if (pacer.IsFallingBehind()) window_.GetRenderer().smoothing = Smoothing::EdgeFilter;
        window_.Draw();
        window_.Present();
    }
    // Reached when the time is up and also when the game has ended by itself, so Quit may come a
    // second time.
    application_.Quit();
}

void WindowLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return application_.Quit();
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::Press(kMouseFinger, MouseAt(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            // Moving without the left button held is no touch and is ignored.
            if (event.motion.state & SDL_BUTTON_LMASK)
                Input::Drag(kMouseFinger, MouseAt(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Lift(kMouseFinger);
            return;
        case SDL_FINGERDOWN:
            return Input::Press(int(event.tfinger.fingerId), FingerAt(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERMOTION:
            return Input::Drag(int(event.tfinger.fingerId), FingerAt(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERUP: return Input::Lift(int(event.tfinger.fingerId));
        case SDL_TEXTINPUT: return Input::Type(event.text.text);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0);
        default: return;
    }
}

void WindowLoop::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FitScreenToWindow();
        // The release may go to another window, which would leave a finger pressed.
        case SDL_WINDOWEVENT_FOCUS_LOST: return Input::LiftAll();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetMinimised(false);
        default: return;
    }
}

void WindowLoop::HandleKey(int key, bool isDown, bool isRepeat) {
    // A held key repeats. For F12 that would press the resting fingers again, but for backspace
    // below it is wanted, to go on deleting.
    if (key == SDLK_F12 && !isRepeat) {
        for (const int finger : kRestingFingers) isDown ? Input::Press(finger, kRestingPlace) : Input::Lift(finger);
    }
    if (!isDown) return;
    // SDL's text events do not carry these keys, so each is typed as a view of one control
    // character.
    if (key == SDLK_BACKSPACE) Input::Type({&Input::kBackspace, 1});
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::Type({&Input::kEnter, 1});
}

void WindowLoop::SetMinimised(bool isMinimised) {
    // Several window events can report the same change, and the application hears of it once.
    if (std::exchange(isMinimised_, isMinimised) != isMinimised) application_.SetSuspended(isMinimised);
}

void WindowLoop::FitScreenToWindow() {
    const Viewport area = window_.Size().GameArea();
    Screen::SetSize(area.width, area.height);
}

Vec2 WindowLoop::MouseAt(int x, int y) const {
    // SDL gives the mouse in points: at 2 pixels a point, (100, 50) is the pixel (200, 100).
    return window_.Size().ToScreen(Vec2{float(x), float(y)} * window_.PixelsPerPoint());
}

Vec2 WindowLoop::FingerAt(float shareX, float shareY) const {
    const Letterbox size = window_.Size();
    // SDL gives fingers as shares of the window, so 0.5 across 1080 pixels is 540.
    return size.ToScreen({shareX * float(size.width), shareY * float(size.height)});
}

}  // namespace desktop
