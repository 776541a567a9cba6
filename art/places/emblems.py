"""Signs that a player reads at a glance, on pickups and above shop doors. Each is about 2 high, centred on the
origin, and shows its face along -z."""

import math

from kit.color import lighten
from kit.shapes import box, extrude, lathe, sphere, torus
from places.parts import DARK_WOOD, GOLD, STEEL

SOUL_BLUE = ("#35b5f2", "#e0fdff")


def heart(color="#f23f55"):
    lobe = [(0.5 + 0.55 * math.cos(a), 0.4 + 0.55 * math.sin(a)) for a in map(math.radians, range(-35, 150, 35))]
    outline = [(0, -1), *lobe, (0, 0.6), *((-x, y) for x, y in reversed(lobe))]
    return extrude(outline, 0.7, 0.2).gradient(color, lighten(color, 0.3))


def sword(blade=STEEL):
    edge = extrude([(-0.22, -0.4), (0.22, -0.4), (0.27, 0.85), (0, 1.25), (-0.27, 0.85)], 0.22, 0.1).paint(blade)
    hilt = box(1, 0.2, 0.3).move(y=-0.45) + sphere(0.17, 5, 3).move(y=-1.05)
    return edge + hilt.paint(GOLD) + box(0.18, 0.5, 0.18).move(y=-0.75).paint(DARK_WOOD)


def bolt():
    outline = [(0.55, 1.1), (-0.2, 1.1), (-0.65, -0.15), (-0.1, -0.15), (-0.35, -1.15), (0.7, 0.3), (0.15, 0.3)]
    return extrude(outline, 0.4, 0.1).gradient("#ffa51f", "#fff07a")


def soul():
    wisp = lathe([(0, -0.85), (0.55, -0.65), (0.75, -0.15), (0.55, 0.4), (0.22, 0.8), (0, 1.3)], 8)
    wisp = wisp.warp(lambda p: (p[0] + 0.3 * max(p[1], 0) ** 2, p[1], p[2])).glow(SOUL_BLUE[0])
    eyes = sphere((0.12, 0.18, 0.1), 5, 3).move(0.25, 0.1, -0.62).glow("#17407a").mirror()
    return wisp.gradient(SOUL_BLUE[1], SOUL_BLUE[0]) + eyes


def pouch(color):
    sack = lathe([(0, -0.95), (0.75, -0.8), (0.95, -0.2), (0.4, 0.5), (0.65, 0.95), (0, 0.7)], 8)
    return sack.paint(color).grounded() + torus(0.42, 0.12, 8).move(y=0.5).paint(GOLD)


def paw(color):
    toes = sphere((0.26, 0.34, 0.16), 6, 3)
    toes = (toes.move(0.3, 0.62, 0) + toes.rotate(z=-30).move(0.8, 0.15, 0)).mirror()
    return (sphere((0.6, 0.5, 0.2), 8, 4).move(y=-0.35) + toes).paint(color)
