"""White sprites that particles, trails and ground markers tint. Whatever has a direction points up."""

import math
import random

from .catalogue import sprite
from .palette import WHITE
from .picture import Linear, Radial, fade, vertical
from .shapes import box, circle, crescent, cross, ellipse, polar, polygon, polyline, ring, rounded, sparkle, star
from .skills import FLAME, snowflake_arms

SHADED = "#c4c4c4"


def effect(name, width=128, height=None):
    return sprite(f"fx/{name}", width, height or width)


def glowing_line(p, path, width):
    for spread, opacity in ((4, 0.08), (3, 0.12), (2, 0.25), (1, 1)):
        p.stroke(path, WHITE, width * spread, opacity)


def halo(p, stops):
    """A round gradient over the whole picture, from (offset, opacity) pairs."""
    middle = p.width / 2
    p.fill(circle(middle, middle, middle - 1),
           Radial((middle, middle), middle - 1, [(offset, WHITE, opacity) for offset, opacity in stops]))


@effect("dot", 64)
def dot(p):
    halo(p, [(0, 1), (0.5, 1), (0.75, 0.4), (1, 0)])


@effect("glow")
def glow(p):
    halo(p, [(i / 8, (1 - i / 8) ** 1.8) for i in range(9)])


@effect("spark", 64, 128)
def spark(p):
    for half, opacity in ((28, 0.12), (19, 0.3), (10, 1)):
        p.fill(f"M32 2Q{32 + half * 2} 30 32 126Q{32 - half * 2} 30 32 2Z", WHITE, opacity)


@effect("star")
def twinkle(p):
    p.glow(64, 64, 46, WHITE, 0.6)
    p.fill(sparkle(64, 64, 62, 0.1), WHITE)


@effect("burst")
def burst(p):
    p.glow(64, 64, 60, WHITE, 0.5)
    reaches = (62, 40, 56, 36, 61, 44, 52, 38, 58)
    p.fill(polygon(polar(64, 64, radius, i * 40 + offset) for i, reach in enumerate(reaches)
                   for radius, offset in ((reach, 0), (19, 20))), WHITE)


@effect("smoke")
def smoke(p):
    puffs = ((44, 42, 27), (80, 38, 28), (96, 68, 26), (30, 74, 24), (78, 92, 26), (50, 92, 24), (62, 62, 32))
    for x, y, radius in puffs:
        p.fill(circle(x, y, radius + 3),
               Radial((x, y), radius + 3, [(0, WHITE), (0.6, "#f4f4f4"), (0.84, "#e4e4e4", 0.9), (1, "#e0e0e0", 0)]))


@effect("flame")
def flame(p):
    for scale, opacity in ((1.08, 0.2), (0.96, 0.45), (0.78, 1)):
        with p.at(64, 92, scale, pivot=(64, 90)):
            p.fill(FLAME, WHITE, opacity)


@effect("snowflake")
def snowflake(p):
    p.glow(64, 64, 56, WHITE, 0.35)
    p.stroke(snowflake_arms(64, 64, 56), WHITE, 8)


@effect("shard")
def shard(p):
    p.fill("M64 3L88 48 76 108 60 125 42 76 46 40Z", WHITE)
    p.fill("M64 3L88 48 76 108 60 125 68 52Z", SHADED)


@effect("rock", 64)
def rock(p):
    p.fill("M22 6L48 10 60 32 48 56 18 58 4 32Z", SHADED)
    p.fill("M22 6L48 10 42 34 20 40 4 32Z", WHITE)


@effect("ring", 256)
def thin_ring(p):
    halo(p, [(0, 0), (0.78, 0), (0.86, 0.35), (0.89, 1), (0.93, 1), (0.95, 0.35), (1, 0)])


@effect("shockwave", 256)
def shockwave(p):
    halo(p, [(0, 0), (0.45, 0), (0.72, 0.22), (0.87, 0.6), (0.93, 1), (0.96, 1), (1, 0)])


@effect("slash", 256)
def slash(p):
    for thickness, opacity in ((76, 0.14), (60, 0.2), (44, 0.35), (26, 1)):
        p.fill(crescent(128, 140, 124, thickness, -100, 100), WHITE, opacity)


@effect("bolt", 128, 256)
def bolt(p):
    glowing_line(p, "M64 14L48 52 78 78 44 124 82 152 54 198 70 214 64 242", 6.5)
    glowing_line(p, "M78 78L102 102 96 124M44 124L24 152 30 174", 3)


@effect("leaf", 64)
def leaf(p):
    p.fill("M32 2C62 22 56 50 32 60 8 50 2 22 32 2Z", WHITE)
    p.fill("M32 2C62 22 56 50 32 60Z", SHADED)


@effect("bat", 64)
def bat(p):
    p.fill("M32 24L36 16 38 26Q50 14 63 24 56 28 56 38 49 33 45 41 38 38 32 50 26 38 19 41 15 33 8 38 8 28 1 24"
           "Q14 14 26 26L28 16Z", WHITE)


@effect("drop", 64)
def drop(p):
    p.fill("M32 3C40 20 51 29 51 42 51 67 13 67 13 42 13 29 24 20 32 3Z", vertical(10, 64, WHITE, WHITE, SHADED))


@effect("bubble")
def bubble(p):
    halo(p, [(0, 0.08), (0.7, 0.22), (0.88, 0.6), (0.95, 1), (1, 0)])
    with p.at(42, 38, turn=-42):
        p.fill(ellipse(64, 64, 16, 8), WHITE)


@effect("plus", 64)
def plus(p):
    p.glow(32, 32, 31, WHITE, 0.5)
    p.fill(rounded(cross(32, 32, 25, 8), 4), WHITE)


@effect("confetti", 32)
def confetti(p):
    p.fill(box(8, 2, 24, 30, 3), WHITE)


@effect("web", 256)
def web(p):
    for turn in range(0, 360, 45):
        p.stroke(polyline([(128, 128), polar(128, 128, 123, turn)]), WHITE, 5)
        for radius in (30, 58, 86, 112):
            start, end = polar(128, 128, radius, turn), polar(128, 128, radius, turn + 45)
            sag = polar(128, 128, radius * 0.76, turn + 22.5)
            p.stroke("M{} {}Q{} {} {} {}".format(*start, *sag, *end), WHITE, 4)


@effect("crack", 256)
def crack(p):
    chance = random.Random(4)
    p.fill(star(128, 128, 26, 15, 7), WHITE)
    for arm in range(9):
        reach = chance.uniform(92, 124)
        points = [polar(128, 128, reach * i / 5, arm * 40 + chance.uniform(-11, 11)) for i in range(6)]
        for i in range(5):
            p.stroke(polyline(points[i:i + 2]), WHITE, 11 - i * 2.1)
        p.stroke(polyline([points[2], polar(128, 128, reach * 0.66, arm * 40 + 20)]), WHITE, 3)


@effect("rune_circle", 256)
def rune_circle(p):
    runes = ("M0 -8L7 6H-7Z", circle(0, 0, 6), "M-7 -5Q0 2 7 -5M-7 3Q0 10 7 3", "M0 -9L7 0 0 9 -7 0Z")
    halo(p, [(0, 0.05), (0.7, 0.15), (0.95, 0.3), (1, 0)])
    glowing_line(p, circle(128, 128, 119), 4)
    glowing_line(p, circle(128, 128, 88) + circle(128, 128, 30), 3)
    for start in (0, 45):
        p.stroke(polygon(polar(128, 128, 88, start + turn) for turn in range(0, 360, 90)), WHITE, 3)
    p.fill(sparkle(128, 128, 24), WHITE)
    for i in range(16):
        with p.at(*polar(128, 128, 103, i * 22.5), turn=i * 22.5, pivot=(0, 0)):
            p.stroke(runes[i % len(runes)], WHITE, 3)


@effect("swirl", 256)
def swirl(p):
    p.glow(128, 128, 90, WHITE, 0.6)
    for start in range(0, 360, 90):
        shares = [i / 40 for i in range(41)]
        outer = [polar(128, 128, 8 + 116 * t, start + 250 * t) for t in shares]
        inner = [polar(128, 128, 8 + 116 * t - 22 * math.sin(math.pi * t * t), start + 250 * t) for t in shares]
        p.fill(polygon(outer + inner[::-1]), WHITE, 0.9)


@effect("trail", 128, 32)
def trail(p):
    """Clear at the left (the tail), solid at the right, soft along both sides."""
    for inset in range(1, 13, 2):
        p.fill(box(0, inset, 128, 32 - inset), Linear((0, 0), (128, 0), fade(WHITE, 0, 0.12, 0.3, 0.5)))


@effect("beam", 64)
def beam(p):
    p.fill(box(0, 0, 64, 64), Linear((0, 0), (64, 0), fade(WHITE, 0, 0.15, 0.5, 1, 1, 1, 0.5, 0.15, 0)))


@effect("light_shaft", 64, 128)
def light_shaft(p):
    for inset in range(2, 28, 3):
        p.fill(box(inset, 0, 64 - inset, 128), Linear((0, 0), (0, 128), fade(WHITE, 0, 0.05, 0.14, 0.26)))


@effect("telegraph_disc", 256)
def telegraph_disc(p):
    halo(p, [(0, 0.5), (0.7, 0.65), (1, 1)])


@effect("telegraph_ring", 256)
def telegraph_ring(p):
    halo(p, [(0, 0.14), (0.75, 0.2), (1, 0.5)])
    p.fill(ring(128, 128, 127, 120), WHITE)


@effect("telegraph_square", 256)
def telegraph_square(p):
    p.fill(box(1, 1, 255, 255, 6), WHITE, 0.25)
    p.stroke(box(4, 4, 252, 252, 4), WHITE, 6)


@effect("telegraph_arrow", 128, 256)
def telegraph_arrow(p):
    outline = "M64 5L123 76H98V251H30V76H5Z"
    p.fill(outline, Linear((0, 0), (0, 256), fade(WHITE, 0.7, 0.2)))
    p.stroke(outline, WHITE, 6)


@effect("chevron")
def chevron(p):
    p.fill(rounded("M64 14L120 72V112L64 58 8 112V72Z", 7), WHITE)
