"""Colours and small building blocks that scenery, buildings and props share."""

import math

from kit.color import darken, lighten, mix, with_alpha
from kit.mesh import HAZE, join
from kit.shapes import box, cone, cylinder, lathe, sphere, surface, tube

WOOD, PALE_WOOD, DARK_WOOD = "#b9793f", "#dba566", "#7a4a2b"
STONE, DARK_STONE, PALE_STONE = "#aeb2bd", "#767b8f", "#dcd9d0"
IRON, STEEL = "#474b60", "#d5deea"
GOLD, DEEP_GOLD = "#ffd23e", "#e6951c"
BONE, CREAM = "#efe6cd", "#fbeed2"
RED, SNOW = "#e0483e", "#f7fbff"
FIRE = ("#ff6a1f", "#ffe36b")
SOUL_FIRE = ("#1fc9b4", "#d0fff0")


def block(width, height, depth, color, bevel=0.0, taper=1.0):
    """A box that stands on the ground."""
    return box(width, height, depth, bevel, taper).move(y=height / 2).without_underside().paint(color)


def post(radius, height, color, sides=6, top=None):
    return cylinder(radius, height, sides, top, (False, True)).paint(color)


def beam(start, end, thickness, color, sides=4):
    return tube([start, end], thickness, sides).paint(color)


def lump(radii, low, high, seed=0, sides=7, rings=4):
    """A faceted, uneven ball that is lighter on top: foliage, boulders, clouds."""
    ball = sphere(1, sides, rings).jitter(0.13, seed).flat().without(lambda _, normal: normal[1] < -0.75)
    return ball.scale(*radii).gradient(low, high)


def crystal(radius, height, low, high):
    return lathe([(radius * 0.7, 0), (radius, height * 0.7), (0, height)], 5, (False, False)).flat().gradient(low, high)


def flame(size, colors=FIRE):
    tongue = lathe([(0.25, 0), (0.5, 0.35), (0.3, 0.85), (0, 1.5)], 5, (False, False)).glow(colors[0])
    tongue = tongue.gradient(colors[1], colors[0])
    return (tongue + tongue.place((0.3, 0, -0.1), (0, 30, -22), 0.65)).scale(size)


def halo(radius, color, alpha, sides=10):
    """A flat spot that fades toward its edge: a shadow, or the light around a fire."""

    def ring(reach):
        return [(reach * math.sin(math.tau * i / sides), 0, reach * math.cos(math.tau * i / sides))
                for i in range(sides)]

    faces = [range(sides)] + [(i, i + sides, (i + 1) % sides + sides, (i + 1) % sides) for i in range(sides)]
    spot = surface(ring(radius * 0.5) + ring(radius), faces).material(HAZE)
    return spot.recolor(lambda p, _: with_alpha(color, alpha if math.hypot(p[0], p[2]) < radius * 0.75 else 0))


def shadow(radius):
    return halo(radius, "#141a38", 0.34, 8).move(y=0.02)


def skull(size=1.0):
    """Looks along -z, toward the camera."""
    head = sphere((0.62, 0.55, 0.6), 7, 4).move(y=0.65).paint(BONE) + block(0.7, 0.45, 0.6, BONE).move(z=-0.2)
    eyes = sphere(0.17, 5, 3).move(0.25, 0.7, -0.46).paint("#2c2438").mirror()
    return (head + eyes).scale(size)


def barrel():
    profile = [(0.75, 0), (0.92, 0.5), (0.94, 0.65), (0.94, 1.35), (0.92, 1.5), (0.75, 2)]
    staves = lathe(profile, 8, (False, True))
    return staves.paint_faces(lambda c, _: IRON if 0.4 < abs(c[1] - 1) < 0.45 else WOOD).grounded()


def crate(size=1.8):
    frame = block(0.26, 1.04, 0.26, DARK_WOOD).move(0.42, 0, 0.42).around(4)
    slat = box(1.1, 0.16, 0.06).rotate(z=42).move(0, 0.5, 0.5).paint(WOOD).around(4)
    return (block(1, 1, 1, PALE_WOOD) + frame + slat).scale(size).grounded()


def lantern(color="#ffdd7a"):
    glass = block(0.6, 0.8, 0.6, color, taper=1.5).glow(color)
    return glass + cone(0.42, 0.45, 4).move(y=0.8).paint(RED).flat() + block(0.7, 0.14, 0.7, IRON).move(y=-0.1)


def brazier(metal=IRON, colors=FIRE):
    bowl = lathe([(0.35, 0), (1, 0.6), (1, 0.85), (0.75, 0.85)], 7, (False, False)).paint(metal)
    return bowl + post(0.78, 0.75, "#000000", 7).glow(colors[0]) + flame(1.2, colors).move(y=0.7)


def coin_heap(radius, seed=0):
    heap = lump((radius, radius * 0.5, radius), DEEP_GOLD, lighten(GOLD, 0.2), seed)
    coin = cylinder(radius * 0.2, radius * 0.06, 6).paint(mix(GOLD, "#ffffff", 0.35))
    loose = join(coin.place((0, radius * (0.5 - 0.09 * i), radius * 0.2 * i), (12 * i, 0, 0)).rotate(y=i * 137)
                 for i in range(6))
    return heap.without(lambda centre, _: centre[1] < -0.1 * radius) + loose


def capped(mesh, color, steepness=0.6):
    """Snow or moss on whatever faces up."""
    return mesh.paint_faces(lambda _, normal: color if normal[1] > steepness else None)


def shaded(color, amount=0.3):
    """The two ends of a gradient around a colour."""
    return darken(color, amount), lighten(color, amount / 2)


def awning(width, depth, first, second):
    """Striped cloth that slopes from the origin down toward -z and ends in scallops."""
    count = round(width / 0.9) | 1
    half, drop = width / count / 2, -depth * 0.35
    stripe = surface([(-half, 0, 0), (half, 0, 0), (half, drop, -depth), (-half, drop, -depth),
                      (half, drop - 0.35, -depth - 0.1), (0, drop - 0.6, -depth - 0.15),
                      (-half, drop - 0.35, -depth - 0.1)], [(0, 1, 2, 3), (3, 2, 4, 5, 6)]).two_sided()
    return join(stripe.move(x=(2 * i + 1) * half - width / 2).paint(second if i % 2 else first) for i in range(count))
