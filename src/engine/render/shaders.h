// The scene's shaders. On a software rasteriser a pixel costs as much as a vertex, and there are far more of them, so
// light and fog are worked out per vertex. Colours are mixed as they are authored, in sRGB, and leave premultiplied.
#pragma once

namespace engine::shaders {

// SCENERY: placed and painted by uniforms, and shaded by the ground shadows. LIQUID: scenery that ripples.
inline constexpr char kMeshVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 baseColor;
layout(location = 3) in vec4 material;  // unlit, tinted, liquid, mark
uniform mat4 viewProjection;
uniform vec3 eye, towardKey, key, fill, rim, fog;
uniform vec2 fogRange;
uniform float time;
out vec4 color;
#ifdef SCENERY
uniform mat3x4 placing;
uniform vec4 tint, paint, flash, shadowU, shadowV;
out vec4 shadow;  // where in the picture, and how much of its red and of its green
#else
uniform float marking;  // 1 while solid figures leave their marks in alpha
#endif
#ifdef LIQUID
out vec3 ripple;
#endif

void main() {
    vec4 base = baseColor;
    float unlit = material.x;
#ifdef SCENERY
    vec3 world = vec4(position, 1.0) * placing;
    vec3 facing = normalize(vec4(normal, 0.0) * placing);
    base *= paint * mix(vec4(1.0), tint, material.y);
    base.rgb = mix(base.rgb, flash.rgb, flash.a);
    unlit = max(unlit, flash.a);
#else
    vec3 world = position;
    vec3 facing = normalize(normal);
#endif
#ifdef LIQUID
    if (world.y < -2.0) world.y += 0.12 * sin(time * 1.3 + world.x * 0.21 + world.z * 0.17);
#endif
    float distance = length(eye - world);
    float sun = clamp(dot(facing, towardKey) * 0.85 + 0.15, 0.0, 1.0);
    vec3 light = fill * (0.70 + 0.12 * facing.y) + key * sun * 0.47;
    vec3 lit = base.rgb * light;
#ifndef SCENERY
    float edge = 1.0 - clamp(dot(facing, eye - world) / distance, 0.0, 1.0);
    lit += rim * (base.rgb * 0.5 + 0.25) * edge * edge * edge * (0.5 + 0.4 * facing.y);
    lit += base.rgb * 0.09;
#endif
    float haze = smoothstep(fogRange.x, fogRange.y, distance);
    color = vec4(mix(mix(lit, base.rgb, unlit), fog, haze), 1.0) * base.a;
#ifdef SCENERY
    float onGround = smoothstep(1.2, 0.4, abs(world.y)) * max(facing.y, 0.0);
    float onSea = step(world.y, -2.0) * material.z;
    shadow.xy = vec2(dot(vec4(world, 1.0), shadowU), dot(vec4(world, 1.0), shadowV));
    shadow.zw = vec2(onGround, onSea * 0.7) * (1.0 - unlit) * (1.0 - haze);
#else
    color.a = mix(color.a, material.w, marking);
#endif
#ifdef LIQUID
    ripple = vec3(world.xz, 1.0 - haze);
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
})";

// Liquid gets its movement here, scaled by `ripple.z`, which falls to 0 in full fog. Wave gives 1
// at phase 0, 0.5 at 0.25 and 0 at 0.5; `height` is the product of two such waves. Below 0.3 it
// darkens the colour a little, above it brightens, and a white glint sets in at about 0.88 and is
// full at about 0.97. Shadows are multiplied in last, so they dim the glints too. Red and green of
// the shadow picture are weighed by `shadow.z` and `shadow.w`; where both weights are 0, the
// colour stays as it is. Alpha is never changed.
inline constexpr char kMeshFragment[] = R"(
in vec4 color;
out vec4 pixel;
#ifdef SCENERY
uniform sampler2D shadows;
uniform vec3 shade;
in vec4 shadow;
#endif
#ifdef LIQUID
uniform float time;
in vec3 ripple;

// Smooth waves from 0 to 1, much cheaper than sines.
vec2 Wave(vec2 phase) {
    vec2 saw = abs(fract(phase) * 2.0 - 1.0);
    return saw * saw * (3.0 - 2.0 * saw);
}
#endif

void main() {
    pixel = color;
#ifdef LIQUID
    vec2 bend = Wave(ripple.yx * vec2(0.083, 0.071) + time * vec2(0.09, -0.07));
    vec2 crests = Wave(ripple.xy * vec2(0.11, 0.23) + bend * vec2(0.5, 0.7) + time * vec2(0.05, 0.12));
    float height = crests.x * crests.y;
    pixel.rgb += ripple.z * ((height - 0.3) * 0.07 * color.rgb + clamp(height * 12.0 - 10.6, 0.0, 1.0) * 0.13);
#endif
#ifdef SCENERY
    pixel.rgb *= 1.0 - shade * dot(texture(shadows, shadow.xy).rg, shadow.zw);
#endif
})";

// Corners arrive in world space, already moved toward the eye by QuadBatch, so the camera's matrix
// is all that is left to apply. With no uniform that belongs to a single quad, many quads can
// share one draw call. The locations must agree with the attributes set in QuadBatch's
// constructor, and `paint` is premultiplied before it gets here.
inline constexpr char kQuadVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 paint;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 color;

void main() {
    uv = corner;
    color = paint;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

// Multiplying a premultiplied texel by a premultiplied colour gives a premultiplied result, which
// the blend state of the see-through things relies on. A texel of 0.5 in all four channels times
// an additive red of (0.5, 0, 0, 0) gives (0.25, 0, 0, 0): alpha stays 0, so the light is added
// and nothing behind is hidden. QuadBatch::Draw binds the texture to unit 0, where a sampler
// uniform points until it is set.
inline constexpr char kQuadFragment[] = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;

void main() {
    pixel = texture(picture, uv) * color;
})";

// Projects a mesh into the shadow picture. `shadowU` and `shadowV` turn a world position into
// picture coordinates from 0 to 1, which are stretched to the -1 to 1 of clip space: 0.25 becomes
// -0.5. kMeshVertex uses the same two formulas to find where to read, so both must change together
// and be given the same values. Each column of `placing` holds one row of the transform, hence the
// vector stands on its left. Depth is a constant 0, so the height is passed on separately.
inline constexpr char kShadowVertex[] = R"(
layout(location = 0) in vec3 position;
uniform mat3x4 placing;
uniform vec4 shadowU, shadowV;
out float height;

void main() {
    vec4 world = vec4(vec4(position, 1.0) * placing, 1.0);
    height = world.y;
    gl_Position = vec4(vec2(dot(world, shadowU), dot(world, shadowV)) * 2.0 - 1.0, 0.0, 1.0);
})";

// Sorts casters by height into two channels: red from 0.45 up, green from -2.5 up. A point at
// height 3 writes both, one at 0 only green, one at -3 neither. kMeshVertex weighs red for the
// ground and green for liquid at or below -2, so a floor at height 0 casts nothing on itself but
// still shades the sea beneath it. Moving a threshold below the height of the surface that reads
// its channel would make that surface shade itself.
inline constexpr char kShadowFragment[] = R"(
in float height;
out vec4 pixel;

void main() {
    pixel = vec4(step(0.45, height), step(-2.5, height), 0.0, 0.0);
})";

// One triangle that covers the viewport.
inline constexpr char kWholeViewVertex[] = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Averages four taps, each one texel of the source picture away along a diagonal; the point itself
// is not sampled. The weights add up to 1, so an even area keeps its value, while a spot where one
// tap reads 1 and the others 0 becomes 0.25. The step comes from the source's own size, so no
// uniform has to follow when that size changes.
inline constexpr char kSoftenFragment[] = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 pixel;

void main() {
    vec2 reach = 1.0 / vec2(textureSize(picture, 0));
    vec2 across = vec2(reach.x, -reach.y);
    pixel = 0.25 * (texture(picture, uv + reach) + texture(picture, uv - reach) + texture(picture, uv + across) +
                    texture(picture, uv - across));
})";

// Puts the picture on the screen, with a dark line wherever a figure's mark in alpha is stronger close by; between two
// figures the line goes on the side of the weaker mark. EDGE_FILTER smooths a picture without samples: each pixel is
// blended along the edge that runs through it, and flat areas keep their one sample.
inline constexpr char kPictureFragment[] = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 uv;
out vec4 pixel;

vec4 Near(ivec2 place, int x, int y) {
    return texelFetch(picture, clamp(place + ivec2(x, y), ivec2(0), textureSize(picture, 0) - 1), 0);
}

#ifdef EDGE_FILTER
vec4 At(vec2 offset) {
    return textureLod(picture, uv + offset * texel, 0.0);
}

float Brightness(float x, float y) {
    return dot(At(vec2(x, y)).rgb, vec3(0.35, 0.5, 0.15));
}

vec3 Smoothed() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    // The nearer an edge is to level or upright, the longer its steps.
    vec2 reach = clamp(along / (min(size.x, size.y) + 0.03), -3.0, 3.0) * 0.36;
    return 0.5 * (At(reach).rgb + At(-reach).rgb);
}
#endif

void main() {
    ivec2 place = ivec2(uv / texel);
    vec4 here = Near(place, 0, 0);
#ifdef EDGE_FILTER
    vec3 color = Smoothed();
#else
    vec3 color = here.rgb;
#endif
    // The four pixels beside it count in full; across its corners, only a mark that stands out from the ground counts.
    const ivec2 kAround[8] = ivec2[8](ivec2(1, 0), ivec2(-1, 0), ivec2(0, 1), ivec2(0, -1), ivec2(-1, -1), ivec2(1, -1),
                                      ivec2(-1, 1), ivec2(1, 1));
    vec4 marked = vec4(0.0);
    float mark = -1.0;
    for (int i = 0; i < 8; ++i) {
        vec4 tap = Near(place, kAround[i].x, kAround[i].y);
        float weighed = tap.a * (i < 4 ? 1.0 : 0.6);
        if (weighed > mark) {
            marked = tap;
            mark = weighed;
        }
    }
    // Marks differ by 60 in 255 at the least; a smaller step is a mark partly hidden by something seen through.
    float line = smoothstep(0.1, 0.2, mark - here.a);
    vec3 ink = marked.rgb * 0.16 + vec3(0.09, 0.05, 0.17);
    pixel = vec4(mix(color, ink, line), 1.0);
})";

}  // namespace engine::shaders
