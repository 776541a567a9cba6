// The level's camera: follows the player from a fixed angle, nearer in the dungeon than in town, and can be sent to a
// place and back. One for each playing scene.
#pragma once

#include "game/prelude.h"

namespace game {

class CameraController : public Component {
public:
    // After the player has moved.
    static constexpr int kStepOrder = 100;
    static inline Handle<CameraController> Instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void LateStep() override;

    virtual void Follow();
    // Both stop following until something turns it on again. The first also takes the viewpoint's rotation.
    void MoveTo(const Object& viewpoint, Callback onComplete = {});
    virtual void MoveTo(Vec3 position, float duration, Callback onComplete = {});
    // Glides back and follows again. A call without a callback keeps that of a glide still under way.
    virtual void MoveToPlayer(float time, Callback onComplete = {});
    void SetTarget(Object* newTarget) { target = newTarget; }

    bool isFollow = false;
    bool isZoomIn = false;
    // Offsets from the target.
    Vec3 zoomIn, zoomOut;
    // Euler angles, taken at the first frame.
    Vec3 rotation;
    Handle<Object> target;
    // The share of the remaining way that is closed each frame: 1 snaps, 0 freezes.
    float followSpeed = 1;

protected:
    virtual Vec3 ViewRotation() const { return rotation; }

private:
    Vec3 Offset() const { return isZoomIn ? zoomIn : zoomOut; }
    Sequence GlideToTarget(Vec3 offset, float time);

    bool hasFollowed_ = false;
    Callback onBackAtPlayer_;
};

}  // namespace game
