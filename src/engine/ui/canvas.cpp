/*
 * Binds the fields of the canvas components, and keeps a canvas in the list that elements are
 * collected from between its EnableStep and its DisableStep.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/elements.h"

namespace engine {

void Canvas::Describe(Fields& fields) {
    BIND_FIELDS(fields, space, sortOrder, unitSize, facesCamera, isOnTop);
}

void Canvas::EnableStep() {
    AddCanvas(*this);
}

void Canvas::DisableStep() {
    RemoveCanvas(*this);
}

void CanvasGroup::Describe(Fields& fields) {
    BIND_FIELDS(fields, alpha, interactable, blocksTouches);
}

void Mask::Describe(Fields& fields) {
    BIND_FIELDS(fields, padding);
}

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Mask);

}  // namespace engine
