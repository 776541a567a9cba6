// Something to draw the game into: a window on the display or an unseen one, with its GL context and the renderer.
#pragma once

#include <memory>
#include <string>

#include "desktop/letterbox.h"

struct SDL_Window;

namespace desktop {

class Window {
public:
    // These give null when there is no display or no OpenGL ES 3.0; `problem` then says so.
    static std::unique_ptr<Window> OpenOnDisplay(std::string& problem);
    static std::unique_ptr<Window> OpenOffscreen(Letterbox size, std::string& problem);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Letterbox Size() const;
    // Pixels to one unit of the mouse's positions, which differ on a dense display.
    float PixelsPerPoint() const;

    // Draws the scene and the interface as they stand. Gives the number of draw calls.
    int Draw();
    void Present();
    // Writes what was last drawn as a PNG file.
    bool SavePicture(const std::string& path) const;

    engine::Renderer& GetRenderer() const { return *renderer_; }

private:
    Window() = default;
    static std::unique_ptr<Window> Open(Letterbox size, unsigned flags, std::string& problem);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace desktop
