"""Things to hold. Each is gripped at the origin and stands along +y, with its flat to the front."""

from creatures.parts import (
    GOLD, IRON, LEATHER, STEEL, WHITE, WOOD, ball, band, block, fan, leaf, patch, plate, rod, spike, strand, turned,
)
from kit.color import darken, lighten
from kit.shapes import loft


def blade(color, stations, thickness=0.08):
    """A ridged blade through pairs (half width, y), the last being its point."""
    section = ((0, 1), (1, 0), (0, -1), (-1, 0))
    rings = [[(x * width, y, z * thickness) for x, z in section] for width, y in stations[:-1]]
    steel = loft([*rings, [(0, stations[-1][1], 0)]], (False, False)).paint(color)
    return steel.paint_faces(lambda centre, _: lighten(color, 0.45) if centre[0] > 0 else None)


def hilt(color=GOLD, width=0.4, grip=LEATHER):
    return rod(grip, (0, -0.42, 0), (0, 0.3, 0), 0.09, 4) + block(color, (width * 2, 0.16, 0.22), (0, 0.33, 0))


def sword(length=1.7, width=0.2, color=STEEL, guard=GOLD):
    return hilt(guard, width * 2) + blade(color, [(width * 0.85, 0.4), (width, length * 0.8), (0, length)])


def cleaver(length=1.6, color=STEEL):
    outline = [(-0.1, 0.3), (0.2, 0.3), (0.42, 0.7), (0.25, 0.78), (0.48, 0.88), (0.5, 1.25), (-0.15, 1.6)]
    return (plate(color, outline, 0.1) + rod(WOOD, (0, -0.35, 0), (0, 0.4, 0), 0.09, 4)).scale(length / 1.6)


def club(length=1.9, girth=0.36, color=WOOD, studs=None):
    profile = [(0.1, -0.4), (0.13, length * 0.25), (girth, length * 0.8), (girth * 0.7, length * 0.97), (0, length)]
    wood = turned(color, profile, sides=6)
    if not studs:
        return wood
    return wood + spike(studs, (0, length * 0.76, girth * 0.6), (0, length * 0.8, girth * 1.8), girth * 0.4).around(5)


def pole(length, color=WOOD, below=1.0, radius=0.085, sides=5):
    return rod(color, (0, -below, 0), (0, length, 0), radius, sides)


def spear(length=2.4, color=STEEL, shaft=WOOD, width=0.24, lean=False):
    """A `lean` one has a square shaft and an open band."""
    point = blade(color, [(0.06, length - 0.8), (width, length - 0.5), (0, length + 0.2)])
    if lean:
        collar = rod(GOLD, (0, length - 0.87, 0), (0, length - 0.73, 0), 0.14, 4).without(lambda _, n: abs(n[1]) > 0.9)
    else:
        collar = band(GOLD, 0.14, 0.14, (0, length - 0.8, 0), 5)
    return pole(length - 0.7, shaft, sides=4 if lean else 5) + point + collar


def trident(length=2.6, color=GOLD, shaft=WOOD):
    prong = strand(color, [(0, -0.9, 0), (0.42, -0.72, 0), (0.45, 0, 0)], [0.11, 0.13, 0], 4)
    prongs = prong.mirror() + blade(color, [(0.08, -0.9), (0.17, -0.2), (0, 0.3)])
    return pole(length - 0.8, shaft) + prongs.move(y=length)


def axe(length=2.0, size=0.8, color=STEEL, double=False, shaft=WOOD, bevel=0.07):
    outline = [(0, -0.2), (0.45, -0.25), (0.7, -0.7), (1.05, -0.25), (1.05, 0.25), (0.7, 0.7), (0.45, 0.25), (0, 0.2)]
    bit = plate(color, outline, 0.16, bevel=bevel).gradient(darken(color, 0.35), lighten(color, 0.3), 0)
    head = (bit.mirror() if double else bit) + band(IRON, 0.2, 0.55, sides=5)
    return pole(length, shaft, 0.5, 0.1) + head.scale(size).move(y=length - size * 0.45)


def hammer(length=1.6, size=0.5, color=IRON, trim=GOLD, bevel=0.18, lean=False):
    """A `lean` one leaves out the faces that its head hides: the top of the shaft and the ends of the band."""
    collar = block(trim, (1.2, 1.2, 0.4))
    shaft = pole(length, WOOD, 0.4, 0.1)
    if lean:
        collar = collar.without(lambda _, normal: abs(normal[2]) > 0.9)
        shaft = shaft.without(lambda centre, normal: normal[1] > 0.9 and centre[1] > 0)
    head = block(color, (1.1, 1.1, 1.9), bevel=bevel) + collar
    return shaft + head.scale(size).move(y=length)


def scythe(length=2.8, color=STEEL, shaft=WOOD):
    outline = [(-0.2, 0.2), (0.6, 0.38), (1.4, 0.1), (2.0, -0.7), (1.25, -0.28), (0.6, -0.16), (-0.2, -0.25)]
    edge = plate(color, outline, 0.14, bevel=0.06).gradient(lighten(color, 0.5), darken(color, 0.15))
    return pole(length + 0.3, shaft, 1.3) + edge.move(y=length)


def staff(tip, length=2.0, color=WOOD, steps=2):
    """Holds the mesh `tip` between two prongs, which bend in `steps` a turn."""
    prong = strand(color, [(0, -0.45, 0), (0.36, -0.15, 0), (0.28, 0.35, 0)], [0.1, 0.08, 0], 4, steps)
    return pole(length - 0.4, color, 1.2) + (prong.mirror() + tip).move(y=length)


def round_shield(color, rim=IRON, radius=0.65):
    edge = turned(rim, [(0, -0.05), (1, -0.05), (1, 0.12), (0.8, 0.14)])
    face = turned(color, [(0.8, 0.14), (0, 0.28)])
    return ((edge + face).rotate(x=90) + patch(rim, 0.28, 0.28, (0, 0, 0.2), 0.25)).scale(radius).move(-0.05, 0, 0.28)


def kite_shield(color, rim=GOLD, size=0.8):
    outline = [(0, -1.1), (0.7, -0.35), (0.78, 0.7), (0, 0.95), (-0.78, 0.7), (-0.7, -0.35)]
    field = plate(color, outline, 0.1).place((0, 0, 0.08), scale=0.8)
    boss = ball(rim, (0.24, 0.36, 0.12), (0, 0.05, 0.14), 4)
    return (plate(rim, outline, 0.14) + field + boss).scale(size).move(-0.05, 0, 0.33)


def quiver():
    """Worn on the chest joint."""
    case = rod(LEATHER, (0, -0.5, 0), (0, 0.55, 0), [0.2, 0.27], 6)
    filled = case + fan(leaf(WHITE, (0, 0.4, 0), (0, 1.25, 0), 0.13), 3, 24, "z")
    return filled.place((0.3, 0.2, -0.65), (-15, 0, -35))
