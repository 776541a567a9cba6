// A room's trigger volume. It tells the player and the hired helper which room they are in, and handles the way into
// and out of the town and a boss room.
#pragma once

#include "game/prelude.h"

namespace game {

class MansionRoom;
class Player;

class MansionTriggerArea : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void ContactBegan(Collider& other) override;
    void ContactEnded(Collider& other) override;

    // Its room is one for fighting: neither the town nor a bare trigger.
    bool CheckGeneralRoom() const;

    bool isSafeZone = false;
    Handle<MansionRoom> mansionRoom;

private:
    void PlayerEntered(Player& player);
    void PlayerLeft(Player& player);
    void EnterSafeZone();
    void LeaveSafeZone();
    void IntroduceBoss();
};

}  // namespace game
