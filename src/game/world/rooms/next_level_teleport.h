// The gate that ends a level. It rises when its room is cleared and sinks when the room spawns again.
#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class MansionRoom;
class SoundHolder;

class NextLevelTeleport : public Component {
public:
    static inline Handle<NextLevelTeleport> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void ContactBegan(Collider& other) override;

    void Open();
    void Close();
    void CloseWithoutAnimation();

    Handle<Object> portalCenter;
    Handle<Object> portalGate;
    Handle<Object> disappearPos;
    // The floating label.
    Handle<Object> canvas;
    Handle<Text> nextLevelText;
    Handle<SoundHolder> nextLevelSound;
    Handle<SoundHolder> appearenceSound;
    Handle<MansionRoom> mansionRoom;

private:
    Handle<Collider> collider_;
    Template<> riseEffect_;
    Vec3 startScale_, startPos_, canvasStartScale_;
    Tween motion_;
};

}  // namespace game
