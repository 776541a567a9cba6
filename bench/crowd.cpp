/*
 * Builds a scene by hand, with a room, a fixed camera and a grid of animated characters, and hands
 * it to MeasureFrames. The application is launched without a scene name, so only the persistent
 * services run beside these objects.
 */
#include "bench/measure.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"

namespace bench {

using namespace engine;

void MeasureCrowd(desktop::Window& window) {
    constexpr int kColumns = 8, kRows = 5;
    constexpr float kSpacing = 4;
    constexpr std::array kKinds{"creatures/goblin", "creatures/skeleton", "creatures/helper_melee", "hero/body_7"};

    desktop::Application game;
    game.LaunchInto({});
    Object::Create("Room").AddComponent<Model>().model = ModelAsset("places/meadow_room");
    Object& camera = Object::Create("Camera");
    camera.SetLocalPose({{0, 54, -38}, Quat::Euler(54, 0, 0)});
    camera.AddComponent<Camera>();
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Integer division centres the grid roughly: columns run from -4 to 3 and rows from -2 to
        // 2, so walker 0 stands at x -16, z -8 and walker 39 at x 12, z 8.
        const int column = i % kColumns - kColumns / 2, row = i / kColumns - kRows / 2;
        Object& walker = Object::Create("Walker");
        walker.SetLocalPose({Vec3{float(column), 0, float(row)} * kSpacing, Quat::Euler(0, float(i) * 50, 0)});
        walker.AddComponent<Model>().model = ModelAsset(kKinds[i % kKinds.size()]);
        walker.AddComponent<Animator>().Play("walk");
    }
    MeasureFrames("room_", game, window);
}

}  // namespace bench
