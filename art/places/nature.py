"""Plants and rocks. Each stands on the origin; the lands choose their colours."""

import math

from kit.color import darken, lighten
from kit.mesh import GLOW, join
from kit.shapes import cone, disc, dome, lathe, polygon, sheet, sphere, star, tube
from kit.vector import curve
from places.parts import BONE, CREAM, DARK_WOOD, PALE_WOOD, capped, crystal, lump, post, shaded


def _trunk(height, color, radius=0.55):
    return lathe([(radius * 1.7, 0), (radius, 0.8), (radius * 0.8, height)], 6, (False, False)).paint(color).grounded()


def leafy_tree(low, high, fruit=None, seed=0):
    crown = lump((2.7, 2.3, 2.7), low, high, seed, 8, 5).move(y=5.2)
    crown += lump((1.8, 1.5, 1.8), low, high, seed + 1).move(1.7, 3.9, -0.9)
    crown += lump((1.7, 1.4, 1.7), low, high, seed + 2).move(-1.7, 4.1, 0.4)
    if fruit:
        crown += join(sphere(0.36, 5, 2).move(0, 5.5 + 0.5 * (i % 3), 2.6 - 0.3 * (i % 3)).rotate(y=i * 76)
                      for i in range(5)).paint(fruit)
    return _trunk(3.6, "#8f5a33") + crown


def pine(low, high, snow=None):
    def tier(radius, base):
        skirt = lathe([(radius, 0), (radius * 0.68, 0.95), (0, 3)], 7, (False, False)).flat().gradient(low, high)
        if snow:
            skirt = skirt.paint_faces(lambda centre, _: snow if centre[1] > 1 else None)
        return skirt.jitter(0.14, round(base)).rotate(y=base * 40).move(y=base)

    return _trunk(1.8, DARK_WOOD, 0.45) + tier(2.6, 1.4) + tier(2.05, 3.1) + tier(1.45, 4.8)


def willow(low, high):
    trunk = tube(curve([(0, 0, 0), (0.5, 2, 0), (-0.2, 4.8, 0)], 2), (1.1, 0.55, 0.5), 6, (False, False))
    strands = join(lathe([(0, -2.6 + 0.5 * (i % 3)), (0.6, -0.6), (0.5, 0.4)], 4, (False, True)).move(0, 4.9, 2.5)
                   .rotate(y=i * 40) for i in range(9))
    crown = lump((3, 1.5, 3), low, high, 4, 8).move(y=5.4)
    return trunk.paint("#5e4a3c").grounded() + crown + strands.flat().gradient(darken(low, 0.15), low)


def dead_tree(color, tips=None):
    limbs = ([(0, 0, 0), (0.3, 2.2, 0), (-0.3, 4.2, 0.2), (0.5, 6.6, 0)],
             [(0.2, 2.3, 0), (1.8, 3.2, 0.3), (2.2, 5.2, 0)],
             [(-0.1, 3.3, 0), (-1.7, 4, -0.5), (-2.1, 5.7, 0)], [(0, 3.8, 0), (0.3, 4.6, 1.5), (0, 5.9, 1.9)])
    wood = join(tube(limb, (0.4, 0.3, 0) if i else (0.95, 0.55, 0.4, 0), 5, (False, False))
                for i, limb in enumerate(limbs)).gradient(*shaded(color))
    return wood + join(sphere(0.28, 4, 3).move(*limb[-1]).glow(tips) for limb in limbs if tips)


def palm():
    trunk = tube(curve([(0, 0, 0), (0.3, 3, 0), (1.2, 6.2, 0)], 3), (0.65, 0.38), 5, (False, False))
    trunk = trunk.paint_faces(lambda centre, _: "#b9854c" if int(centre[1]) % 2 else "#9c6a3a")
    half = polygon((0, 0, 0), (0, 1, 1.8), (0.85, 0.5, 1.8)) + polygon((0, 1, 1.8), (0, -0.5, 3.9), (0.85, 0.5, 1.8))
    fronds = half.mirror().gradient("#2f9a48", "#8fd94e", axis=2).around(7)
    nuts = sphere(0.38, 5, 3).move(0, -0.3, 0.5).paint(DARK_WOOD).around(3)
    return trunk + (fronds + nuts).move(1.2, 6.2, 0)


def cactus():
    stem = lathe([(0.65, 0), (0.8, 3.2), (0.55, 4), (0, 4.3)], 7, (False, False))
    arm = tube([(0.4, 1.6, 0), (1.4, 1.7, 0), (1.65, 2.3, 0), (1.65, 3.1, 0), (1.65, 3.4, 0)],
               (0.4, 0.45, 0.45, 0.4, 0), 5, (False, False))
    bloom = lump((0.4, 0.3, 0.4), "#e8477e", "#ff9cc0", sides=5, rings=3).move(y=4.35)
    return (stem + arm + arm.flip_x().move(y=-0.7)).flat().gradient("#2f8a55", "#7fcf68") + bloom


def toadstool(cap, size=1.0, spots=CREAM):
    stem = lathe([(0.42, 0), (0.28, 1.1)], 5, (False, False)).paint(CREAM).grounded()
    top = dome((1, 0.7, 1), 8, 2).gradient(*shaded(cap))
    dots = join(disc(0.17, 5).aim((0, 1, 0.75), (0, 0.45, 0.78)).rotate(y=i * 72) for i in range(5))
    return (stem + (top + (dots + disc(0.2, 5).move(y=0.71)).paint(spots, GLOW)).move(y=1)).scale(size)


def toadstools(cap):
    return toadstool(cap, 0.85) + toadstool(cap, 0.5).place((1.1, 0, -0.4), (0, 0, -12))


def bush(low, high, berries=None):
    leaves = lump((1.5, 1.25, 1.4), low, high, 3).move(y=0.7) + lump((1, 0.85, 1), low, high, 5, 6).move(1.3, 0.5, -0.4)
    return leaves + join(sphere(0.23, 4, 2).move(0, 1.3 + 0.25 * (i % 2), 1.25 - 0.3 * (i % 2)).rotate(y=i * 70)
                         .paint(berries) for i in range(5) if berries)


def boulders(color, cap=None, seed=0):
    rocks = lump((1.6, 1.4, 1.35), *shaded(color), seed, 6).move(y=0.6)
    rocks += lump((0.85, 0.7, 0.8), *shaded(color), seed + 1, 5).move(1.5, 0.3, -0.8)
    return capped(rocks, cap, 0.72) if cap else rocks


def crag(color, cap):
    def spire(radius, height, seed):
        profile = [(radius, 0), (radius * 0.85, height * 0.45), (radius * 0.6, height * 0.9), (0, height)]
        return lathe(profile, 6, (False, False)).jitter(0.3, seed).flat().gradient(*shaded(color, 0.35))

    return capped(spire(2.1, 5.6, 1) + spire(1.4, 3.2, 2).move(1.7, 0, -1) + spire(1.1, 2, 3).move(-1.6, 0, -0.9), cap)


def crystals(low, high, size=1.0):
    leaning = join(crystal(0.45, 1.6 + 0.35 * i, low, high).place((0, 0, 0.55), (26, 0, 0)).rotate(y=i * 97)
                   for i in range(4))
    return (crystal(0.7, 3.6, low, high) + leaning).scale(size)


def vent(color):
    """A knee-high volcano."""
    slope = lathe([(1.9, 0), (1.2, 1), (0.9, 1.9), (0.65, 1.6)], 7, (False, False)).jitter(0.12).flat()
    return slope.gradient(*shaded(color)) + disc(0.8, 7).move(y=1.72).glow("#ffa52e")


def stump():
    bark = lathe([(1.2, 0), (0.85, 0.4), (0.8, 1.1)], 7, (False, False)).paint(DARK_WOOD)
    return bark + disc(0.8, 7).move(y=1.1).paint(PALE_WOOD) + disc(0.4, 7).move(y=1.12).paint("#c48c50")


def ribs():
    rib = tube(curve([(1.3, 0, 0), (1.4, 1.2, 0), (0.4, 2.3, 0)], 2), (0.26, 0.2, 0), 4, (False, False)).mirror()
    return join(rib.scale(1 - 0.14 * i).move(z=i * 0.9 - 1) for i in range(3)).paint(BONE).grounded()


def tuft(low, high, height=0.9):
    blades = join(cone(0.17, height * (1 - 0.15 * i), 3, False).place((0, 0, 0.16), (22, 0, 0)).rotate(y=i * 120)
                  for i in range(3))
    return blades.gradient(low, high)


def reeds():
    heads = join((post(0.06, 1.7, "#7fa447", 3) + post(0.17, 0.65, DARK_WOOD, 4).move(y=1.7))
                 .place((0, 0, 0.3), (9 + 3 * i, 0, 0)).rotate(y=i * 125) for i in range(3))
    return heads + tuft("#3f7444", "#9cc45a", 1).scale(2)


def flowers(color):
    bloom = sheet(star(5, 0.36, 0.22)).rotate(x=-90).paint(color) + disc(0.12, 5).move(y=0.03).paint("#ffc93a")
    return join(bloom.place((0, 0.3, 0.35 + 0.25 * i), (12, 0, 0), 1 - 0.15 * i).rotate(y=i * 130) for i in range(3))


def pebbles(color):
    pebble = lathe([(0.42, 0), (0.26, 0.24)], 5, (False, True)).flat().gradient(*shaded(color, 0.2))
    return pebble + pebble.place((0.75, 0, 0.3), (0, 40, 0), 0.6)


def lily_pad(bloom=None):
    outline = [(0.2, 0)] + [(1.3 * math.cos(a / 1.5 + 0.4), 1.3 * math.sin(a / 1.5 + 0.4)) for a in range(9)]
    pad = sheet(outline).rotate(x=-90).move(y=0.3).paint("#74c255")
    pad += pad.place((2.2, 0.1, 1), (0, 120, 0), 0.65).paint("#5aab52")
    return pad + tuft(bloom, lighten(bloom, 0.6), 0.5).scale(2.4, 1.4, 2.4).move(y=0.3) if bloom else pad


def floe():
    slab = lathe([(2.3, -0.3), (2.1, 0.7)], 6, (False, True)).jitter((0.5, 0, 0.5), 2).flat().paint("#9fdcf2")
    return capped(slab + slab.place((3.3, 0, 1.6), (0, 70, 0), 0.45), "#f2f9ff")


def cloud(low="#cfdcf5", high="#ffffff"):
    puffs = ((0, 0.6, 0, 2.4), (2.5, 0.2, -0.3, 1.7), (-2.4, 0.2, 0.2, 1.8), (0.7, 0, -1.6, 1.4), (4.2, -0.1, 0, 1))
    balls = join(sphere((r, r * 0.7, r * 0.85), 8, 5).move(x, y, z) for x, y, z, r in puffs)
    return balls.material(GLOW).gradient(low, high)
