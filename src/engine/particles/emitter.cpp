/*
 * Works out any particle directly from its birth and age, with no state kept from frame to frame.
 * `ParticleAt` seeds a random stream, draws the particle's life, has `ThrowFrom` pick its start
 * and heading, then applies drag, gravity and orbit as closed formulas. Since the draws are
 * repeated at each call, their order is part of the result: an extra draw in the middle changes
 * everything drawn after it.
 */
#include "engine/particles/emitter.h"

#include "engine/core/random.h"

namespace engine {
namespace {

Vec3 Around(float turns) {
    return {std::sin(turns * 2 * kPi), 0, std::cos(turns * 2 * kPi)};
}

struct Throw {
    Vec3 place;
    Vec3 heading;
};

Vec3 HeadingInCone(const Emitter& emitter, RandomStream& chance) {
    const Vec2 aside = chance.InsideUnitCircle() * emitter.angle;
    return Quat::LookRotation(emitter.direction) * (Quat::Euler(aside.x, aside.y, 0) * Vec3::Forward());
}

// `turn` is the particle's share of the way round a ring.
Throw ThrowFrom(const Emitter& emitter, RandomStream& chance, float turn) {
    switch (emitter.shape) {
        case Emitter::Shape::Sphere:
        case Emitter::Shape::Dome: {
            Vec3 inside = chance.InsideUnitSphere();
            if (emitter.shape == Emitter::Shape::Dome) inside.y = std::abs(inside.y);
            return {inside * emitter.radius, inside.Normalized()};
        }
        case Emitter::Shape::Disc: {
            const Vec3 heading = Around(chance.Value());
            // The root spreads particles evenly over the area: a draw of 0.25 lands at half the
            // radius, which encloses a quarter of the disc.
            return {heading * emitter.radius * std::sqrt(chance.Value()), heading};
        }
        case Emitter::Shape::Ring: return {Around(turn) * emitter.radius, Around(turn)};
        case Emitter::Shape::Cone: return {chance.InsideUnitSphere() * emitter.radius, HeadingInCone(emitter, chance)};
        case Emitter::Shape::Box: {
            const Vec3 inside{chance.Value() - 0.5f, chance.Value() - 0.5f, chance.Value() - 0.5f};
            return {inside * emitter.box, HeadingInCone(emitter, chance)};
        }
    }
    return {};
}

}  // namespace

void ReadValue(const Source& source, Spread& field) {
    Vec2 ends;
    ReadValue(source, ends);
    field = {ends.x, ends.y};
}

void Emitter::Describe(Fields& fields) {
    BIND_FIELDS(fields, sprite, model, facing, additive, burst, rate, delay, isLocal, shape, offset, radius, box,
                direction, angle, life, speed, velocity, gravity, drag, orbit, size, aspect, stretch, rotation, spin,
                tilt, sizeOverLife, colors, palette);
    if (!sprite && !model) fields.Fail("an emitter needs a sprite or a model");
    // `ParticleAt` divides by the drawn life, and `ParticleSystem` forgets a birth once
    // `life.most` has passed.
    if (life.least <= 0 || life.most < life.least) fields.Fail("life must be above 0, the least first");
}

std::optional<Particle> Emitter::ParticleAt(uint32_t serial, int index, int count, float age, const Pose& pose) const {
    // The golden ratio spreads particles that come one by one evenly round a ring.
    constexpr double kGoldenTurn = 0.6180339887;
    // Serial and index fill separate halves of the seed, so no two particles share one until
    // serials wrap.
    RandomStream chance(uint64_t(serial) << 32 | uint32_t(index));
    const float share = age / life.At(chance.Value());
    if (share >= 1) return std::nullopt;

    const float turn = count > 1 ? float(index) / float(count) : float(std::fmod(serial * kGoldenTurn, 1));
    const auto [place, heading] = ThrowFrom(*this, chance, turn);
    const Vec3 launch = heading * speed.At(chance.Value()) + velocity;
    const float kept = std::exp(-drag * age);
    // The integral of `kept` over the age. With drag 2 at age 1, `kept` is 0.135 and `coasting`
    // 0.432, so a launch speed of 10 has covered 4.32. Without drag the formula would divide by 0.
    const float coasting = drag > 0 ? (1 - kept) / drag : age;
    const float fall = gravity * (drag > 0 ? (age - coasting) / drag : age * age / 2);

    const Quat swirl = Quat::AngleAxis(orbit * age, Vec3::Up());
    const Vec3 local = swirl * (place + launch * coasting);
    // The second term is the speed of the orbit itself, hence radians: 90 degrees a second at
    // distance 2 adds 3.14.
    const Vec3 localVelocity = swirl * launch * kept + Cross(Vec3::Up(), local) * (orbit * kDegToRad);
    const float scale = std::abs(pose.scale.x);
    const Color own = palette.empty() ? Color::White() : chance.Pick(palette);
    return Particle{
        .position = pose.TransformPoint(offset + local) + Vec3::Down() * fall * scale,
        .velocity = (pose.rotation * localVelocity + Vec3::Down() * gravity * coasting) * scale,
        .heading =
            pose.rotation * (swirl * (shape == Shape::Sphere && launch == Vec3::Zero() ? Vec3::Forward() : heading)),
        .size = size.At(chance.Value()) * Along(sizeOverLife, share, 1.f) * scale,
        .rotation = rotation.At(chance.Value()) + spin.At(chance.Value()) * age,
        .color = own * Along(colors, share, Color::White()),
    };
}

}  // namespace engine
