// Bakes each shipped map's ground and doors, without the rest of the game, and walks it.
#include <fmt/format.h>

#include "engine/content/files.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/model.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/world/rooms/room_door.h"
#include "support/scene_test.h"

namespace game {
namespace {

class ShippedMaps : public SceneTest {
protected:
    static constexpr Vec3 kStart{0, 0, -12};

    static bool CanWalkTo(const Component& goal) { return !FindNavPath(kStart, goal.Position()).empty(); }

    static void Bake(Object& level, const Object& map) {
        for (const auto& ground : map.GetComponentsInChildren<NavGround>(true)) {
            level.AddComponent<NavGround>().model = ground->model;
        }
        if (map.Find("TownRoom")) level.AddComponent<NavGround>().model = ModelAsset("town/walk");
        level.AddComponent<NavSurface>().Bake();
    }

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
        const Object* firstRoom = spawners.front()->GetObject().Parent();
        for (const auto& spawner : spawners) EXPECT_EQ(CanWalkTo(*spawner), spawner->GetObject().Parent() == firstRoom);
        Destroy(level);
        Step();
    }
}

}  // namespace
}  // namespace game
