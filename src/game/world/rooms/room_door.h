// Blocks a room's exit until the room is first cleared, then sinks into the ground for the rest of the level.
#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class MansionRoom;

class RoomDoor : public Component {
public:
    void CreationStep() override;

    // Without the animation.
    void Open();

    Handle<MansionRoom> mansionRoom;
    Handle<ParticleSystem> particleSystem;
    // From the moment that it begins to sink.
    bool isOpen = false;

private:
    void Sink();
};

}  // namespace game
