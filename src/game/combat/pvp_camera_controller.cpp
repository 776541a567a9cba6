#include "game/combat/camera_controller.h"

namespace game {

// The arena's camera, which has an angle of its own for each zoom.
class PVPCameraController : public CameraController {
public:
    void Describe(Fields& fields) override {
        CameraController::Describe(fields);
        BIND_FIELDS(fields, zoomOutRotation_, zoomInRotation_);
    }

    void MoveTo(Vec3 position, float duration, Callback onComplete) override {
        tween::Rotate(GetObject(), ViewRotation(), duration);
        CameraController::MoveTo(position, duration, std::move(onComplete));
    }

protected:
    Vec3 ViewRotation() const override { return isZoomIn ? zoomInRotation_ : zoomOutRotation_; }

private:
    Vec3 zoomOutRotation_, zoomInRotation_;
};

REGISTER_COMPONENT(PVPCameraController);

}  // namespace game
