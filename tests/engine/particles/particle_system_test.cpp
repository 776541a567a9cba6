/*
 * Checks how long particle effects live, how many particles a loop keeps and how a single particle
 * flies. Most tests spawn effects, step the scene and ask whether they still play or exist. The
 * flight test needs no scene time, as it asks an Emitter directly for a particle at a given age.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/emitter.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using Particles = SceneTest;

TEST_F(Particles, AnEffectRemovesItselfOnlyWhenItHasNoParent) {
    const Template<ParticleSystem> explosion("Effects/Explosion");
    // Kept to show at the end that the effects drew nothing from the shared Random: its next
    // number must be the one it would have given here.
    const RandomStream before = Random;
    const Handle loose = explosion.Instantiate();
    const Handle held = explosion.Instantiate(&Object::Create("Owner"));
    StepSeconds(0.5f);
    EXPECT_TRUE(loose->IsPlaying());
    StepSeconds(2);
    EXPECT_FALSE(loose);
    EXPECT_FALSE(held->IsPlaying());
    held->Play();
    EXPECT_TRUE(held->IsPlaying());
    EXPECT_EQ(Random.Next(), RandomStream(before).Next());
}

TEST_F(Particles, AReleasedLoopOutlivesItsOwnerButNotItsParticles) {
    Object& owner =
        Spawn(R"({"children": [{"name": "Wake", "active": false, "children": [{"extends": "Effects/Fire"}]}]})");
    const Handle wake = owner.Find("Wake");
    // Released before the owner is destroyed, or it would go along with it.
    ParticleSystem::Release(*wake);
    Destroy(owner);
    StepSeconds(0.5f);
    EXPECT_TRUE(wake);
    StepSeconds(2);
    EXPECT_FALSE(wake);
}

TEST_F(Particles, ALoopKeepsItsRateAndStopsWithItsParent) {
    Object& root = Spawn(R"({"components": {"ParticleSystem": {}}, "children": [{"components": {"ParticleSystem": {
        "loop": true, "duration": 0.3, "emitters": [{"sprite": "fx/dot", "rate": 100, "life": 0.5}]}}}]})");
    const ParticleSystem& child = *root.Child(0).GetComponent<ParticleSystem>();
    StepSeconds(5);
    // 100 a second that live 0.5 seconds make 50 at a time. As a round lasts only 0.3, births of
    // the round before must still count.
    EXPECT_NEAR(child.Births().size(), 50, 1);
    root.GetComponent<ParticleSystem>()->Stop();
    // Longer than the life of 0.5, so the last particles are gone too.
    StepSeconds(0.6f);
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(Particles, FlightMatchesSteppingThroughIt) {
    const Emitter emitter{.life = {2, 2}, .velocity = {6, 9, 0}, .gravity = 20, .drag = 3};
    constexpr float kStep = 1e-4f;
    Vec3 position, velocity = emitter.velocity;
    // 10000 steps of 0.0001 add up to age 1, where the formula is asked for its position.
    for (int i = 0; i < 10000; ++i) {
        velocity += (Vec3::Down() * emitter.gravity - velocity * emitter.drag) * kStep;
        position += velocity * kStep;
    }
    EXPECT_LT(Distance(emitter.ParticleAt(1, 0, 1, 1, {})->position, position), 0.01f);
    // The life of 2 is over at exactly age 2.
    EXPECT_FALSE(emitter.ParticleAt(1, 0, 1, 2, {}));
}

}  // namespace
}  // namespace engine
