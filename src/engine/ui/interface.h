// The interface as a whole, for the frame function, the window and the playtest tool. Only drawing needs GL.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/rect.h"

namespace engine {

class Painter;

// Hands this frame's touches to the controls.
void DispatchTouches();

// The topmost control or touch-blocking graphic at a screen pixel, if any.
Object* TouchTargetAt(Vec2 screenPosition);
// Shown, not faded out by a group, and with the centre of its box on the screen and inside its masks.
bool IsOnScreen(const Object& object);

struct ShownElement {
    Handle<Object> object;
    Box screenBox;
    // For a text: what it reads.
    std::string text;
    bool isControl = false;
    // For a control: it is usable, and a touch at its centre would reach it.
    bool isUsable = false;
};

// The controls and texts that are on the screen, from the back to the front.
std::vector<ShownElement> ListShownElements();

// Draws the canvases in the world into the scene's pass, whose depth it tests but does not write.
void DrawWorldCanvases(Painter& painter);
// Paints the screen's canvases into `painter`, which `DrawInterface` then draws over the bound framebuffer's viewport.
void PaintInterface(Painter& painter);
void DrawInterface(Painter& painter);

}  // namespace engine
