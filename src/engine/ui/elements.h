// The shown graphics and controls of the canvases as one flat list, from the back to the front: what drawing, touching
// and listing all walk. It holds raw pointers, and so is good only until game code runs.
#pragma once

#include "engine/ui/placement.h"

namespace engine {

struct CanvasElement {
    Object* object = nullptr;
    Placement placement;
    // What the screen and the masks leave visible, where the placement's transform leads.
    Box clip;
    float alpha = 1;
    int sortOrder = 0, treeOrder = 0;
    bool isGrey = false;
    bool isTouchable = true;
};

// Touches go by where things are; drawing also shows the squash of a pressed button.
enum class Purpose { Touching, Drawing };

std::vector<CanvasElement> CollectElements(Canvas::Space space, Purpose purpose);
// The same for one branch, placed as its canvas places it; nothing when it is hidden or on no canvas. Groups above it
// fade it, but masks above it do not cut it.
std::vector<CanvasElement> CollectBranch(const Object& root, Purpose purpose);

void AddCanvas(Canvas& canvas);
void RemoveCanvas(Canvas& canvas);

}  // namespace engine
