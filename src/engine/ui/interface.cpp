/*
 * Finds which elements a touch or a query reaches, and hands the canvases to a `Painter`.
 * Touching, listing and painting start from a fresh list by `CollectElements`, whereas
 * `IsOnScreen` climbs one object's parents. Drawing takes two steps, painting and flushing:
 * `DrawWorldCanvases` does both, but `PaintInterface` leaves its triangles in the painter until
 * `DrawInterface`, so nothing may flush that painter in between.
 */
#include "engine/ui/interface.h"

#include <ranges>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/ui/control.h"
#include "engine/ui/labels.h"
#include "engine/ui/painter.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kFaintestShown = 0.05f;

// An object without a `Control` must carry a `Graphic`. Padding widens a control's box through a
// negative inset: with 10, a box 100 wide catches over 120 of its own units. An element whose
// transform cannot be undone, as at a scale of 0, catches nothing.
bool Catches(const CanvasElement& element, Vec2 point) {
    if (!element.isTouchable || !element.clip.Contains(point)) return false;
    const auto* control = element.object->GetComponent<Control>();
    const auto* graphic = element.object->GetComponent<Graphic>();
    if (!control && !(graphic->IsEnabled() && graphic->blocksTouches)) return false;
    const float padding = control ? -control->touchPadding : 0;
    const std::optional<Vec2> local = element.placement.transform.Undo(point);
    return local && element.placement.box.Inset({padding, padding, padding, padding}).Contains(*local);
}

Object* TargetAmong(const std::vector<CanvasElement>& elements, Vec2 point) {
    // The list runs from back to front, so the search starts at its end.
    for (const CanvasElement& element : elements | std::views::reverse) {
        if (Catches(element, point)) return element.object;
    }
    return nullptr;
}

bool IsCentreVisible(const Placement& placement, const Box& clip) {
    const Vec2 centre = placement.transform(placement.box.Centre());
    // Only whether `Undo` succeeds matters here; the point it gives is dropped.
    return clip.Contains(centre) && placement.transform.Undo(centre);
}

// How large one unit of a canvas in the world appears; 0 when the canvas is behind the camera or far out of view.
float PixelsPerUnit(const Pose& canvas, const Camera& camera) {
    const Vec3 centre = camera.WorldToScreenPoint(canvas.position);
    const Box surroundings{-Screen::Size() / 2, Screen::Size() * 1.5f};
    if (centre.z <= 0 || !surroundings.Contains(centre.XY())) return 0;
    // Steps along the camera's right rather than the canvas's, so that a canvas seen edge-on still
    // gets its full scale.
    const Vec3 step = camera.Rotation() * Vec3::Right() * std::abs(canvas.scale.x);
    return Distance(camera.WorldToScreenPoint(canvas.position + step).XY(), centre.XY());
}

}  // namespace

Object* TouchTargetAt(Vec2 screenPosition) {
    return TargetAmong(CollectElements(Canvas::Space::Screen, Purpose::Touching), screenPosition);
}

bool IsOnScreen(const Object& object) {
    if (!object.IsShown()) return false;
    Box clip{{}, Screen::Size()};
    float alpha = 1;
    // Opacity multiplies on the way up: two groups at 0.2 give 0.04, which counts as hidden.
    for (const Object* above = &object; above; above = above->Parent()) {
        if (const auto* group = above->GetComponent<CanvasGroup>(); group && group->IsEnabled()) alpha *= group->alpha;
        if (const auto* label = above->GetComponent<WorldLabel>(); label && label->IsEnabled())
            alpha *= label->Visibility();
        const auto* mask = above->GetComponent<Mask>();
        // A mask cuts what lies below it, so the object's own is left out.
        if (mask && mask->IsEnabled() && above != &object) clip = clip.Intersection(ScreenBox(*above));
    }
    const std::optional<Placement> placement = Place(object);
    const bool hasArea = !placement || placement->transform.Undo({});
    return hasArea && alpha >= kFaintestShown && clip.Contains(ScreenCentre(object));
}

std::vector<ShownElement> ListShownElements() {
    const std::vector<CanvasElement> elements = CollectElements(Canvas::Space::Screen, Purpose::Touching);
    std::vector<ShownElement> shown;
    for (const CanvasElement& element : elements) {
        if (element.alpha < kFaintestShown || !IsCentreVisible(element.placement, element.clip)) continue;
        const Box box = element.placement.transform.Bounds(element.placement.box);
        if (const auto* control = element.object->GetComponent<Control>()) {
            const Object* target = TargetAmong(elements, box.Centre());
            // The touch may land on a graphic below the control, so the target's parents are
            // searched too.
            const bool isReached = target && target->GetComponentInParents<Control>() == control;
            shown.push_back({element.object, box, {}, true, isReached && control->IsUsable()});
        }
        // An object with both a control and a text gets two entries, the control first.
        const auto* text = element.object->GetComponent<Text>();
        if (text && text->IsEnabled() && !text->text.empty() && text->Alpha() >= kFaintestShown) {
            shown.push_back({element.object, box, text->PlainText()});
        }
    }
    return shown;
}

void DrawWorldCanvases(Painter& painter) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    std::vector<CanvasElement> elements = CollectElements(Canvas::Space::World, Purpose::Drawing);
    std::ranges::sort(elements, {}, [&](const CanvasElement& element) {
        const float distance = DistanceSquared(element.placement.canvas->Position(), camera->Position());
        // The negated distance puts far canvases first, so nearer ones blend over them. The sort
        // is not stable; `treeOrder` keeps the elements of one canvas in sequence.
        return std::tuple(element.sortOrder, -distance, element.treeOrder);
    });

    glDepthMask(GL_FALSE);
    // Each pass needs its own flush, because `Flush` draws with the depth test as it stands. The
    // pass on top comes last and leaves the test off.
    for (const bool isOnTop : {false, true}) {
        for (const CanvasElement& element : elements) {
            if (element.placement.canvas->isOnTop != isOnTop) continue;
            const Pose pose = WorldPoseOf(*element.placement.canvas);
            // A scale of 0 makes the painter skip the element.
            painter.PaintInWorld(element, pose, PixelsPerUnit(pose, *camera));
        }
        (isOnTop ? glDisable : glEnable)(GL_DEPTH_TEST);
        painter.Flush(camera->ViewProjection().data());
    }
    glDepthMask(GL_TRUE);
}

void PaintInterface(Painter& painter) {
    for (const CanvasElement& element : CollectElements(Canvas::Space::Screen, Purpose::Drawing)) {
        painter.PaintOnScreen(element);
    }
}

void DrawInterface(Painter& painter) {
    // Maps pixels to clip space, column by column: on a screen 1000 wide, x = 0 becomes -1, 500
    // becomes 0 and 1000 becomes 1.
    const float toClip[16] = {2 / Screen::Width(), 0, 0, 0, 0, 2 / Screen::Height(), 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    glDisable(GL_DEPTH_TEST);
    painter.Flush(toClip);
}

}  // namespace engine
