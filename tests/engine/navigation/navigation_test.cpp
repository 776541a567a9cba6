/*
 * Checks path finding and agent movement on a small level built from JSON. A test bakes the
 * surface, places agents with AddAgent, gives them goals or moves and steps the scene, then
 * compares positions. The bake settles which ground can be walked on, so hiding ground needs
 * another one, while an obstacle counts as soon as it is shown or hidden.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "support/scene_test.h"

namespace engine {
namespace {

// Two squares of 40, joined by a bridge with a door on it.
class Navigation : public SceneTest {
protected:
    static NavAgent& AddAgent(Vec3 position) {
        auto& agent = Object::Create("agent").AddComponent<NavAgent>();
        agent.Warp(position);
        return agent;
    }

    // Along z, Near covers -20 to 20, Bridge 19 to 41 and Far 40 to 80, so the pieces overlap by 1
    // and join up. The door is 10 wide on a bridge of 8, which leaves no gap beside it.
    Object& level = Spawn(R"({"components": {"NavSurface": {}}, "children": [
        {"name": "Near", "components": {"NavGround": {"size": [40, 40]}}},
        {"name": "Bridge", "position": [0,0,30], "components": {"NavGround": {"size": [8, 22]}}},
        {"name": "Far", "position": [0,0,60], "components": {"NavGround": {"size": [40, 40]}}},
        {"name": "Door", "active": false, "position": [0,0,30], "components": {"NavObstacle": {"size": [10,4,0.2]}}}]})");
    // Initialized from level, so it has to be declared after it.
    NavSurface& surface = *level.GetComponent<NavSurface>();
};

TEST_F(Navigation, AnAgentAttachesAtTheBakeAndWalksRoundCornersToItsStoppingDistance) {
    NavAgent& agent = AddAgent({15, 1, 0});
    const Vec3 goal{15, 0, 60};
    // Nothing is baked yet, so there is no path to find. The same agent succeeds after the bake
    // without being placed again.
    EXPECT_FALSE(agent.SetDestination(goal));
    surface.Bake();
    agent.stoppingDistance = 3;
    ASSERT_TRUE(agent.SetDestination(goal));
    // The straight line is 60 long. By the bridge's corners at x 4 it is about 22.8 + 20 + 22.8 =
    // 65.6, and a little more as the agent keeps off the edges.
    EXPECT_NEAR(agent.RemainingDistance(), 67, 2);

    StepSeconds(10);
    EXPECT_LE(Distance(agent.Position(), goal), 3);
    EXPECT_GT(Distance(agent.Position(), goal), 2.7f);
    EXPECT_NEAR(agent.Position().y, 0, 0.001f);
}

TEST_F(Navigation, ADoorBlocksAtOnceAndARebakeLeavesOutHiddenGround) {
    surface.Bake();
    NavAgent& agent = AddAgent({0, 0, 25});
    level.Find("Door")->SetActive(true);
    // Unhindered, 30 moves would lead to x 1.5 and z 40. The door holds back z alone.
    for (int i = 0; i < 30; ++i) agent.Move({0.05f, 0, 0.5f});
    EXPECT_NEAR(agent.Position().z, 28.5f, 0.6f);
    EXPECT_NEAR(agent.Position().x, 1.5f, 0.3f) << "it slides along the door";
    agent.SetDestination({0, 0, 60});
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Partial);

    level.Find("Door")->SetActive(false);
    // No new destination is given: the agent must find by itself that the way is open again.
    EXPECT_TRUE(StepUntil([&] { return !agent.HasPath(); }, 6));
    EXPECT_NEAR(agent.Position().z, 60, 0.1f);

    EXPECT_TRUE(SampleNavMesh({0, 0, 30}, 5));
    level.Find("Bridge")->SetActive(false);
    surface.Bake();
    EXPECT_FALSE(SampleNavMesh({0, 0, 30}, 5));
    // The agent stands on Far, which is still baked but cut off from the origin on Near.
    EXPECT_TRUE(FindNavPath({}, agent.Position()).empty());
    EXPECT_TRUE(agent.IsOnMesh());
}

TEST_F(Navigation, ACrowdSpreadsOutAroundAnImmovableAgentAndStandsApartWhileItPressesOn) {
    surface.Bake();
    NavAgent& hero = AddAgent({});
    hero.isImmovable = true;
    const Vec3 stand = hero.Position();
    std::vector<Handle<NavAgent>> crowd;
    for (int i = 0; i < 30; ++i) {
        // All 30 start on the same spot, so only their pushing apart can separate them.
        crowd.emplace_back(&AddAgent({10, 0, 10}));
        crowd.back()->radius = 1.1f;
        crowd.back()->stoppingDistance = 3;
    }
    // Those behind never arrive, and keep walking on.
    for (int frame = 0; frame < 300; ++frame) {
        for (NavAgent* agent : crowd) agent->SetDestination({});
        Step();
    }

    EXPECT_EQ(hero.Position(), stand);
    for (NavAgent* a : crowd) {
        EXPECT_GT(a->Position().Length(), 1.4f);
        EXPECT_LT(a->Position().Length(), 12);
        for (NavAgent* b : crowd) {
            // Two radii of 1.1 make 2.2, so a slight overlap is allowed in the press.
            if (a != b) EXPECT_GT(Distance(a->Position(), b->Position()), 1.9f);
        }
    }
}

TEST_F(Navigation, AnAgentBoundBeyondAnImmovableOneWalksRoundIt) {
    surface.Bake();
    NavAgent& hero = AddAgent({});
    hero.isImmovable = true;
    const Vec3 stand = hero.Position();
    // Straight behind the hero, so that nothing of its walk slides past him.
    NavAgent& walker = AddAgent({0, 0, -10});
    const Vec3 goal{0, 0, 10};
    walker.SetDestination(goal);
    EXPECT_TRUE(StepUntil([&] { return Distance(walker.Position(), goal) < 0.5f; }, 6));
    EXPECT_EQ(hero.Position(), stand);
}

TEST_F(Navigation, AnAgentFollowsATweenAndAShoveOverridesItsHalt) {
    surface.Bake();
    NavAgent& agent = AddAgent({});
    tween::Jump(agent.GetObject(), {15, 0, 60}, 5, 1, 1);
    StepSeconds(1.2f);
    agent.isStopped = true;
    agent.SetVelocity({-30, 0, 0});
    Step();
    // One step of 1/60 second at -30 moves it by 0.5, from 15 to 14.5, although isStopped is set.
    EXPECT_LT(Distance(agent.Position(), Vec3{14.5f, 0, 60}), 0.01f);
}

}  // namespace
}  // namespace engine
