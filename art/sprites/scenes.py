"""The logo and the full-screen paintings. Paintings keep what matters away from their edges, which may be cropped."""

import random

from .catalogue import sprite
from .items import shield, twinkle, upright_sword
from .palette import (AMBER, BLUE, CREAM, CYAN, GOLD, GREEN, INK, RED, SKIN, SLATE, STEEL, WHITE, WOOD, YELLOW, dark,
                      light, mix)
from .picture import Linear, Radial, fade, vertical
from .shapes import box, circle, ellipse, polygon, sparkle, wedge

# Each letter's width and outline, 100 high.
_LETTERS = {
    "B": (72, "M-4 0H38C72 0 74 36 56 46 82 56 76 100 40 100H-4L4 88V12ZM28 20V39C50 42 50 17 28 20Z"
              "M28 58V80C54 83 54 55 28 58Z"),
    "R": (76, "M-2 0H38C74 0 78 44 54 57L80 100H50L34 64H28V88L32 100H-2L4 88V12ZM28 21V45C52 48 52 18 28 21Z"),
    "A": (82, "M22 0H56L78 88 85 100H55L51 80H29L25 100H-4L3 88 26 11ZM40 32L33 61H47Z"),
    "N": (78, "M-2 0H28L52 50V12L47 0H80L75 12V100H52L27 50V88L32 100H-2L4 88V12Z"),
    "D": (76, "M-2 0H32C90 0 90 100 32 100H-2L4 88V12ZM28 23V77C60 80 60 20 28 23Z"),
    "E": (64, "M-2 0H62V28L52 22H28V39H52V60H28V78H53L64 71V100H-2L4 88V12Z"),
    "L": (62, "M-2 0H34L28 12V77H50L62 68V100H-2L4 88V12Z"),
    "O": (82, "M41 -2C96 -2 96 102 41 102 -14 102 -14 -2 41 -2Z"
              "M41 22Q45 44 59 50 45 56 41 78 37 56 23 50 37 44 41 22Z"),
}


@sprite("ui/logo", 1000, 480)
def logo(p):
    p.ink, p.silhouette = 5, 10
    with p.at(500, 246, 2.9):
        shield(p)
    p.new_layer()
    with p.at(500, 238, 3.15, turn=180):
        upright_sword(p, light(CYAN, 0.6))
    p.new_layer()
    word, gap = "BRANDELOR", 5
    scales = [1.56] + [1.24] * (len(word) - 2) + [1.38]
    x = 500 - sum((_LETTERS[letter][0] + gap) * scale for letter, scale in zip(word, scales)) / 2
    placed = []
    for letter, scale in zip(word, scales):
        width, outline = _LETTERS[letter]
        middle = x + (width + gap) * scale / 2
        side = (middle - 500) / 500
        placed.append((outline, middle, 256 + 44 * side * side, scale, side * 9, (width / 2, 50)))
        x += (width + gap) * scale
    for drop, colour, width in ((6, WHITE, 31), (2, INK, 22), (10, INK, 22), (11, "#b4500f", 5), (5, "#b4500f", 5)):
        for outline, x, y, scale, turn, pivot in placed:
            with p.at(x, y + drop, scale, turn, pivot=pivot):
                p.fill(outline, colour)
                p.stroke(outline, colour, width * 1.3 / scale)
    p.ink = p.silhouette = 0
    for outline, x, y, scale, turn, pivot in placed:
        with p.at(x, y, scale, turn, pivot=pivot):
            p.part(outline, GOLD, bevel=0.9)
            p.fill(outline, Linear((0, 0), (0, 100), [(0, WHITE, 0.5), (0.45, YELLOW, 0.2), (1, "#ff7a10", 0.5)]))
    for x, y, radius in ((76, 226, 24), (700, 214, 17), (924, 248, 16)):
        twinkle(p, x, y, radius)


def sunburst(p, x, y, radius, colour, opacity):
    beams = "".join(wedge(x, y, radius, turn, turn + 10) for turn in range(0, 360, 20))
    p.fill(beams, Radial((x, y), radius, fade(colour, opacity, opacity * 0.4, 0)))


def cloud(p, x, y, scale, shade="#cfe2ff"):
    with p.at(x, y, scale, pivot=(0, 0)):
        p.fill("M-130 30C-165 30 -160 -14 -118 -10 -118 -50 -70 -58 -52 -36 -40 -96 52 -96 58 -30 "
               "84 -50 118 -34 116 -6 160 -12 166 30 132 30Z", vertical(-70, 30, WHITE, WHITE, shade))


def cloud_bank(p, y, top, bottom, seed, reach=0):
    """Across the painting, and `reach` beyond each side of it."""
    chance = random.Random(seed)
    outline, x, level = f"M{-60 - reach} 1920V{y}", -60 - reach, y
    while x < 1080 + reach:
        width, after = chance.uniform(110, 230), y + chance.uniform(-45, 45)
        outline += f"C{x} {level - width * 0.55} {x + width} {after - width * 0.55} {x + width} {after}"
        x, level = x + width, after
    p.fill(outline + "V1920Z", vertical(y - 110, y + 200, top, bottom))


def tree(p, x, y, scale, leaves, haze):
    with p.at(x, y, scale, pivot=(0, 0)):
        p.fill(box(-5, -20, 5, 2, 2), haze(dark(WOOD)))
        for base, half in ((-14, 30), (-36, 24), (-56, 17)):
            p.fill(polygon([(-half, base), (0, base - 38), (half, base), (0, base + 5)]), haze(leaves))
            p.fill(polygon([(0, base - 38), (half, base), (2, base + 5)]), haze(dark(leaves, 0.28)))


def castle(p, haze):
    p.fill(box(-55, -62, 55, 4), haze("#e6d5c6"))
    for x, top, half in ((0, -140, 24), (-58, -88, 18), (58, -98, 18)):
        bottom = 8 if x else -50
        p.fill(box(x - half, top, x + half, bottom), haze(CREAM))
        p.fill(box(x + half * 0.3, top, x + half, bottom), haze("#cdbcc9"))
        p.fill(polygon([(x - half - 8, top), (x, top - half * 2.8), (x + half + 8, top)]), haze(RED))
        p.fill(polygon([(x + 6, top), (x, top - half * 2.8), (x + half + 8, top)]), haze(dark(RED, 0.4)))
        p.fill(box(x - 5, top + 14, x + 4, top + 34, 4.5, 0), haze(INK))
    p.fill(box(-15, -34, 15, 4, 15, 0), haze(dark(WOOD)))


def volcano(p, haze):
    p.glow(0, -130, 110, "#ff9a3c", 0.8)
    p.fill("M-110 4L-30 -122H30L112 4Q0 26 -110 4Z", haze("#6b4a63"))
    p.fill("M8 -122H30L112 4 40 14Z", haze("#4c3456"))
    p.fill("M-30 -122H30L46 -94 24 -100 18 -54 2 -96 -18 -74 -22 -102 -44 -98Z", haze("#ff7a24"))


def peaks(p, haze):
    for x, height in ((48, 110), (-26, 160)):
        p.fill(polygon([(x - 76, 4), (x, -height), (x + 76, 4), (x, 14)]), haze(WHITE))
        p.fill(polygon([(x, -height), (x + 76, 4), (x, 14), (x + 16, -height / 2)]), haze("#9cc4f2"))


def island(p, x, y, scale, grass=GREEN, distance=0.0, landmark=None, trees=(), waterfall=False):
    def haze(colour):
        return mix(colour, "#a9dcff", distance)

    with p.at(x, y, scale, pivot=(0, 0)):
        p.fill("M-158 6L-138 70 -104 92 -84 150 -50 138 -6 232 36 156 66 170 96 100 134 76 158 6Z",
               vertical(0, 230, haze("#c98a58"), haze("#8a5a70"), haze("#5e4a8c")))
        p.fill("M158 6L134 76 96 100 66 170 36 156 -6 232 22 110 60 80 70 20Z", haze("#4a3070"), 0.35)
        p.fill("M-120 30L-104 92 -84 150 -72 84 -84 30ZM-40 40L-50 138 -6 232 -20 110 -6 40Z", WHITE, 0.13)
        p.fill("M-164 0Q-168 34 -138 34 -124 58 -96 46 -72 70 -40 54 -10 76 22 56 54 70 80 48 "
               "112 58 130 34 168 36 164 0Z",
               haze(dark(grass, 0.3)))
        p.fill(ellipse(0, 0, 164, 40), vertical(-40, 40, haze(light(grass, 0.45)), haze(grass)))
        if waterfall:
            p.fill("M-30 8Q-66 22 -70 50V330H-36V56Q-34 30 -6 10Z",
                   Linear((0, 0), (0, 330), [(0, CYAN), (0.2, "#e4fbff"), (0.6, "#c6f3ff", 0.8), (1, WHITE, 0)]))
        if landmark:
            landmark(p, haze)
        for tree_x, tree_y, size in trees:
            tree(p, tree_x, tree_y, size, "#2fae62", haze)


def hero(p):
    """From behind, sword raised; his feet are at (0, 0)."""
    for x in (-15, 15):
        p.part(box(x - 9, -44, x + 9, -10, 4), SLATE)
        p.part(box(x - 12, -18, x + 12, 0, 7, 4), WOOD)
    p.cord("M24 -82L48 -92 55 -112", STEEL, 14)
    with p.at(56, -118, 0.9, turn=14, pivot=(64, 108)):
        upright_sword(p, light(CYAN, 0.6))
    p.part(circle(56, -117, 9), WOOD)
    for x in (-26, 26):
        p.part(ellipse(x, -84, 15, 13), BLUE)
    p.part("M-20 -94H20C30 -70 30 -48 22 -28 6 -20 -8 -34 -26 -26 -44 -20 -56 -34 -72 -34 -46 -50 -34 -70 -20 -94Z",
           RED)
    p.stroke("M-8 -78Q-16 -54 -34 -38M8 -76Q8 -54 0 -38", dark(RED, 0.6), 2.2)
    p.part(box(-20, -110, 22, -90, 9), SKIN)
    p.part("M-29 -100C-38 -160 38 -160 29 -100Q0 -90 -29 -100Z", STEEL)
    p.cord("M-29 -103Q0 -93 29 -103", GOLD, 6)
    p.part("M4 -124C16 -160 -20 -178 -52 -146 -36 -148 -24 -142 -20 -134Q-10 -138 4 -124Z", RED)


def sky(p, reach=0):
    p.fill(box(-reach, 0, 1080 + reach, 1920), vertical(0, 1920, "#2350cc", "#3d9bf5", "#8fdcff", "#ffeec4", "#ffc4b0"))
    sunburst(p, 600, 1040, 1200, WHITE, 0.4)
    p.glow(600, 1040, 520, "#fffbe0", 0.9)
    for x, y, scale in ((90, 190, 1.4), (1000, 110, 1.1), (980, 680, 1.2), (60, 620, 0.7), (420, 770, 0.55)):
        cloud(p, x, y, scale)


@sprite("ui/backdrop_sky", 1080, 1920)
def skyscape(p, reach=0):
    sky(p, reach)
    island(p, 570, 740, 0.36, distance=0.6, trees=((-40, 0, 1.3), (50, 4, 1)))
    island(p, 190, 800, 0.8, "#eaf6ff", 0.25, peaks, ((-120, 10, 0.7),))
    island(p, 150, 1150, 0.62, "#8a6474", 0.2, volcano)
    cloud_bank(p, 1480, "#fff6ec", "#f3c6dc", 1, reach)
    island(p, 870, 1030, 1.15, GREEN, 0.08, castle, ((-112, 4, 0.8), (116, 8, 0.9), (88, 24, 0.6)), waterfall=True)
    cloud_bank(p, 1660, WHITE, "#d3c0f2", 5, reach)


# The title's painting is wider than the reference, so that a wider screen shows more sky at its sides instead of
# cutting the hero's island off at the bottom; a 9:16 one shows the middle 1080.
_COVER_REACH = 180


@sprite("ui/cover", 1080 + 2 * _COVER_REACH, 1920)
def cover(p):
    with p.at(_COVER_REACH, 0, pivot=(0, 0)):
        _cover(p)


def _cover(p):
    reach = _COVER_REACH
    skyscape(p, reach)
    for x, y, scale in ((-120, 380, 0.8), (1200, 300, 0.9), (-90, 1010, 0.6), (1190, 1300, 0.7)):
        cloud(p, x, y, scale)
    island(p, 470, 1470, 2.25, trees=((-122, -2, 0.95), (-92, -16, 0.7), (128, 2, 0.6)))
    chance = random.Random(3)
    for _ in range(22):
        x, y = 470 + chance.uniform(-230, 250), 1480 + chance.uniform(-45, 52)
        p.stroke(f"M{x - 7} {y - 9}L{x - 2} {y}M{x + 2} {y}L{x + 7} {y - 12}", dark(GREEN, 0.25), 4)
        if chance.random() < 0.45:
            p.fill(circle(x + 8, y - 15, 7), chance.choice((WHITE, YELLOW)))
    p.fill(ellipse(470, 1490, 130, 26), INK, 0.25)
    p.glow(690, 1010, 190, WHITE, 0.8)
    p.ink, p.silhouette = 4, 7
    p.new_layer()
    with p.at(480, 1490, 2.7, pivot=(0, 0)):
        hero(p)
    twinkle(p, 700, 898, 40)
    cloud_bank(p, 1860, WHITE, "#b9aef0", 9, reach)
    for _ in range(16):
        p.fill(sparkle(chance.uniform(40, 1040), chance.uniform(60, 1300), chance.uniform(7, 16)), WHITE, 0.8)
    for _ in range(6):
        x = chance.choice((chance.uniform(-reach + 30, -10), chance.uniform(1090, 1080 + reach - 30)))
        p.fill(sparkle(x, chance.uniform(60, 1300), chance.uniform(7, 16)), WHITE, 0.8)


@sprite("ui/backdrop_arena", 1080, 1920)
def arena(p):
    chance = random.Random(7)
    p.fill(box(0, 0, 1080, 1300), vertical(0, 900, "#241a66", "#7a35a8", "#ff8a66"))
    for _ in range(36):
        p.fill(sparkle(chance.uniform(0, 1080), chance.uniform(0, 520), chance.uniform(4, 12)), WHITE, 0.7)
    sunburst(p, 540, 860, 1000, GOLD, 0.4)
    for top, stone in ((720, "#6a4796"), (880, "#80549e"), (1040, "#9a66a2")):
        p.fill(f"M0 {top - 110}Q540 {top + 110} 1080 {top - 110}V1500H0Z",
               vertical(top - 100, top + 200, stone, dark(stone, 0.45)))
        p.stroke(f"M0 {top - 110}Q540 {top + 110} 1080 {top - 110}", light(stone, 0.3), 18)
        for x in range(60, 1080, 120):
            y = top - 110 * ((x - 540) / 540) ** 2
            p.fill(box(x - 34, y + 34, x + 34, y + 136, 34, 0), vertical(y + 34, y + 136, INK, "#c2587a"))
            for head in (-16, 15):
                p.fill(circle(x + head, y + chance.uniform(100, 110), 11), INK)
                p.fill(ellipse(x + head, y + 130, 17, 15), INK)
    p.fill("M0 1290Q540 1090 1080 1290V1920H0Z",
           Radial((540, 1420), 760, [(0, "#ffd58a"), (0.6, "#dd8a5c"), (1, "#6e3a6e")]))
    p.stroke("M0 1290Q540 1090 1080 1290", "#53306e", 20)
    p.stroke(ellipse(540, 1500, 430, 170) + ellipse(540, 1496, 300, 112), CREAM, 10, 0.35)
    p.ink, p.silhouette = 5, 0
    for x, colour in ((170, BLUE), (910, RED)):
        p.part(f"M{x - 70} 800H{x + 70}V1100L{x} 1050 {x - 70} 1100Z", colour, bevel=1.5)
        p.cord(f"M{x - 84} 798H{x + 84}", AMBER, 16)
        with p.at(x, 920, 1.2):
            upright_sword(p)


@sprite("ui/backdrop_menu", 1080, 1920)
def menu(p):
    p.fill(box(0, 0, 1080, 1920), Radial((540, 800), 1300, [(0, "#4a6cf0"), (0.6, "#3338a0"), (1, "#211a5e")]))
    for row in range(13):
        p.fill("".join(sparkle(column * 180 + row % 2 * 90, row * 160, 40, 0.2) for column in range(7)), WHITE, 0.05)


@sprite("ui/cloud_band", 1440, 240)
def cloud_band(p):
    """Meets itself at the sides, so that it can drift for ever."""
    outline, x, level = "M0 240V170", 0, 170
    for width, after in ((210, 140), (150, 175), (250, 150), (170, 185), (130, 160), (230, 135), (160, 180), (140, 170)):
        outline += f"C{x} {level - width * 0.55} {x + width} {after - width * 0.55} {x + width} {after}"
        x, level = x + width, after
    p.fill(outline + "V240Z", vertical(40, 240, WHITE, "#d9ccff"))
