// Hands out at most one drop for a cleared room: the wandering vendor, else a boost pickup, else a bonus key. One per
// level scene.
#pragma once

#include "game/prelude.h"

namespace game {

class MansionRoom;
struct DeathData;

class DropManager : public Component {
public:
    static inline Handle<DropManager> instance;

    void CreationStep() override;

    void Drop(const DeathData& lastDeath, MansionRoom& room);
    // Each answers whether it dropped something.
    bool VendorDrop(const DeathData& lastDeath, MansionRoom& room);
    bool RewardedItemDrop(const DeathData& lastDeath, MansionRoom& room);
    bool BonusLevelKeyDrop(const DeathData& lastDeath, MansionRoom& room);
};

}  // namespace game
