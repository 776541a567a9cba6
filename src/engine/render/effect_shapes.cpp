/*
 * Walks the live sprites, trails, particle systems and beams, and appends their shapes for one
 * view to the batches it is given. Model particles become meshes, and everything else becomes
 * quads or ribbons turned to suit the view. Nothing is kept here between pictures: spin, age and
 * flicker are worked out anew from the clock, and particles from the record of their birth.
 * Trails, particles and beams are first tested against the frustum with generous bounds, while
 * sprites go in untested.
 */
#include "engine/render/effect_shapes.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/beam.h"
#include "engine/particles/emitter.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"

namespace engine {
namespace {

using Layer = QuadBatch::Layer;

// Clears pads and paving, which stand a little above the floor.
constexpr float kGroundLead = 0.4f;
// No effect throws particles farther from where they are born, at scale 1.
constexpr float kEffectReach = 30;

// The two directions that span a flat picture. Turning keeps their lengths and the right angle
// between them; with across to the right and along upward, positive degrees turn clockwise.
struct Axes {
    Axes Turned(float degrees) const {
        const float sine = std::sin(degrees * kDegToRad), cosine = std::cos(degrees * kDegToRad);
        return {across * cosine - along * sine, across * sine + along * cosine};
    }

    Vec3 across, along;
};

QuadBatch::Look LookOf(const View& view, Sprite sprite, Facing facing, Vec3 place, float width, float additive) {
    // The width on screen, which picks the sprite's region by how much it is shrunk or enlarged. A
    // width of 2 at 1000 pixels per unit and depth 20 covers 100 pixels, which is 0.5 for a sprite
    // 200 wide. The floor of 1 on the depth keeps places at or behind the camera from dividing by
    // zero or less.
    const float pixels = width * view.pixelsPerUnit / std::max(view.Depth(place), 1.f);
    return {.region = sprite.Region(pixels / std::max(sprite.Size().x, 1.f)),
            .layer = facing == Facing::Ground ? Layer::Ground : Layer::Air,
            .additive = additive};
}

// Ground pictures get a fixed lead and those that face the camera one that grows with size, such
// as 0.9 for size 2. Upright ones get none.
float LeadOf(Facing facing, float size) {
    return facing == Facing::Ground ? kGroundLead : facing == Facing::Camera ? size * 0.45f : 0;
}

void AddSprite(const View& view, const SpriteRenderer& sprite, QuadBatch& quads) {
    const Pose& pose = sprite.GetObject().WorldPose();
    // A ground sprite's height runs along the object's z axis, so it takes its scale from there
    // and not from y.
    const Vec2 size = sprite.size * Vec2{pose.scale.x, sprite.facing == Facing::Ground ? pose.scale.z : pose.scale.y};
    Axes axes{view.right, view.up};
    if (sprite.facing != Facing::Camera) {
        axes = {pose.rotation * Vec3::Right(),
                pose.rotation * (sprite.facing == Facing::Ground ? Vec3::Forward() : Vec3::Up())};
    }
    // The whole turns are dropped before the narrowing to float, so the angle stays smooth however
    // large the clock has grown.
    axes = axes.Turned(float(std::fmod(sprite.spin * Time::PreciseNow(), 360)));
    const Vec3 across = axes.across * size.x / 2, along = axes.along * size.y / 2;
    // Shifts the quad so that its pivot lies on the object: 0.5 leaves it centred, and 0 on x
    // moves it half a width along, which puts its left edge there. As the axes are already turned,
    // the sprite spins about its pivot.
    const Vec3 centre = pose.position + across * (1 - 2 * sprite.pivot.x) + along * (1 - 2 * sprite.pivot.y);

    QuadBatch::Look look = LookOf(view, sprite.sprite, sprite.facing, centre, size.x, sprite.additive);
    look.order = sprite.order;
    quads.AddQuad(look, centre, across, along, sprite.color, LeadOf(sprite.facing, size.y));
}

void AddSpriteParticle(const View& view, const Emitter& emitter, const Particle& particle, const QuadBatch::Look& look,
                       QuadBatch& quads) {
    Vec3 heading = particle.heading.Flat().Normalized();
    // A heading straight up or down has no flat part, and the cross product below would collapse
    // to nothing.
    if (heading == Vec3::Zero()) heading = Vec3::Forward();
    Axes axes{view.right, view.up};
    if (emitter.facing == Facing::Ground) axes = {Cross(Vec3::Up(), heading), heading};
    if (emitter.facing == Facing::Upright) axes = {view.right, Vec3::Up()};

    float length = particle.size * emitter.aspect;
    // The part of the velocity that shows on screen. A particle that flies straight at the camera
    // has none, and keeps the axes of its facing.
    const Vec3 flight = particle.velocity - view.forward * Dot(particle.velocity, view.forward);
    if (emitter.stretch > 0 && flight.Normalized() != Vec3::Zero()) {
        // Stretching overrides the facing: the length follows the path. Size 0.5 at aspect 1, with
        // speed 10 across the view and stretch 0.1, becomes 0.5 + 1 = 1.5 long.
        axes = {Cross(flight.Normalized(), view.forward), flight.Normalized()};
        length += flight.Length() * emitter.stretch;
    }
    axes = axes.Turned(particle.rotation);
    quads.AddQuad(look, particle.position, axes.across * particle.size / 2, axes.along * length / 2, particle.color,
                  LeadOf(emitter.facing, particle.size));
}

void AddModelParticle(const View& view, const Emitter& emitter, const Particle& particle, MeshBatch& meshes) {
    const Mesh& mesh = emitter.model.Data().mesh;
    const Quat rotation = Quat::LookRotation(particle.heading.Flat()) * Quat::Euler(emitter.tilt, particle.rotation, 0);
    const Affine placing(Pose{particle.position, rotation, Vec3{1, emitter.aspect, 1} * particle.size});
    // A mesh with bindings is left out, as are particles that have shrunk to nothing.
    if (particle.size > 0 && mesh.bindings.empty() && view.frustum.Touches(mesh.bounds.Transformed(placing))) {
        meshes.Add(mesh, {&placing, 1}, {.color = particle.color});
    }
}

void AddParticles(const View& view, const ParticleSystem& system, QuadBatch& quads, MeshBatch& meshes) {
    // Emitter by emitter, so that those listed later lie on top.
    for (const Emitter* emitter : system.emitters) {
        // Worked out at the first birth in view and shared by the emitter's other births, so the
        // region fits the distance of that first one. It stays empty for emitters with a model,
        // which do not read it.
        std::optional<QuadBatch::Look> look;
        for (const ParticleSystem::Birth& birth : system.Births()) {
            if (birth.emitter != emitter) continue;
            // Local particles move along with the system, while others stay where the object was
            // when they were born.
            const Pose& pose = emitter->isLocal ? system.GetObject().WorldPose() : birth.pose;
            const float scale = std::abs(pose.scale.x);
            if (!view.frustum.Touches(Bounds::Around(pose.position, kEffectReach * scale))) continue;
            if (!look && !emitter->model) {
                look = LookOf(view, emitter->sprite, emitter->facing, pose.position, emitter->size.most * scale,
                              emitter->additive);
            }
            for (int i = 0; i < birth.count; ++i) {
                // Subtracted before the narrowing to float, so that a short age stays exact late
                // in a long run.
                const auto age = float(system.Now() - birth.time);
                // Rebuilds the particle from its birth's serial, its index and its age, so nothing
                // has to be stepped from frame to frame. Gives nothing when there is no particle
                // to show.
                std::optional<Particle> particle = emitter->ParticleAt(birth.serial, i, birth.count, age, pose);
                if (!particle) continue;
                particle->color = particle->color * system.color;
                if (emitter->model) {
                    AddModelParticle(view, *emitter, *particle, meshes);
                } else {
                    AddSpriteParticle(view, *emitter, *particle, *look, quads);
                }
            }
        }
    }
}

// The curve through b and c that also respects their neighbours.
Vec3 Between(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // A Catmull-Rom curve: t = 0 gives b, t = 1 gives c, and the slope at b is (c - a) / 2.
    // Neighbouring stretches thus meet without a corner.
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

void AddTrail(const View& view, const Trail& trail, QuadBatch& quads) {
    // A blade turns far in one frame, so its arc is filled in.
    constexpr int kBladeSteps = 4;
    // The arc shows in front of the bodies that it cuts through.
    constexpr float kBladeLead = 3;
    const std::vector<Trail::Sample>& samples = trail.Samples();
    const int last = int(samples.size()) - 1;
    if (last < 1 || !view.frustum.Touches(Bounds::Around(samples.back().tip, kEffectReach))) return;

    const int steps = trail.IsBlade() ? kBladeSteps : 1;
    std::vector<QuadBatch::Rung> rungs;
    // Covers each gap between samples in `steps` parts and ends on the last sample. Five samples
    // of a blade give 4 * 4 + 1 = 17 rungs, and step 6 lies halfway between samples 1 and 2.
    for (int step = 0; step <= last * steps; ++step) {
        // Clamping repeats the first or last sample where the curve asks for a neighbour beyond
        // the ends.
        const auto near = [&](int offset) { return samples[std::clamp(step / steps + offset, 0, last)]; };
        const float t = float(step % steps) / float(steps);
        // The age as a share of the trail's life, which drives colour, length and width alike.
        const float age = float(Time::PreciseNow() - std::lerp(near(0).time, near(1).time, t)) / trail.life;
        const Color color = Along(trail.colors, age);
        const Vec3 tip = Between(near(-1).tip, near(0).tip, near(1).tip, near(2).tip, t);
        if (trail.IsBlade()) {
            const Vec3 base = Between(near(-1).base, near(0).base, near(1).base, near(2).base, t);
            // The inner edge creeps toward the tip with age, so the arc narrows to 30% of the
            // blade at the end of its life. It is also far fainter than the outer edge.
            rungs.push_back({view.Nearer(Lerp(base, tip, age * 0.7f), kBladeLead), view.Nearer(tip, kBladeLead),
                             color.WithAlpha(color.a * 0.15f), color});
        } else {
            const float width = trail.width * std::abs(trail.GetObject().Scale().x) * (1 - Clamp01(age) * 0.8f);
            // Square to both the path and the view, so that the ribbon shows its full width to the
            // camera.
            const Vec3 side = Cross(near(1).tip - near(-1).tip, view.forward).Normalized() * width / 2;
            rungs.push_back({tip - side, tip + side, color, color});
        }
    }
    const TextureRegion bare = trail.IsBlade() ? quads.Plain() : quads.SoftSpot();
    quads.AddRibbon({.region = trail.sprite ? trail.sprite.Region() : bare, .additive = trail.additive}, rungs);
}

void AddBeam(const View& view, const Beam& beam, QuadBatch& quads) {
    constexpr float kKinkSpacing = 1.8f;
    // A beam that ends inside a body still shows in front of it.
    constexpr float kLead = 2.5f;
    constexpr int kMostKinks = 24;
    constexpr double kFlickersPerSecond = 20;
    const float strength = beam.Strength();
    const Pose& pose = beam.GetObject().WorldPose();
    const Vec3 from = pose.position, to = pose.TransformPoint(beam.to);
    // The radius is the whole length, twice what the bare line needs, which leaves room for its
    // width and kinks.
    if (strength <= 0 || !view.frustum.Touches(Bounds::Around((from + to) / 2, Distance(from, to)))) return;

    const Vec3 side = Cross(to - from, view.forward).Normalized() * std::abs(pose.scale.x);
    // A steady beam is one straight piece. A jittering one of length 10 gets 10 / 1.8, rounded up
    // to 6; at least 2 are needed for a kink between the ends, which stay fixed.
    const int pieces = beam.jitter > 0 ? std::clamp(CeilToInt(Distance(from, to) / kKinkSpacing), 2, kMostKinks) : 1;
    const auto flicker = uint64_t(Time::PreciseNow() * kFlickersPerSecond);
    const auto addLine = [&](Color color, float width, float additive) {
        // Both lines start a fresh stream from the same seed, so the core follows the kinks of the
        // glow around it. The seed changes 20 times a second, and the ends' positions in its lower
        // half give beams in different places different shapes.
        RandomStream chance(flicker << 32 | uint32_t(RoundToInt(Dot(from + to * 3, {7, 13, 29}))));
        // Full opacity holds down to strength 0.5 and then falls off, so 0.25 gives half. The
        // width shrinks over the whole range, to half at the end.
        const Color faded = color.WithAlpha(color.a * Clamp01(strength * 2));
        std::vector<QuadBatch::Rung> rungs;
        for (int i = 0; i <= pieces; ++i) {
            const float stray = i == 0 || i == pieces ? 0 : chance.Range(-beam.jitter, beam.jitter);
            const Vec3 point = Lerp(from, to, float(i) / float(pieces)) + side * stray;
            const Vec3 half = side * width * Lerp(0.5f, 1, strength) / 2;
            rungs.push_back({view.Nearer(point - half, kLead), view.Nearer(point + half, kLead), faded, faded});
        }
        quads.AddRibbon({beam.sprite ? beam.sprite.Region() : quads.SoftSpot(), Layer::Air, 1, additive}, rungs);
    };
    addLine(beam.color, beam.width, 0.2f);
    addLine(beam.coreColor, beam.width * 0.38f, 0.3f);
}

}  // namespace

// Appends to both batches and clears neither, so the caller must start each picture with empty
// ones.
void GatherEffects(const View& view, QuadBatch& quads, MeshBatch& meshes) {
    for (const SpriteRenderer* sprite : SpriteRenderer::Live()) AddSprite(view, *sprite, quads);
    for (const Trail* trail : Trail::Live()) AddTrail(view, *trail, quads);
    for (const ParticleSystem* system : ParticleSystem::Live()) AddParticles(view, *system, quads, meshes);
    for (const Beam* beam : Beam::Live()) AddBeam(view, *beam, quads);
}

}  // namespace engine
