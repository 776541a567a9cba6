/*
 * Drags a hero with a spring-driven cape forward and measures how far the cape bends. The bend
 * must show, stay within the limit given in the blueprint, and fade once the hero stands still.
 */
#include "engine/animation/spring_bones.h"

#include "engine/render/model.h"
#include "engine/render/model_data.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using SpringBonesTest = SceneTest;

TEST_F(SpringBonesTest, AChainLagsBehindAMoveWithinItsLimitAndSettlesWhenItStops) {
    constexpr float kMostDegrees = 25;
    Object& hero = Spawn(R"({"components": {
        "Model": {"model": "hero/body_0"}, "SpringBones": {"roots": ["cape"], "maxAngle": 25}}})");
    SpringBones& springs = *hero.GetComponent<SpringBones>();
    const ModelData& data = hero.GetComponent<Model>()->model.Data();
    // The index serves both `nodes` and `poses`, which are filled in the same order.
    const auto cape = std::ranges::find(data.nodes, std::string("cape"), &ModelData::Node::name) - data.nodes.begin();
    ASSERT_LT(cape, std::ssize(data.nodes));
    // How far the cape swings from its pose at rest, as the renderer would draw it now.
    const auto swing = [&] {
        std::vector<Pose> poses;
        // Starting from the rest pose each time leaves the springs as the sole cause of any angle.
        for (const ModelData::Node& node : data.nodes) poses.push_back(node.rest);
        springs.Bend(data, poses);
        return Angle(poses[cape].rotation, data.nodes[cape].rest.rotation);
    };

    EXPECT_EQ(swing(), 0);
    float most = 0;
    for (int frame = 0; frame < 20; ++frame) {
        // Half a unit each step is a hard pull, meant to bring the cape near its limit.
        hero.SetPosition(hero.Position() + Vec3::Forward() * 0.5f);
        Step();
        most = std::max(most, swing());
    }
    EXPECT_GT(most, 5);
    EXPECT_LE(most, kMostDegrees + 0.01f);

    for (int frame = 0; frame < 180; ++frame) {
        Step();
        // Bends the cape at every step, as drawing would.
        swing();
    }
    EXPECT_LT(swing(), 1);
}

}  // namespace
}  // namespace engine
