"""Painted building blocks for bodies and clothes. Each takes its colour first."""

import math

from kit import vector
from kit.color import darken, lighten
from kit.mesh import GLOW, TINT, join
from kit.shapes import box, circle, cone, dome, extrude, lathe, loft, sheet, sphere, torus, tube
from kit.vector import ZERO, sub, triple

INK = "#2a2035"
WHITE = "#fffaf0"
BONE = "#f1e7cc"
STEEL = "#cfdae6"
IRON = "#6b7590"
GOLD = "#ffc533"
WOOD = "#96602f"
LEATHER = "#7a4a2c"
MAW = "#8f2438"
EMBER, FIRE, FLARE = "#ff5a1f", "#ff9420", "#ffe45c"
FROST, ICE = "#e2f8ff", "#7fd4f7"


def glowing(mesh):
    return mesh.material(GLOW)


def tinted(mesh):
    return mesh.material(TINT)


def two_tone(back, belly, toward=(0, -0.7, 0.7), limit=0.45):
    """A painter for limbs, chains and bodies: `belly` goes on the faces that look `toward` a direction."""
    return lambda mesh: mesh.paint(back).paint_faces(lambda _, n: belly if vector.dot(n, toward) > limit else None)


def ball(color, radius, at=ZERO, sides=None):
    """The larger it is, the rounder, unless `sides` says otherwise."""
    largest = max(triple(radius))
    sides = sides or (10 if largest >= 0.75 else 8 if largest >= 0.42 else 6 if largest >= 0.16 else 4)
    return sphere(radius, sides, sides // 2 + 1).paint(color).move(*at)


def cap(color, radius, at=ZERO, sides=8, rings=3, base=False):
    return dome(radius, sides, rings, base).paint(color).move(*at)


def patch(color, width, height, at=ZERO, depth=0.1, sides=6):
    """A low oval bump that faces forward."""
    return dome((width, depth, height), sides, 1 if sides < 7 else 2).smooth().rotate(x=90).paint(color).move(*at)


def block(color, size, at=ZERO, bevel=0.0, taper=1.0):
    return box(*size, bevel, taper).paint(color).move(*at)


def turned(color, profile, at=ZERO, sides=8, closed=False):
    return lathe(profile, sides, (closed, closed)).paint(color).move(*at)


def band(color, radius, height, at=ZERO, sides=8):
    """A belt or a cuff, seen from outside and above."""
    return turned(color, [(radius, -height / 2), (radius, height / 2), (radius * 0.75, height / 2)], at, sides)


def ring(color, radius, thickness, at=ZERO, sides=8, section=4):
    return torus(radius, thickness, sides, section).smooth().paint(color).move(*at)


def rod(color, start, end, radius, sides=5):
    return tube([start, end], radius, sides).paint(color)


def spike(color, base, tip, radius, sides=4):
    reach = sub(tip, base)
    return cone(radius, vector.length(reach), sides, base=False).smooth(95).paint(color).aim(reach, base)


def horn(color, path, radius, sides=5, steps=2):
    """Curves through `path` to a point, paler toward it."""
    reach = max(math.dist(path[0], point) for point in path)
    mesh = tube(vector.curve(path, steps), [radius, radius * 0.72, 0], sides, (False, False)).paint(color)
    return mesh.recolor(lambda point, own: lighten(own, 0.3 * min(1.0, math.dist(path[0], point) / reach)))


def strand(color, path, radius, sides=5, steps=2):
    return tube(vector.curve(path, steps), radius, sides).paint(color)


def plate(color, outline, depth=0.12, at=ZERO, bevel=0.0):
    return extrude(outline, depth, bevel).paint(color).move(*at)


def fin(color, outline):
    return sheet(outline).two_sided().paint(color)


def leaf(color, base, tip, width, thickness=0.08):
    """A pointed, ridged blade that lies across x: ears, feathers, petals."""
    length = math.dist(base, tip)
    widest = [(x * width, length * 0.4, z * thickness) for x, z in ((0, 1), (1, 0), (0, -1), (-1, 0))]
    return loft([[ZERO], widest, [(0, length, 0)]], crease=60).paint(color).aim(sub(tip, base), base)


def crystal(color, base, tip, radius, sides=5):
    length = math.dist(base, tip)
    shard = lathe([(radius * 0.65, 0), (radius, length * 0.62), (0, length)], sides, (False, False)).flat()
    return shard.gradient(darken(color, 0.12), lighten(color, 0.5)).aim(sub(tip, base), base)


def gem(color, radius, at=ZERO):
    cut = lathe([(0, -radius * 1.3), (radius, 0), (0, radius * 1.3)], 4)
    return glowing(cut.gradient(darken(color, 0.15), lighten(color, 0.55))).move(*at)


def rock(color, radius, at=ZERO, seed=0, sides=6):
    return ball(color, radius, sides=sides).jitter(0.11 * min(triple(radius)), seed).flat().move(*at)


def flame(base, tip, radius, colors=(FLARE, EMBER), sides=5):
    length = math.dist(base, tip)
    profile = [(0, -radius * 0.5), (radius, length * 0.18), (radius * 0.6, length * 0.55), (0, length)]
    tongue = lathe(profile, sides).warp(lambda p: (p[0] + radius * 0.3 * math.sin(p[1] / length * 6), p[1], p[2]))
    return glowing(tongue.gradient(*colors)).aim(sub(tip, base), base)


def blaze(radius, at=ZERO, colors=(FLARE, EMBER), tongues=4):
    """A tall flame among smaller ones."""
    outer = flame((0, 0, radius * 0.5), (0, radius * 2, radius * 1.15), radius * 0.55, colors, 4).around(tongues, 45)
    return (flame(ZERO, (0, radius * 3.2, -radius * 0.3), radius, colors) + outer).move(*at)


def fan(mesh, count, spread, axis="y"):
    """Copies turned about an axis, over `spread` degrees in all."""
    return join(mesh.rotate(**{axis: spread * (index / (count - 1) - 0.5)}) for index in range(count))


def skirt(color, top, hem, length, at=ZERO, sides=10, ragged=0.0, trim=None):
    """Hangs from `at`. Every other point of the hem is drawn up by `ragged`."""
    middle = top + (hem - top) * 0.8
    edge = [(x, -length + ragged * (index % 2), z) for index, (x, z) in enumerate(circle(hem, sides))]
    fold = [(x, min(-length * 0.75 + ragged, -0.05), z) for x, z in circle(middle, sides)]
    waist = [(x, 0, z) for x, z in circle(top, sides)]
    border = loft([edge, fold], (True, False), 50).paint(trim or color)
    return (border + loft([fold, waist], (False, False), 50).paint(color)).move(*at)


def crown(color, radius, height, at=ZERO, points=6):
    rim = band(color, radius, height * 0.4, (0, height * 0.2, 0), points * 2 if points < 6 else 8)
    tips = spike(color, (0, height * 0.3, radius * 0.86), (0, height, radius * 1.2), radius * 0.36).around(points)
    return (rim + tips).move(*at)


def pointed_hat(color, ribbon, brim, height, at=ZERO):
    """Worn pushed back, so that the face shows from above."""
    path = [(0, 0.05, 0), (0, height * 0.5, -0.05), (0.1, height * 0.88, -0.3), (0.45, height * 0.95, -0.75)]
    peak = tube(vector.curve(path), [0.68, 0.38, 0.2, 0], 8, (False, False)).paint(color)
    disc = turned(color, [(0.5, -0.05), (brim, -0.06), (brim, 0.02), (0.6, 0.16)], sides=10)
    return (peak + disc + band(ribbon, 0.69, 0.24, (0, 0.24, 0))).rotate(x=-20).move(*at)


def skull(radius, at=ZERO, color=BONE):
    socket = patch(INK, 0.27, 0.3, (0.38, 0, 0.8), 0.2).mirror()
    return (ball(color, 1, sides=6) + block(color, (0.9, 0.5, 0.7), (0, -0.8, 0.35)) + socket).scale(radius).move(*at)


def teeth(count, width, length, at=ZERO, curve=0.0, color=WHITE):
    """A row that points down, or up for a negative length; its ends lie `curve` farther back."""
    spots = (2 * index / (count - 1) - 1 for index in range(count))
    bases = ((spot * width / 2, 0, -curve * spot * spot) for spot in spots)
    return join(spike(color, b, (b[0], -length, b[2] + 0.02), abs(length) * 0.45, 3) for b in bases).move(*at)
