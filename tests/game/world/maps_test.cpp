// Bakes each shipped map's ground and doors, without the rest of the game, and walks it.
#include <fmt/format.h>

#include "engine/content/files.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_data.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/foundation/data/level_data.h"
#include "game/tutorial/first_level.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/rooms/next_level_teleport.h"
#include "game/world/rooms/portal.h"
#include "game/world/rooms/rescue_system.h"
#include "game/world/rooms/room_door.h"
#include "support/scene_test.h"

namespace game {
namespace {

// Map templates are read through Peek, while the navigation is baked on a separate level object
// that holds just the grounds and door obstacles put there by Bake and ShutDoors. Each map's level
// is destroyed before the next one is baked, so their grounds do not mix.
class ShippedMaps : public SceneTest {
protected:
    // The town's two start markers; which one a level uses depends on how far the player has come.
    static std::vector<Vec3> Starts() {
        const Object& town = *Template<>("Town/Town").Peek();
        return {town.Find("StartPos1")->Position(), town.Find("StartPos2")->Position()};
    }
    // Asks for a path from both markers, so it does not matter which one a level uses. A single
    // start without a path is enough for false.
    static bool CanWalkTo(const Component& goal) {
        return std::ranges::all_of(Starts(), [&](Vec3 start) { return !FindNavPath(start, goal.Position()).empty(); });
    }
    static bool CanWalk(Vec3 from, Vec3 to) { return !FindNavPath(from, to).empty(); }

    // The grounds must be in place before the surface is baked. Just the model is carried over,
    // not the transform of the object it came from. A map with a TownRoom also gets the town's own
    // walkable model.
    static void Bake(Object& level, const Object& map) {
        for (const auto& ground : map.GetComponentsInChildren<NavGround>(true)) {
            level.AddComponent<NavGround>().model = ground->model;
        }
        if (map.Find("TownRoom")) level.AddComponent<NavGround>().model = ModelAsset("town/walk");
        level.AddComponent<NavSurface>().Bake();
    }

    // Stands an obstacle of the same size in for each door, at ground height and turned by the
    // door's yaw alone. The doubled braces are fmt's escape for literal ones: a door at x 4, z 10
    // with yaw 90 gives "position": [4, 0, 10], "rotation": [0, 90, 0]. Being children of the
    // level, the obstacles go when it is destroyed.
    static void ShutDoors(Object& level, const Object& map) {
        for (const auto& door : map.GetComponentsInChildren<RoomDoor>(true)) {
            const Vec3 size = door->GetComponentInChildren<NavObstacle>(true)->size;
            Spawn(fmt::format(R"({{"position": [{}, 0, {}], "rotation": [0, {}, 0],
                                   "components": {{"NavObstacle": {{"size": [{}, {}, {}]}}}}}})",
                              door->Position().x, door->Position().z, door->Rotation().EulerAngles().y, size.x, size.y,
                              size.z))
                .SetParent(&level);
        }
    }
};

TEST_F(ShippedMaps, EveryRoomCanBeReachedButOnlyTheFirstWhileTheDoorsAreShut) {
    for (const std::string& name : ListContent("templates/Levels", ".json")) {
        SCOPED_TRACE(name);
        const Object& map = *Template<>("Levels/" + name).Peek();
        const auto spawners = map.GetComponentsInChildren<EnemySpawner>(true);
        if (spawners.empty()) continue;

        Object& level = Object::Create("level");
        Bake(level, map);
        for (const auto& spawner : spawners) EXPECT_TRUE(CanWalkTo(*spawner));

        ShutDoors(level, map);
        Step();
        // The first room is the parent of the first spawner found, so the order of the rooms in
        // the template matters here.
        const Object* firstRoom = spawners.front()->GetObject().Parent();
        // Checks both directions: spawners of the first room must still be reachable, and those of
        // the other rooms must not be.
        for (const auto& spawner : spawners) EXPECT_EQ(CanWalkTo(*spawner), spawner->GetObject().Parent() == firstRoom);
        Destroy(level);
        Step();
    }
}

TEST_F(ShippedMaps, NoStartMarkerIsTheZeroPoint) {
    for (const Vec3 start : Starts()) EXPECT_NE(start, Vec3::Zero());
}

// The map maker places these; what it makes is checked here, on the placed objects.
TEST_F(ShippedMaps, EachEndsAtItsWayOutWithTheGateBeyondTheTownAndTheHostageFreeToWalkThere) {
    for (const std::string& name : ListContent("templates/Levels/Curved/FixedMaps", ".json")) {
        SCOPED_TRACE(name);
        const Object& map = *Template<>("Levels/Curved/FixedMaps/" + name).Peek();
        const bool isTutorial = map.GetComponent<TutorialMansion>() != nullptr;
        const auto portals = map.GetComponentsInChildren<Portal>(true);
        const auto teleports = map.GetComponentsInChildren<NextLevelTeleport>(true);
        // These two counts also guard the indexing below, since a failed ASSERT ends the test
        // before an empty list is read.
        ASSERT_EQ(portals.size(), isTutorial ? 1u : 0u);
        ASSERT_EQ(teleports.size(), isTutorial ? 0u : 1u);
        const Vec3 wayOut = isTutorial ? portals[0]->Position() : teleports[0]->Position();

        // Whoever stands in the town when the gate appears is not shut in by it.
        const Object& gate = *map.Find("Gate");
        // The shape takes half extents, so an obstacle 6 wide becomes 3 to either side of the
        // gate's position.
        const Shape gateBox{gate.Position(), gate.Rotation(), gate.GetComponent<NavObstacle>()->size / 2};
        EXPECT_FALSE(gateBox.Touches(map.Find("TownRoom/Area")->GetComponent<BoxCollider>()->WorldShape()));

        Object& level = Object::Create("level");
        Bake(level, map);
        for (const Vec3 start : Starts()) EXPECT_TRUE(CanWalk(start, wayOut));
        for (const auto& cage : map.GetComponentsInChildren<RescueSystem>(true)) {
            EXPECT_TRUE(CanWalk(cage->Position(), cage->point1->Position()));
            EXPECT_TRUE(CanWalk(cage->point1->Position(), wayOut));
        }
        Destroy(level);
        Step();

        if (!isTutorial) continue;
        // The first sale of the tutorial needs souls, and only its enemies give them.
        float souls = 0;
        for (const auto& room : map.GetComponentsInChildren<MansionRoom>(true)) {
            if (!room->areaData) continue;
            for (const SpawnData& entry : room->areaData->spawnDataHolder->spawnData) {
                // An entry of 3 enemies with a soulBase of 2 adds 6. The check below just asks
                // that the total is above zero, not that it covers a price.
                souls +=
                    float(entry.spawnCount) * Template<EnemyBase>(entry.enemyData->TemplatePath()).Peek()->soulBase;
            }
        }
        EXPECT_GT(souls, 0);
    }
}

}  // namespace
}  // namespace game
