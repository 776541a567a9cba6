"""Icons of the four elements, and a tile in its element's colours for each skill."""

from .catalogue import icon
from .items import twinkle, upright_sword
from .palette import CYAN, GOLD, ICE, INK, ORANGE, PURPLE, RED, SLATE, STEEL, WHITE, WOOD, YELLOW, light
from .picture import Radial, fade
from .shapes import box, circle, crescent, ellipse, polar, rounded, star, wedge

FLAME = ("M64 117C36 117 20 98 21 76 22 60 30 52 32 38Q42 44 44 54C46 34 56 18 72 8 70 28 84 36 88 52Q96 48 97 38"
         "C104 52 108 62 107 78 106 100 92 117 64 117Z")
BOLT = "M58 9H96L76 48H104L42 119 56 69H26Z"
_TILES = {"steel": ("#8fd8c8", "#27607a"), "fire": ("#ff9040", "#96173a"), "frost": ("#52c8ff", "#1c43b0"),
          "lightning": ("#c27bff", "#43209a")}


def snowflake_arms(x, y, radius):
    lines = ""
    for turn in range(0, 360, 60):
        fork = polar(x, y, radius * 0.56, turn)
        ends = [polar(x, y, radius, turn)] + [polar(*fork, radius * 0.34, turn + side) for side in (-52, 52)]
        lines += "M{} {}L{} {}".format(x, y, *fork) + "".join("M{} {}L{} {}".format(*fork, *end) for end in ends)
    return lines


@icon("element_fire")
def flame(p):
    p.part(FLAME, ORANGE)
    with p.at(64, 86, 0.54, mirror=True):
        p.fill(FLAME, YELLOW)
    p.fill(ellipse(64, 100, 11, 12), WHITE, 0.85)


@icon("element_frost")
def snowflake(p):
    p.cord(snowflake_arms(64, 63, 50), ICE, 10)
    p.part(star(64, 63, 15, 13, 3), WHITE, bevel=0.4)


@icon("element_lightning")
def bolt(p):
    p.part(rounded(BOLT, 3), YELLOW)


@icon("element_steel")
def throwing_star(p):
    p.part(star(64, 63, 60, 23, 4, 20) + circle(64, 63, 9), STEEL)


def crystal(p):
    p.part("M64 6L84 44 78 104 64 120 50 104 44 44Z", ICE, bevel=0.4)
    p.fill("M64 6L84 44 78 104 64 120 67 48Z", "#3fa9f5", 0.6)


def cloud(p, colour):
    p.part("M32 62C10 62 10 34 32 34 34 12 66 8 76 26 90 18 102 28 100 38 118 42 114 62 98 62Z", colour)


def around(p, motif, count, radius, scale, facing=None):
    """Draws `motif` in a circle; upright, or turned by `facing` from pointing outwards."""
    for i in range(count):
        bearing = 360 * i / count
        with p.at(*polar(64, 64, radius, bearing), scale, 0 if facing is None else bearing + facing):
            motif(p)


def skill(name, element):
    def register(motif):
        @icon(f"skill_{name}")
        def tile(p):
            bright, deep = _TILES[element]
            p.fill(box(1, 1, 127, 127, 26), INK)
            p.fill(box(5, 5, 123, 123, 22), Radial((64, 58), 80, [(0, bright), (1, deep)]))
            rays = "".join(wedge(64, 64, 58, turn, turn + 15) for turn in range(0, 360, 30))
            p.fill(rays, Radial((64, 64), 58, fade(WHITE, 0.45, 0.2, 0)))
            p.stroke(box(7, 7, 121, 121, 20), light(bright), 3, 0.8)
            p.new_layer()
            p.ink, p.silhouette = 1.8, 3
            with p.at(64, 63, 0.92):
                motif(p)
        return motif
    return register


@skill("whirlwind", "steel")
def whirlwind(p):
    for x, y, half in ((60, 106, 11), (68, 90, 20), (62, 72, 30), (66, 52, 39), (64, 30, 48)):
        p.part(ellipse(x, y, half, 6 + half * 0.2), WHITE)
    p.fill(ellipse(64, 28, 33, 7), SLATE)


@skill("blade_wave", "steel")
def blade_wave(p):
    p.part(crescent(50, 78, 62, 25, -32, 122), WHITE)
    p.part(crescent(40, 88, 38, 14, -28, 118), ICE)
    p.part(crescent(28, 100, 20, 9, -25, 115), ICE, bevel=0.4)


@skill("earth_slam", "steel")
def earth_slam(p):
    p.part("M14 100L12 62 36 78 38 48 64 72 90 48 92 78 116 62 114 100Z", GOLD)
    with p.at(64, 60, 0.74, turn=180):
        upright_sword(p)
    p.part(rounded("M12 114L18 94 42 86 60 98 54 114Z", 3) + rounded("M116 114L110 94 86 86 68 98 74 114Z", 3), WOOD)


@skill("blade_ring", "steel")
def blade_ring(p):
    around(p, lambda blade: blade.part("M64 4L84 34 76 110H52L44 34Z", WHITE), 7, 36, 0.46, facing=0)
    p.cord(circle(64, 64, 21), GOLD, 9)
    twinkle(p, 64, 64, 12)


@skill("fireball", "fire")
def fireball(p):
    with p.at(68, 59, 1.06, turn=45):
        p.part(FLAME, ORANGE)
        p.part(circle(64, 82, 27), YELLOW)
        p.fill(circle(64, 84, 15), WHITE, 0.9)


@skill("flame_ring", "fire")
def flame_ring(p):
    p.cord(circle(64, 66, 36), YELLOW, 8)
    around(p, flame, 6, 37, 0.37)


@skill("meteor", "fire")
def meteor(p):
    p.part("M52 100L12 42 34 50 14 12 54 32 50 12 106 58Z", GOLD)
    p.fill("M58 88L36 36 94 60Z", WHITE, 0.8)
    p.part(rounded(star(80, 80, 35, 32, 4, 10), 5), "#7d4a55")
    p.stroke("M60 72L76 78 82 96M76 78L92 62", ORANGE, 4.5)
    p.fill(circle(98, 84, 5), RED)


@skill("flame_wave", "fire")
def flame_wave(p):
    for x, y, scale in ((86, 60, 0.78), (53, 78, 0.58), (27, 91, 0.4)):
        with p.at(x, y, scale, turn=8):
            flame(p)
    p.cord("M16 111Q64 114 108 104", YELLOW, 6)


@skill("ice_shard", "frost")
def ice_shard(p):
    for x, y, scale in ((32, 50, 0.42), (78, 98, 0.42), (65, 63, 1.08)):
        with p.at(x, y, scale, turn=45):
            crystal(p)
    twinkle(p, 88, 40, 13)


@skill("frost_nova", "frost")
def frost_nova(p):
    p.stroke(circle(64, 64, 44), WHITE, 5, 0.7)
    around(p, crystal, 8, 36, 0.36, facing=0)
    p.part(star(64, 64, 21, 12, 6), WHITE, bevel=0.5)


@skill("blizzard", "frost")
def blizzard(p):
    cloud(p, WHITE)
    for x, y, radius in ((30, 86, 13), (63, 96, 18), (98, 84, 13)):
        p.cord(snowflake_arms(x, y, radius), WHITE, 3.5)


@skill("ice_spikes", "frost")
def ice_spikes(p):
    for x, y, scale, turn in ((32, 78, 0.6, -22), (96, 76, 0.64, 22), (64, 60, 0.9, 0)):
        with p.at(x, y, scale, turn):
            crystal(p)
    p.part("M14 114Q18 96 40 101 64 90 88 101 110 96 114 114Z", WHITE)


@skill("chain_lightning", "lightning")
def chain_lightning(p):
    p.cord("M26 28L52 20 60 42 98 40 84 62 62 60 58 80 30 92 58 108 72 94 100 102", YELLOW, 7)
    for x, y in ((26, 28), (99, 40), (30, 91), (100, 101)):
        p.part(circle(x, y, 11), CYAN)


@skill("thunder_strike", "lightning")
def thunder_strike(p):
    with p.at(64, 80, 0.72):
        bolt(p)
    with p.at(64, 60, 0.96):
        cloud(p, light(SLATE))


@skill("storm_orb", "lightning")
def storm_orb(p):
    p.part(star(64, 64, 57, 36, 9), YELLOW, bevel=0.4)
    p.part(circle(64, 64, 36), PURPLE)
    p.glow(64, 64, 34, CYAN)
    with p.at(64, 64, 0.48):
        p.fill(BOLT, WHITE)


@skill("static_field", "lightning")
def static_field(p):
    p.part(ellipse(64, 92, 51, 20), CYAN)
    p.fill(ellipse(64, 90, 38, 12), PURPLE)
    for x, y, scale, turn in ((29, 62, 0.44, -28), (100, 62, 0.44, 8), (66, 52, 0.7, -10)):
        with p.at(x, y, scale, turn):
            bolt(p)
