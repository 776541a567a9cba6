/*
 * Checks contacts, shape tests, rays and overlaps. The first tests use a few hand-placed colliders
 * whose answers can be worked out on paper. The last one changes some 150 random colliders over
 * many rounds and compares Raycast and Overlap with Scan, which goes through a plain list of the
 * live ones. That list must be changed in step with the scene and kept in the order in which
 * colliders became live, because the answers are compared in that order too.
 */
#include "engine/physics/physics.h"

#include <random>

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
    // Empties the log, so each check sees only what came since the one before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

TEST_F(Physics, ATriggerReportsWhatItSeesToBothSides) {
    Object& zone = Spawn(R"({"name": "zone", "components": {"SphereCollider": {"isTrigger": true, "sees": "Enemy"}}})");
    Object& foe =
        Spawn(R"({"name": "foe", "position": [3,0,0], "components": {"CapsuleCollider": {"layer": "Enemy"}}})");
    // It lies at the origin, inside the zone, but on a layer that the zone does not see. A line
    // naming it would fail the checks below.
    Spawn(R"({"name": "unseen", "components": {"BoxCollider": {"layer": "Pickup"}}})");
    auto& zoneLog = zone.AddComponent<ContactLog>();
    auto& foeLog = foe.AddComponent<ContactLog>();
    Step();
    EXPECT_THAT(zoneLog.Take(), IsEmpty());

    // Neither object moves: growing the zone alone must bring the foe into it.
    zone.SetLocalScale(6);
    // The first step begins the contact and the second continues it. After the move away, one step
    // ends it and the next adds nothing.
    Step(2);
    foe.SetPosition({9, 0, 0});
    Step(2);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("began foe", "stays foe", "ended foe"));
    EXPECT_THAT(foeLog.Take(), ElementsAre("began zone", "stays zone", "ended zone"));

    foe.SetPosition({});
    Step();
    // Hidden and shown again between two steps, the foe begins a second contact, without an end to
    // the first.
    foe.SetActive(false);
    foe.SetActive(true);
    Step();
    // Destroy takes effect at the end of the frame, so the next physics step still says "stays".
    // After that the foe is gone, and no "ended" follows.
    Destroy(foe);
    Step(2);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("began foe", "began foe", "stays foe"));
}

TEST_F(Physics, TwoTriggersThatSeeEachOtherMeetOnce) {
    auto& log = Spawn(R"({"components": {"BoxCollider": {"isTrigger": true}}})").AddComponent<ContactLog>();
    Spawn(R"({"name": "other", "components": {"BoxCollider": {"isTrigger": true}}})");
    Step();
    // Each sees the other, yet the pair is reported once and not once for each side.
    EXPECT_THAT(log.Take(), ElementsAre("began other"));
}

TEST(Shapes, TouchByTheirTrueOutlines) {
    // Both shapes lie along the line x = z and reach about 3.5 in x and z. A probe at {3, 0, 2} is
    // 0.7 from that line and touches. At {3, 0, 0} it is 2.1 away, too far even for the corner of
    // the cube at 1.4, though boxes drawn around both along the axes would overlap.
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

// The rays from the origin start inside the archer and pass through the trigger zone at 5, and
// neither may stop them.
TEST_F(Physics, ARayFindsTheNearestSolidThatItDoesNotStartIn) {
    Spawn(
        R"({"name": "wall", "position": [0,0,20], "components": {"BoxCollider": {"size": [9,9,2], "layer": "Ground"}}})");
    Spawn(R"({"name": "foe", "position": [0,0,10], "components": {"CapsuleCollider": {"radius": 1, "height": 4}}})");
    Spawn(R"({"name": "archer", "components": {"CapsuleCollider": {}}})");
    Spawn(R"({"name": "zone", "position": [0,0,5], "components": {"SphereCollider": {"isTrigger": true}}})");

    // The foe's radius of 1 puts its near side at 9. The direction has length 3, which must not
    // change the distance.
    EXPECT_EQ(Raycast({}, {0, 0, 3}, 50)->point, (Vec3{0, 0, 9}));
    EXPECT_EQ(Raycast({0, 9, 10}, Vec3::Down(), 50)->point, (Vec3{0, 2, 10}));
    // The foe is 4 high around its centre, so its top is at 2 and this ray passes just over it.
    EXPECT_EQ(Raycast({0, 2.1f, 0}, Vec3::Forward(), 50)->collider->GetObject().Name(), "wall");
    // The wall is 2 thick around 20, so it is entered at 19. The foe before it is on another
    // layer.
    EXPECT_EQ(Raycast({}, Vec3::Forward(), 50, Layers::Named("Ground"))->distance, 19);
    EXPECT_FALSE(Raycast({}, Vec3::Forward(), 8.9f));
    EXPECT_FALSE(Raycast({}, -Vec3::Forward(), 50));
    // Overlaps count triggers, unlike rays: the zone and the foe are found, while the archer and
    // the wall lie outside.
    EXPECT_EQ(OverlapBox({0, 0, 7}, {5, 0, 5}).size(), 2u);
}

// What rays and overlaps answer from the lookup of where colliders lie, worked out from every live collider instead.
class Scan {
public:
    explicit Scan(const std::vector<Handle<Collider>>& live) : live_(live) {}

    // Of two hits at the same distance the earlier in the list stays, since only a smaller
    // distance replaces it.
    std::optional<RayHit> Ray(Vec3 origin, Vec3 direction, float length, Layers layers) const {
        direction = direction.Normalized();
        std::optional<RayHit> nearest;
        for (const Handle<Collider>& collider : live_) {
            if (collider->isTrigger || !collider->layer.Meets(layers)) continue;
            const std::optional<float> distance = collider->WorldShape().Enter(origin, direction);
            if (distance && *distance <= length && (!nearest || *distance < nearest->distance)) {
                nearest = RayHit{collider, origin + direction * *distance, *distance};
            }
        }
        return nearest;
    }

    std::vector<Collider*> Overlap(const Shape& shape, Layers layers) const {
        std::vector<Collider*> found;
        for (const Handle<Collider>& collider : live_) {
            if (collider->layer.Meets(layers) && shape.Touches(collider->WorldShape())) found.push_back(collider);
        }
        return found;
    }

private:
    // A reference and not a copy, so the scan sees each later change to the list, which has to
    // outlive it.
    const std::vector<Handle<Collider>>& live_;
};

TEST_F(Physics, RaysAndOverlapsAnswerAsAScanOfEveryColliderWould) {
    // The fixed seed makes a failing round come back on the next run of the same build.
    std::mt19937 random(17);
    const auto number = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto pick = [&](size_t count) { return size_t(random() % count); };
    const auto point = [&](float across) {
        return Vec3{number(-across, across), number(-2, 6), number(-across, across)};
    };
    constexpr std::array kLayerNames{"Default", "Enemy", "Ground", "Player"};
    constexpr float kAcross = 60;

    // Some colliders are hung on these empty objects, so moving a carrier moves colliders whose
    // own objects were not touched.
    std::vector<Handle<Object>> carriers;
    for (int i = 0; i < 5; ++i) carriers.emplace_back(&Spawn("{}"));
    // Oldest first, as they became live.
    std::vector<Handle<Collider>> live, hidden;
    const auto add = [&] {
        const Vec3 place = point(kAcross), turn{number(-90, 90), number(0, 360), number(-90, 90)};
        // A few are larger than many cells.
        const float size = pick(12) == 0 ? number(30, 120) : number(0.2f, 4);
        // Each text leaves its last brace open. The shared format below adds center, isTrigger and
        // layer and then closes it.
        const std::string kinds[] = {
            fmt::format(R"("BoxCollider": {{"size": [{}, {}, {}])", size, number(0.2f, 4), number(0.2f, 4)),
            fmt::format(R"("SphereCollider": {{"radius": {})", size / 2),
            fmt::format(R"("CapsuleCollider": {{"radius": {}, "height": {})", number(0.2f, 1), size)};
        Object& object = Spawn(fmt::format(
            R"({{"position": [{}, {}, {}], "rotation": [{}, {}, {}], "scale": {},
                 "components": {{{}, "center": [{}, 0, 0], "isTrigger": {}, "layer": "{}"}}}}}})",
            place.x, place.y, place.z, turn.x, turn.y, turn.z, number(0.5f, 2), kinds[pick(3)], number(-1, 1),
            pick(4) == 0, kLayerNames[pick(kLayerNames.size())]));
        if (pick(3) == 0) object.SetParent(carriers[pick(carriers.size())]);
        live.emplace_back(object.GetComponent<Collider>());
    };
    for (int i = 0; i < 150; ++i) add();

    const Scan scan(live);
    for (int round = 0; round < 60; ++round) {
        for (int change = 0; change < 12; ++change) {
            const size_t chosen = pick(live.size());
            Object& object = live[chosen]->GetObject();
            switch (pick(9)) {
                case 0: object.SetPosition(point(kAcross)); break;
                case 1: object.SetRotation(Quat::Euler(number(0, 360), number(0, 360), 0)); break;
                case 2: object.SetLocalScale(number(0.3f, 3)); break;
                case 3: carriers[pick(carriers.size())]->SetPosition(point(kAcross / 2)); break;
                case 4:
                    // Only spheres are resized here. For another collider this change does
                    // nothing.
                    if (auto* sphere = dynamic_cast<SphereCollider*>(live[chosen].Get()))
                        sphere->SetRadius(number(0.1f, 9));
                    break;
                case 5:
                    object.SetActive(false);
                    hidden.push_back(live[chosen]);
                    live.erase(live.begin() + ptrdiff_t(chosen));
                    break;
                case 6:
                    if (hidden.empty()) break;
                    // Moved while hidden, so it must be looked up at its new place once it is
                    // shown.
                    hidden.back()->GetObject().SetPosition(point(kAcross));
                    hidden.back()->GetObject().SetActive(true);
                    // Shown again, it counts as the newest and goes to the end, not back to its
                    // old place.
                    live.push_back(hidden.back());
                    hidden.pop_back();
                    break;
                case 7:
                    // Restarting contacts also makes a collider the newest. It is appended before
                    // the old entry is erased, so the index stays right.
                    live[chosen]->RestartContacts();
                    live.push_back(live[chosen]);
                    live.erase(live.begin() + ptrdiff_t(chosen));
                    break;
                case 8:
                    DestroyNow(&object);
                    live.erase(live.begin() + ptrdiff_t(chosen));
                    // Replaces the destroyed one, so that the scene does not thin out over the
                    // rounds.
                    add();
                    break;
            }
        }
        // In two of three rounds nothing is stepped, so the questions must be answered rightly
        // from changes made since the last step.
        if (round % 3 == 0) Step();

        for (int question = 0; question < 25; ++question) {
            const Vec3 origin = point(kAcross + 10);
            const Vec3 direction{number(-1, 1), number(-0.3f, 0.3f), number(-1, 1)};
            // Some reach farther than the lookup walks.
            const float length = pick(8) == 0 ? number(100, 400) : number(0.1f, 30);
            const Layers layers = pick(3) == 0 ? Layers::All() : Layers::Named(kLayerNames[pick(kLayerNames.size())]);
            const std::optional<RayHit> hit = Raycast(origin, direction, length, layers);
            const std::optional<RayHit> expected = scan.Ray(origin, direction, length, layers);
            // Stops the test on a difference, because the comparisons below read both results.
            ASSERT_EQ(hit.has_value(), expected.has_value()) << "round " << round;
            if (hit) {
                EXPECT_EQ(hit->collider.Get(), expected->collider.Get());
                // Compared without a tolerance: the lookup may only narrow down which colliders
                // are tried, not change the result.
                EXPECT_EQ(hit->point, expected->point);
                EXPECT_EQ(hit->distance, expected->distance);
            }

            const Shape volume{origin, Quat::Euler(0, number(0, 90), 0), Vec3{number(0, 6), number(0, 3), number(0, 6)},
                               pick(2) == 0 ? number(0, 3) : 0};
            std::vector<Collider*> touched;
            for (const Handle<Collider>& collider : Overlap(volume, layers)) touched.push_back(collider);
            // The order counts as well: the colliders must come oldest first, as in the list.
            EXPECT_EQ(touched, scan.Overlap(volume, layers)) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace engine
