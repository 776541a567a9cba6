/*
 * Opens an SDL window with an OpenGL ES 3.0 context and a renderer, draws the game into it and
 * reads the picture back. Both ways of opening set their hints, start SDL's video subsystem and
 * then share Open, which gives a complete window or null with the problem filled in. Draw leaves
 * its result in the back buffer until Present swaps it in.
 */
#include "desktop/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/input/screen.h"
#include "engine/render/gl.h"

namespace desktop {
namespace {

using namespace engine;

constexpr int kSmallestSide = 240;

// A 9:16 window that leaves room for its title bar.
Letterbox FitToDisplay() {
    constexpr int kTallest = 1280;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return {};
    // A usable area of 1920 by 1080 allows heights of 972, 3413 and 1280; the least gives a unit
    // of 60 and a window of 540 by 960. Dividing before multiplying keeps the shape at exactly
    // 9:16.
    const int unit = std::min({room.h * 9 / 10, room.w * 16 / 9, kTallest}) / 16;
    return {unit * 9, unit * 16};
}

// Without a display SDL falls back on a driver that shows nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also reads the environment variable, so a driver that somebody names there is
    // accepted, even one that shows nothing.
    const bool wasAskedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    return wasAskedFor || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

}  // namespace

std::unique_ptr<Window> Window::OpenOnDisplay(std::string& problem) {
    // Through GLX, a missing driver would end the program inside Xlib, before it could say what is wrong.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The order matters: SDL has no current driver to name until the subsystem has started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
        problem = "There is no display to open a window on";
        return nullptr;
    }
    std::unique_ptr<Window> window = Open(FitToDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, problem);
    if (window) {
        SDL_SetWindowMinimumSize(window->window_, kSmallestSide, kSmallestSide);
        SDL_GL_SetSwapInterval(1);
    }
    return window;
}

std::unique_ptr<Window> Window::OpenOffscreen(Letterbox size, std::string& problem) {
    // SDL reads this hint when the subsystem starts, and only the override priority beats a driver
    // named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would turn Ctrl+C into a quit event, which does nothing until somebody polls
    // for it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return Open(size, 0, problem);
    problem = std::string("Cannot draw off screen: ") + SDL_GetError();
    return nullptr;
}

std::unique_ptr<Window> Window::Open(Letterbox size, unsigned flags, std::string& problem) {
    // The attributes must be set before the window is made, since its pixel format is chosen by
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // The constructor is private, out of reach of make_unique. From here on the destructor clears
    // up after a failed step, whichever pointers are still null.
    std::unique_ptr<Window> made(new Window);
    made->window_ = SDL_CreateWindow("Brandelor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                     size.height, SDL_WINDOW_OPENGL | flags);
    if (made->window_) made->context_ = SDL_GL_CreateContext(made->window_);
    if (!made->context_) {
        problem = std::string("OpenGL ES 3.0 is needed, but is not available: ") + SDL_GetError();
        return nullptr;
    }
    made->renderer_ = std::make_unique<Renderer>();
    return made;
}

Window::~Window() {
    // The renderer goes first, while there is still a context for its GL calls.
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // SDL counts the starts of a subsystem, so this undoes just the one made when opening.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Letterbox Window::Size() const {
    Letterbox size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

float Window::PixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(window_, &points, nullptr);
    // A window 540 points wide with 1080 pixels gives 2. The lower bound of 1 avoids a division by
    // zero.
    return float(Size().width) / float(std::max(points, 1));
}

int Window::Draw() {
    const Letterbox size = Size();
    const Viewport area = size.GameArea();
    Screen::SetSize(area.width, area.height);
    // Only a game area smaller than the window leaves bars, which would otherwise keep old pixels.
    if (area != Viewport{0, 0, size.width, size.height}) {
        glClearColor(0.05f, 0.03f, 0.11f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The counter runs on from frame to frame, so the difference is what this drawing took.
    const int callsBefore = gl::drawCalls;
    renderer_->Draw(area);
    return gl::drawCalls - callsBefore;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

bool Window::SavePicture(const std::string& path) const {
    const auto [width, height] = Size();
    std::vector<uint8_t> pixels = Renderer::ReadPixels({0, 0, width, height});
    // The surface borrows the pixels instead of copying them, so the vector has to outlive it.
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool isSaved = picture && IMG_SavePNG(picture, path.c_str()) == 0;
    // SDL accepts null here, so a surface that could not be made needs no branch of its own.
    SDL_FreeSurface(picture);
    return isSaved;
}

}  // namespace desktop
