#include "engine/physics/physics.h"

#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Physics = SceneTest;

struct ContactLog : Component {
    void ContactBegan(Collider& other) override { lines.push_back("began " + other.GetObject().Name()); }
    void ContactStays(Collider& other) override { lines.push_back("stays " + other.GetObject().Name()); }
    void ContactEnded(Collider& other) override { lines.push_back("ended " + other.GetObject().Name()); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

TEST_F(Physics, ATriggerReportsWhatItSeesToBothSides) {
    Object& zone = Spawn(R"({"name": "zone", "components": {"SphereCollider": {"isTrigger": true, "sees": "Enemy"}}})");
    Object& foe =
        Spawn(R"({"name": "foe", "position": [3,0,0], "components": {"CapsuleCollider": {"layer": "Enemy"}}})");
    Spawn(R"({"name": "unseen", "components": {"BoxCollider": {"layer": "Pickup"}}})");
    auto& zoneLog = zone.AddComponent<ContactLog>();
    auto& foeLog = foe.AddComponent<ContactLog>();
    Step();
    EXPECT_THAT(zoneLog.Take(), IsEmpty());

    zone.SetLocalScale(6);
    Step(2);
    foe.SetPosition({9, 0, 0});
    Step(2);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("began foe", "stays foe", "ended foe"));
    EXPECT_THAT(foeLog.Take(), ElementsAre("began zone", "stays zone", "ended zone"));

    foe.SetPosition({});
    Step();
    foe.SetActive(false);
    foe.SetActive(true);
    Step();
    Destroy(foe);
    Step(2);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("began foe", "began foe", "stays foe"));
}

TEST_F(Physics, TwoTriggersThatSeeEachOtherMeetOnce) {
    auto& log = Spawn(R"({"components": {"BoxCollider": {"isTrigger": true}}})").AddComponent<ContactLog>();
    Spawn(R"({"name": "other", "components": {"BoxCollider": {"isTrigger": true}}})");
    Step();
    EXPECT_THAT(log.Take(), ElementsAre("began other"));
}

TEST(Shapes, TouchByTheirTrueOutlines) {
    const Shape plank{{}, Quat::Euler(0, 45, 0), {0.1f, 1, 5}};
    const Shape lying{{}, Quat::Euler(90, 45, 0), {0, 5, 0}, 0.1f};
    for (const Shape& diagonal : {plank, lying}) {
        for (Shape probe :
             {Shape{.radius = 1}, Shape{.halfSize = {0, 2, 0}, .radius = 1}, Shape{.halfSize = Vec3::One()}}) {
            probe.center = {3, 0, 2};
            EXPECT_TRUE(diagonal.Touches(probe) && probe.Touches(diagonal));
            probe.center = {3, 0, 0};
            EXPECT_FALSE(diagonal.Touches(probe) || probe.Touches(diagonal));
        }
    }
}

TEST_F(Physics, ARayFindsTheNearestSolidThatItDoesNotStartIn) {
    Spawn(
        R"({"name": "wall", "position": [0,0,20], "components": {"BoxCollider": {"size": [9,9,2], "layer": "Ground"}}})");
    Spawn(R"({"name": "foe", "position": [0,0,10], "components": {"CapsuleCollider": {"radius": 1, "height": 4}}})");
    Spawn(R"({"name": "archer", "components": {"CapsuleCollider": {}}})");
    Spawn(R"({"name": "zone", "position": [0,0,5], "components": {"SphereCollider": {"isTrigger": true}}})");

    EXPECT_EQ(Raycast({}, {0, 0, 3}, 50)->point, (Vec3{0, 0, 9}));
    EXPECT_EQ(Raycast({0, 9, 10}, Vec3::Down(), 50)->point, (Vec3{0, 2, 10}));
    EXPECT_EQ(Raycast({0, 2.1f, 0}, Vec3::Forward(), 50)->collider->GetObject().Name(), "wall");
    EXPECT_EQ(Raycast({}, Vec3::Forward(), 50, Layers::Named("Ground"))->distance, 19);
    EXPECT_FALSE(Raycast({}, Vec3::Forward(), 8.9f));
    EXPECT_FALSE(Raycast({}, -Vec3::Forward(), 50));
    EXPECT_EQ(OverlapBox({0, 0, 7}, {5, 0, 5}).size(), 2u);
}

}  // namespace
}  // namespace engine
