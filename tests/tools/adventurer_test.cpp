// The playtest's bot, where the game leaves it a puzzle.
#include "engine/navigation/nav_agent.h"
#include "game/combat/characters/movement_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_agent.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/world/levels/mansion.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/rooms/mansion_trigger_area.h"
#include "game/world/rooms/room_door.h"
#include "support/game_test.h"
#include "tools/playtest/skip_tutorial.h"

namespace game {
namespace {

class Adventurer : public GameTest {};

// Enemies that chased the hero out of their room stand still in the next one, and still count for their own. That room
// had been cleared before, so its door is down, and he stands in its doorway, where one step takes him from one room
// into the other.
TEST_F(Adventurer, ClearsARoomWhoseEnemiesStandOutsideIt) {
    playtest::SkipTutorial();
    Play(R"(
        set PlayerLevel int 19
        set sword int 50
        set armor int 50)");
    Launch("GameScene");
    Play("autoplay until fighting within 120");

    const MansionRoom* first = Player::Instance->currentMansionRoom;
    ASSERT_EQ(first->roomName, "Room1");
    const auto& rooms = Mansion::instance->mansionRooms;
    const auto second = std::ranges::find(rooms, "Room2", &MansionRoom::roomName);
    ASSERT_NE(second, rooms.end());
    const Vec3 beyond = (*second)->mansionTriggerArea->Position();
    Vec3 doorway;
    for (RoomDoor* door : FindAllInScene<RoomDoor>()) {
        if (door->mansionRoom != first) continue;
        door->Open();
        doorway = door->Position().Flat() + (beyond - door->Position()).Flat().Normalized();
    }
    for (EnemyBase* enemy : first->characters) enemy->movementSystemBase->agent->Warp(beyond);
    Player::Instance->playerAgent->agent->Warp(doorway);

    Play("autoplay until saved IsRoomClear_Room1_19 = 1 within 120");
}

}  // namespace
}  // namespace game
