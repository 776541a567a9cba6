"""Built scenery: lengths of wall, gateposts and ornaments. A length of wall runs along x and is WALL_LENGTH long."""

from kit.color import darken, lighten
from kit.mesh import join
from kit.shapes import box, cone, cylinder, dome, extrude, lathe, sphere
from places.parts import (CREAM, DARK_WOOD, FIRE, GOLD, IRON, PALE_WOOD, SNOW, WOOD, beam, block, brazier, capped,
                          flame, halo, lump, post, shaded, skull)

WALL_LENGTH = 3.2


def fence(color=PALE_WOOD, cap=None):
    rails = join(box(WALL_LENGTH + 0.2, 0.34, 0.22).rotate(z=tilt).move(y=y) for y, tilt in ((0.65, 2), (1.35, -2)))
    upright = block(0.55, 1.8, 0.55, darken(color, 0.18)) + cone(0.42, 0.3, 4, False).move(y=1.8).paint(color).flat()
    wood = (rails.without_underside().paint(color) + upright.move(x=-WALL_LENGTH / 2)).grounded()
    return capped(wood, cap) if cap else wood


def block_wall(color, cap=None):
    def stone(width, height, x, y, tone):
        return block(width, height, 1.3, lighten(color, tone), taper=0.86).move(x, y, 0)

    stones = stone(1.75, 0.85, -0.75, 0, 0) + stone(1.45, 0.95, 0.87, 0, 0.14) + stone(1.7, 0.7, 0.1, 0.85, 0.26)
    stones = stones.jitter(0.07).grounded(0.35)
    return stones.paint_faces(lambda centre, normal: cap if normal[1] > 0.7 and centre[1] > 1.2 else None)


def rubble_wall(color, cap=None):
    stones = join(lump((1.05, height, 0.85), *shaded(color), seed, 6, 3).move(x, 0.45, 0)
                  for seed, (x, height) in enumerate(((-0.8, 1.15), (0.8, 0.9))))
    return capped(stones, cap, 0.75) if cap else stones


def hedge(low, high):
    return block(WALL_LENGTH + 0.3, 1.7, 1.6, low, 0.45).jitter(0.12).gradient(low, high)


def palisade(color):
    return join(lathe([(0.42, 0), (0.42, height), (0, height + 0.6)], 5, (False, False)).flat().paint(color)
                .paint_faces(lambda _, normal: lighten(color, 0.35) if normal[1] > 0.3 else None)
                .place((i * 0.8 - 1.2, 0, 0), (5 - 4 * i, i * 50, 0)) for i, height in enumerate((1.2, 1.7, 1, 1.5))
                ).grounded()


def column_wall(color, top):
    columns = join(post(0.68, height, color).flat().move(i * 1.08 - 1.08, 0, 0.25 * (i % 2))
                   for i, height in enumerate((1.1, 1.9, 1.45)))
    return capped(columns.grounded(0.4), top)


def railing(stone):
    bars = join((post(0.08, 1.4, IRON, 3) + cone(0.2, 0.45, 4, False).move(y=1.4).paint("#8a86a8")).move(x, 0.6, 0)
                for x in (-0.8, 0, 0.8))
    pier = block(0.9, 2, 0.9, stone) + cone(0.8, 0.5, 4, False).flat().move(y=2).paint(lighten(stone))
    base = block(WALL_LENGTH + 0.1, 0.6, 0.8, stone) + pier.move(x=-WALL_LENGTH / 2)
    return base.grounded() + bars + box(WALL_LENGTH, 0.14, 0.14).move(y=1.6).paint(IRON)


def pedestal(color, height=2.4, width=1.7):
    foot = block(width + 0.5, 0.6, width + 0.5, darken(color, 0.12), taper=0.9)
    head = block(width + 0.4, 0.45, width + 0.4, lighten(color, 0.2)).move(y=height - 0.45)
    return (foot + block(width, height - 0.2, width, color, taper=0.88) + head).grounded()


def fire_post(color, fire=FIRE, metal=IRON):
    return pedestal(color) + brazier(metal, fire).move(y=2.4) + halo(3.6, fire[0], 0.2).move(y=0.2)


def lantern_post(color, light="#ffdd7a"):
    globe = sphere(0.72, 8, 5).move(y=3.75).glow(light).gradient("#ffa53a", lighten(light, 0.3))
    stem = lathe([(0.5, 0), (0.18, 0.4), (0.18, 1.3), (0.4, 1.5)], 6, (False, False)).move(y=1.6).paint(IRON)
    return pedestal(color, 1.6, 1.4) + stem + globe + halo(3, light, 0.25).move(y=0.2)


def totem():
    pole = post(0.7, 2.8, "#6b5340", top=0.55).grounded() + post(0.78, 0.35, "#b5a36a").move(y=1.6)
    return pole + skull(1.3).move(y=2.7) + flame(0.7, ("#7ddc3c", "#f0ffa8")).move(y=4.1)


def column(color, band, height=5.0):
    shaft = post(0.85, height, color, 8, 0.75).flat() + post(0.92, 0.5, band, 8).move(y=height - 1.2)
    head = block(2, 0.55, 2, lighten(color, 0.2)).move(y=height)
    return (block(2.2, 0.6, 2.2, color) + shaft + head).grounded()


def broken_column(color):
    stub = post(0.85, 1.7, color, 8).flat().warp(lambda p: (p[0], p[1] * (1 + 0.3 * p[0]), p[2]))
    drum = cylinder(0.7, 1.3, 8).flat().paint(color).place((1.2, 0.6, -0.9), (0, 30, -90))
    return (block(2.1, 0.5, 2.1, color) + stub + drum).grounded()


def obelisk(color, rune):
    shaft = block(1.8, 5.2, 1.8, color, taper=0.65).move(y=0.6) + block(2.6, 0.7, 2.6, darken(color, 0.12))
    marks = join(box(0.42, 0.42, 0.1).rotate(z=45).move(0, y, 0.95 - y * 0.06) for y in (2, 3.2, 4.4)).around(4)
    return shaft.grounded() + marks.glow(rune) + cone(0.85, 1.1, 4, False).flat().move(y=5.8).paint(GOLD)


def urns(color, band):
    pot = lathe([(0.45, 0), (0.9, 0.7), (0.88, 1.05), (0.42, 1.55), (0.58, 1.85), (0.3, 1.8)], 7, (False, True))
    pot = pot.paint_faces(lambda centre, _: band if 0.7 < centre[1] < 1 else color).grounded()
    return pot + pot.place((1.3, 0, -0.5), (0, 20, 0), 0.65)


def headstone(color):
    outline = [(-0.9, 0), (0.9, 0), (0.9, 1.7), (0.55, 2.3), (0, 2.5), (-0.55, 2.3), (-0.9, 1.7)]
    lines = join(box(width, 0.15, 0.6).move(y=y) for width, y in ((0.7, 1.75), (1.1, 1.35), (0.9, 0.98)))
    slab = extrude(outline, 0.55).paint(color) + lines.paint(darken(color, 0.45))
    return (slab.rotate(x=7) + block(2.3, 0.35, 1.2, darken(color, 0.15))).grounded()


def tomb(color):
    lid = block(2.5, 0.5, 3.6, lighten(color, 0.2), taper=0.85).move(y=1.3)
    return (block(2.1, 1.3, 3.2, color) + lid).grounded() + skull(0.8).move(0, 1.8, 0.3)


def candles():
    return join((post(0.2, height, CREAM, 5) + cone(0.16, 0.45, 4, False).move(y=height + 0.05).glow("#ffd35c"))
                .move(z=0.42).rotate(y=i * 120) for i, height in enumerate((0.5, 0.8, 1.15))
                ) + halo(2, "#ffb347", 0.22, 8).move(y=0.04)


def banner(color, emblem=GOLD):
    cloth = extrude([(-0.95, 0), (0, 0.7), (0.95, 0), (0.95, 3.2), (-0.95, 3.2)], 0.1).gradient(*shaded(color))
    mark = box(0.7, 0.7, 0.2).rotate(z=45).move(y=2).paint(emblem)
    frame = post(0.16, 6, DARK_WOOD, 5) + beam((-1.2, 5.4, -0.2), (1.2, 5.4, -0.2), 0.14, DARK_WOOD)
    return frame + (cloth + mark).move(0, 2.2, -0.25) + sphere(0.3, 5, 3).move(y=6.1).paint(GOLD)


def haystack():
    return (dome((1.6, 2.3, 1.6), 8, 3).jitter(0.1).flat().gradient("#d99a35", "#ffe07a")
            + post(0.12, 3, WOOD, 4))


def snowman():
    body = sphere(1.1, 8, 4).move(y=0.8) + sphere(0.75, 8, 4).move(y=2.2)
    nose = cone(0.16, 0.8, 4).aim((0, 0.2, -1), (0, 2.25, -0.6)).paint("#ff8a2a")
    eyes = sphere(0.11, 4, 3).move(0.27, 2.5, -0.6).paint(IRON).mirror()
    clothes = post(0.78, 0.3, "#e0483e", 8).move(y=1.55) + post(0.5, 0.65, "#3f6fb5", 7, 0.38).move(y=2.75)
    arms = beam((0.9, 1.3, 0), (1.9, 2.1, 0), 0.09, DARK_WOOD, 3).mirror()
    return body.gradient("#bcd3ee", SNOW) + nose + eyes + clothes + arms
