"""One-off pieces of the interface: the tutorial hand, the lucky wheel, the arena's reels, medals and emblem."""

from . import items, signs
from .catalogue import sprite
from .palette import (AMBER, BLUE, BRONZE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, STEEL, WHITE, YELLOW,
                      dark, light)
from .picture import Linear, Radial, fade, vertical
from .shapes import box, circle, polar, ring, rounded, star, wedge


def enlarged(name, size, draw, **options):
    """Registers an icon's drawing as a larger sprite."""
    @sprite(f"ui/{name}", size, size)
    def picture(p):
        scale = size / 128
        p.ink, p.silhouette = p.ink * scale ** 0.7, p.silhouette * scale ** 0.8
        with p.at(size / 2, size / 2, scale):
            draw(p, **options)


def hand(p):
    """The fingertip is 40% across and 6% down."""
    p.part("M41 18C41 5 61 5 61 18V44C66 37 77 39 78 48 84 42 94 45 94 54 101 49 110 53 110 62V78Q110 94 100 104H52"
           "C40 96 30 84 20 70 14 58 28 52 41 70Z", "#f7f7ff")
    p.stroke("M61 44V60M78 48V62M94 54V65M41 68V76", INK, 2.6)
    p.part(box(47, 101, 104, 118, 6), BLUE)


def versus(p):
    p.part(star(64, 63, 57, 41, 11), RED)
    p.fill(star(64, 63, 45, 33, 11), ORANGE)
    p.part("M21 36H37L44 68 55 36H71L50 90H35Z", YELLOW, bevel=0.6)
    p.part("M106 44L101 57C88 48 78 56 90 61 116 72 100 106 63 89L68 76C84 85 94 78 82 73 56 62 74 28 106 44Z",
           YELLOW, bevel=0.6)


enlarged("hand", 224, hand)
enlarged("versus", 448, versus)
for _name, _turn in {"up": 0, "right": 90, "down": 180, "left": 270}.items():
    enlarged(f"arrow_{_name}", 160, signs.arrow, colour=GOLD, turn=_turn)
enlarged("medal_1", 128, items.medal, colour=GOLD, digit="M57 43L66 36V70")
enlarged("medal_2", 128, items.medal, colour=STEEL, digit="M53 44C56 30 78 34 74 48 72 56 58 62 53 69H76")
enlarged("medal_3", 128, items.medal, colour=BRONZE, digit="M54 39C74 28 82 50 62 52 86 54 74 80 53 66")
enlarged("chest_large", 384, items.chest)
enlarged("chest_large_ajar", 384, items.chest_ajar)
enlarged("chest_large_open", 384, items.chest, is_open=True)
enlarged("revive_large", 384, items.revive)
enlarged("grave_large", 384, items.grave)
enlarged("trophy_large", 384, items.trophy)


@sprite("ui/glow", 256, 256)
def glow(p):
    p.glow(128, 128, 127, WHITE)


@sprite("ui/rays", 512, 512)
def rays(p):
    beams = "".join(wedge(256, 256, 255, turn, turn + 15) for turn in range(0, 360, 30))
    p.fill(beams, Radial((256, 256), 255, fade(WHITE, 1, 0.75, 0.35, 0)))
    p.glow(256, 256, 150, WHITE, 0.8)


@sprite("ui/wheel", 800, 800)
def wheel(p):
    """The first slice is centred on the top; the others follow clockwise."""
    for i, colour in enumerate((RED, BLUE, AMBER, PURPLE, GREEN, PINK)):
        p.fill(wedge(400, 400, 396, i * 60 - 30, i * 60 + 30),
               Radial((400, 400), 396, [(0, light(colour, 0.7)), (0.75, colour), (1, dark(colour, 0.3))]))
    spokes = "".join("M400 400L{} {}".format(*polar(400, 400, 390, turn)) for turn in range(30, 390, 60))
    p.stroke(spokes, INK, 16)
    p.stroke(spokes, CREAM, 7)


@sprite("ui/wheel_rim", 900, 900)
def wheel_rim(p):
    p.fill(ring(450, 450, 380, 362), INK, 0.25)
    p.fill(ring(450, 450, 448, 376), INK)
    p.fill(ring(450, 450, 440, 384), vertical(0, 900, light(GOLD), GOLD, AMBER))
    p.fill(ring(450, 450, 430, 394), vertical(0, 900, dark(RED, 0.3), dark(RED, 0.8)))
    for turn in range(0, 360, 15):
        x, y = polar(450, 450, 412, turn)
        p.glow(x, y, 27, YELLOW)
        p.fill(circle(x, y, 11), WHITE if turn % 30 else YELLOW)
    p.ink, p.silhouette = 7, 0
    p.part(circle(450, 450, 66), GOLD, bevel=1.8)
    p.ink = 4
    p.part(rounded(star(450, 452, 46, 23), 6), RED)


@sprite("ui/wheel_pointer", 128, 160)
def wheel_pointer(p):
    p.part("M64 150C44 116 14 90 14 58 14 -6 114 -6 114 58 114 90 84 116 64 150Z", GOLD, bevel=1.4)
    p.part(circle(64, 58, 24), RED)


@sprite("ui/reel_back", 192, 256, (32, 100, 32, 100))
def reel_back(p):
    p.fill(box(6, 6, 186, 250, 30), vertical(6, 250, "#8f8cc4", "#eeecff", WHITE, WHITE, "#eeecff", "#8f8cc4"))


@sprite("ui/reel_frame", 192, 256, 56)
def reel_frame(p):
    p.stroke(box(14, 14, 178, 242, 30), INK, 26)
    p.stroke(box(14, 14, 178, 242, 30), vertical(0, 256, light(GOLD), GOLD, AMBER), 16)
    p.stroke(box(11, 11, 181, 245, 33), WHITE, 3, 0.6)


@sprite("ui/banner", 512, 128, (200, 16, 200, 16))
def banner(p):
    """A strip that fades out at both ends, behind announcements."""
    p.fill(box(0, 0, 512, 128), Linear((0, 0), (512, 0), fade(INK, 0, 0.7, 0.85, 0.85, 0.7, 0)))
    p.fill(box(0, 4, 512, 9) + box(0, 119, 512, 124), Linear((0, 0), (512, 0), fade(GOLD, 0, 0.8, 1, 1, 0.8, 0)))
