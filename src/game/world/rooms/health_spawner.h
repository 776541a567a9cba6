// Places a heal pickup near the player whenever its room is cleared.
#pragma once

#include "game/prelude.h"

namespace game {

class Health;
class MansionRoom;

class HealthSpawner : public Component {
public:
    void CreationStep() override;

    void BeginSpawn();

    Handle<MansionRoom> mansionRoom;
    Handle<Health> currentHealth;

private:
    void PlacePickup();
};

}  // namespace game
