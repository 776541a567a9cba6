// The shipped level scene, with shortcuts past the fighting and the walking.
#pragma once

#include "game/foundation/saves/data_manager.h"
#include "game/world/rooms/mansion_room.h"
#include "support/game_test.h"

namespace game {

class WorldTest : public GameTest {
protected:
    // A player who has finished every tutorial and seen this level's boss.
    WorldTest();
    ~WorldTest() override;

    // Returns once every room has spawned. Nobody hurts the player unless the test does.
    void EnterLevel(int level);
    static MansionRoom& Room(std::string_view name);
    static void ClearRoom(MansionRoom& room);
    static void ClearRoom(MansionRoom& room, const std::function<void(EnemyBase&)>& kill);
    static void PutPlayerAt(Vec3 position);
    static void KillPlayer();
    static void TakeAllBoosts();
};

}  // namespace game
