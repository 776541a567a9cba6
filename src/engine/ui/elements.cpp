/*
 * Flattens the object trees of the live canvases into lists. Collect walks down a branch and hands
 * each active child a copy of its parent's element, so alpha, clip, greyness and sort order build
 * up on the way down without leaking to siblings. CollectElements starts it at the outermost
 * canvases of one space and sorts the outcome; CollectBranch starts it at a single shown object.
 */
#include "engine/ui/elements.h"

#include "engine/input/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/labels.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

constexpr Box kEverywhere{{-1e9f, -1e9f}, {1e9f, 1e9f}};

std::vector<Handle<Canvas>> liveCanvases;

template <class T>
const T* Enabled(const Object& object) {
    const T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// `element` comes with its own object and placement, and with all else as its parent left it.
void Collect(CanvasElement element, Purpose purpose, std::vector<CanvasElement>& elements) {
    const Object& object = *element.object;
    Placement& placement = element.placement;
    if (const auto* canvas = Enabled<Canvas>(object)) element.sortOrder = canvas->sortOrder;
    if (const auto* group = Enabled<CanvasGroup>(object)) {
        element.alpha *= Clamp01(group->alpha);
        element.isTouchable &= group->blocksTouches;
    }
    if (purpose == Purpose::Drawing && placement.canvas->space == Canvas::Space::World) {
        if (const auto* label = Enabled<WorldLabel>(object)) element.alpha *= label->Visibility();
    }
    // Only drawing drops what is fully faded; for touches the walk goes on, so an invisible branch
    // can still be hit.
    if (purpose == Purpose::Drawing && element.alpha <= 0) return;

    const auto* control = object.GetComponent<Control>();
    if (control && purpose == Purpose::Drawing) {
        const float scale = control->DrawnScale();
        // The offset keeps the centre in place: with a centre at 100 and a scale of 0.92 it is 8,
        // and 100 * 0.92 + 8 is 100 again.
        placement.transform =
            placement.transform * Transform2D{placement.box.Centre() * (1 - scale), {scale, 0}, {0, scale}};
        element.isGrey |= control->IsDrawnGrey();
    }
    element.treeOrder = int(elements.size());
    if (control || object.GetComponent<Graphic>()) elements.push_back(element);

    if (const auto* mask = Enabled<Mask>(object)) {
        // The clip narrows after the object's own element was added, so a mask cuts its
        // descendants but not itself.
        const Box window = placement.transform.Bounds(placement.box.Inset(mask->padding));
        if (!element.clip.Overlaps(window)) return;
        element.clip = element.clip.Intersection(window);
    }
    const auto* layout = Enabled<Layout>(object);
    // Slots are looked up by child index, and inactive children count too, so Arrange has to
    // return an entry for every child.
    const auto slots = layout ? layout->Arrange(placement.box) : std::vector<std::optional<Box>>();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (!object.Child(i).IsActive()) continue;
        CanvasElement child = element;
        child.object = &object.Child(i);
        child.placement = PlaceChild(placement, *child.object, layout ? slots[i] : std::nullopt);
        Collect(child, purpose, elements);
    }
}

}  // namespace

std::vector<CanvasElement> CollectElements(Canvas::Space space, Purpose purpose) {
    const Box clip = space == Canvas::Space::Screen ? Box{{}, Screen::Size()} : kEverywhere;
    std::vector<CanvasElement> elements;
    for (const Canvas* canvas : liveCanvases) {
        if (!canvas || canvas->space != space) continue;
        const Object* parent = canvas->GetObject().Parent();
        // A canvas inside another is reached by the walk from the outer one; starting here as well
        // would list its branch twice.
        if (parent && parent->GetComponentInParents<Canvas>(true)) continue;
        Collect({&canvas->GetObject(), PlaceCanvas(*canvas), clip}, purpose, elements);
    }
    // Tree orders are unique within the list, so no two keys are equal and an unstable sort will
    // do.
    std::ranges::sort(elements, {}, [](const CanvasElement& e) { return std::pair(e.sortOrder, e.treeOrder); });
    return elements;
}

std::vector<CanvasElement> CollectBranch(const Object& root, Purpose purpose) {
    const std::optional<Placement> placement = Place(root);
    if (!placement || !root.IsShown()) return {};
    float alpha = 1;
    // Starts at the parent, because Collect applies the root's own group; counting it here too
    // would fade it twice.
    for (const Object* above = root.Parent(); above; above = above->Parent()) {
        if (const auto* group = Enabled<CanvasGroup>(*above)) alpha *= Clamp01(group->alpha);
    }
    const Box clip = placement->canvas->space == Canvas::Space::Screen ? Box{{}, Screen::Size()} : kEverywhere;
    CanvasElement element{const_cast<Object*>(&root), *placement, clip, alpha};
    std::vector<CanvasElement> elements;
    Collect(element, purpose, elements);
    return elements;
}

void AddCanvas(Canvas& canvas) {
    liveCanvases.push_back(&canvas);
}

void RemoveCanvas(Canvas& canvas) {
    // Also sweeps out handles that have gone empty.
    std::erase_if(liveCanvases, [&](const Canvas* live) { return !live || live == &canvas; });
}

}  // namespace engine
