"""The hero and his equipment, in eight tiers. Helmets, swords and boots attach to his joints without an offset."""

from functools import partial
from typing import NamedTuple

from creatures import gestures, moves, rigs, weapons
from creatures.faces import Face
from creatures.motion import both, cycle, wave
from creatures.parts import (
    EMBER, FIRE, FLARE, GOLD, IRON, LEATHER, STEEL, WHITE, WOOD, ball, band, block, cap, crown, fan, flame, gem,
    glowing, horn, leaf, patch, plate, ring, skirt, spike, strand, tinted, turned,
)
from creatures.publish import Portrait, declare_figure
from creatures.repertoire import as_attack, as_skill
from kit import raster
from kit.color import darken
from kit.mesh import TINT, Mesh
from kit.model import Model
from kit.registry import declare
from kit.shapes import star

SKIN, HAIR = "#ffcfa3", "#e08a2e"
FACE = Face((0.86, 0.8, 0.8))
ROUND = 16  # sides: he is seen from nearer than anybody else
SWORD_LENGTHS = (2.2, 2.4, 2.6, 2.8, 3.0, 3.2, 3.4, 3.7)


class Tier(NamedTuple):
    armour: str
    trim: str
    light: str  # of its jewels
    portrait_tint: str


TIERS = (
    Tier("#f0e0bd", LEATHER, WHITE, "#3f8fe8"),
    Tier("#a85f34", "#e8c48a", WHITE, "#45b85a"),
    Tier("#9aa7ba", IRON, WHITE, "#3f8fe8"),
    Tier(STEEL, "#d99a45", "#7be0ff", "#e2453c"),
    Tier("#eef4fb", GOLD, "#5ce1ff", "#3566e0"),
    Tier("#4d4a70", "#c9d3ea", "#e07bff", "#a04be0"),
    Tier("#c9362f", GOLD, FIRE, "#ff9a2a"),
    Tier("#ffd04a", WHITE, "#6ff5ff", "#2fc4d8"),
)


def hero(tier):
    armour, trim, light, _ = TIERS[tier]
    bulk = 0.58 + 0.017 * tier
    figure = rigs.biped(
        1.0, None, armour, "#4a4668", shoes="#4a4668", sleeves=armour if tier < 2 else IRON,
        head=FACE.radii, legs=1.1, chest=bulk, waist=0.5, fists=0, feet=0.2, sides=ROUND,
    )
    figure.put_pair("hand_r", ball((SKIN, LEATHER, LEATHER)[tier] if tier < 3 else trim, 0.28 + 0.008 * tier, sides=10))
    figure.put("head", ball(SKIN, FACE.radii, sides=18), FACE.shell(HAIR, 36, -48, 1.06, 18), FACE.cheeks())
    figure.put("head", FACE.round_ears(SKIN), FACE.nose(darken(SKIN, 0.06), 0.1))
    figure.put("head", FACE.kind_eyes(darken(HAIR), 1.1, pitch=0, slant=14), FACE.smile(width=0.15))

    figure.put("hips", tinted(skirt(WHITE, 0.52, 0.7, 0.5, (0, 0.22, 0), ROUND)).scale(1, 1, 0.9))
    figure.put("hips", band(LEATHER, 0.57, 0.2, (0, 0.27, 0), ROUND), block(GOLD, (0.26, 0.24, 0.1), (0, 0.27, 0.55)))
    figure.put("chest", tinted(ring(WHITE, 0.44, 0.17, (0, 0.55, 0.02), 12)))
    rigs.add_cape(figure, WHITE, 0.38 + 0.03 * tier, 0.95 + 0.085 * tier, (0, 0.5, -0.36 - 0.012 * tier), material=TINT)
    if tier >= 1:
        figure.put_pair("chest", _pauldron(tier).move(bulk + 0.08, 0.36, 0))
    if tier >= 2:
        emblem = plate(WHITE, [(0, -0.32), (0.26, 0), (0.22, 0.2), (-0.22, 0.2), (-0.26, 0)], 0.12)
        figure.put("chest", tinted(emblem).move(0, 0.08, bulk * 0.84))
    if tier >= 3:
        figure.put_pair("hips", leaf(armour, (0.5, 0.3, 0), (0.88, -0.45, 0), 0.1, 0.36))
    if tier >= 4:
        figure.put("chest", gem(light, 0.15, (0, 0.08, bulk * 0.84 + 0.08)))
    if tier == 6:
        rigs.add_wings(figure, rigs.leather_wing(GOLD, darken(armour), 1.5), (0.2, 0.45, -0.6), -20, 22, 9, 2.0)
    if tier == 7:
        rigs.add_wings(figure, rigs.feathered_wing(GOLD, WHITE, 1.9), (0.2, 0.45, -0.6), -20, 25, 9, 2.0)

    figure.carry("head", helmet(tier))
    figure.carry("hand_r", sword(tier))
    figure.carry("foot_r", boot(tier))
    figure.carry("foot_l", boot(tier))
    figure.stance |= dict(hand_r=(20, 0, -34))
    _add_motions(figure)
    return figure


def _pauldron(tier):
    armour, trim, light, _ = TIERS[tier]
    radius = 0.29 + 0.028 * tier
    pad = cap(armour, (radius, radius * 0.85, radius), sides=12) + band(trim, radius * 1.06, 0.1, sides=12)
    if tier in (5, 6):
        pad += fan(spike(trim, (0, radius * 0.6, 0), (0.1, radius * 2, 0), 0.14), 3, 80, "x")
    if tier in (4, 7):
        pad += gem(light, 0.13, (0, radius * 0.9, 0))
    return pad.rotate(z=-28)


def _add_motions(figure):
    def swing(motion):
        return as_attack(motion, (0.12, "SwordTrail"))

    def quick(gesture, hit, hold=0.12):
        return moves.strike(figure, gesture, hit, hold, recover=0.24)

    def browse(phase):
        return dict(hips_at=(0, 0.03 * wave(2 * phase), 0), head=(3 * wave(2 * phase), 14 * wave(phase), 0))

    at_ease = both(hand_r_at=(0.35, -0.55, 0.15)) | dict(hand_r_at=(0.55, -0.2, 0.55), hand_r=(-25, 0, -16))
    figure.motions = {
        "idle": moves.idle(figure, 1.6),
        "stroll": moves.walk(figure, 0.7, 0.6),
        "walk": moves.walk(figure, 0.38, 1.42),
        "attack_0": swing(quick(gestures.SLASH, 0.25)),
        "attack_1": swing(quick(gestures.BACKHAND, 0.25)),
        "attack_2": swing(quick(gestures.CLEAVE, 0.27)),
        "cast": as_skill(quick(gestures.RAISE, 0.35, 0.2)),
        "cast_thrust": as_skill(quick(gestures.THRUST, 0.32, 0.18)),
        "cast_throw": as_skill(quick(gestures.THROW, 0.32)),
        "cast_burst": as_skill(quick(gestures.BURST, 0.38, 0.22)),
        "cast_slam": as_skill(moves.leap(figure, 0.14, 0.5, 1.8, gestures.CHOP, 0.3), (0.3, "SwordTrail")),
        "cast_spin": as_skill(moves.spin(figure, 0.25, 0.45, 2), (0.15, "SwordTrail")),
        "knockback": moves.knockback(figure),
        "death": moves.death(figure),
        "cheer": moves.cheer(figure),
        "shop_idle": cycle(figure.stance | at_ease, 3.0, browse),
    }
    figure.motions["attack"] = figure.motions["attack_0"]


def _lock(side, height, radius):
    """A thick lock of hair, swept back from the brow."""
    tip = (side * 1.5, height * 1.08, -0.65 - 0.4 * height)
    path = [(side * 0.6, height * 0.5, 0.62), (side, height * 0.8, 0), tip]
    return strand(HAIR, path, [radius * 0.6, radius, 0], 8, 3)


def helmet(tier):
    armour, trim, light, _ = TIERS[tier]
    if tier == 0:
        knot = leaf(WHITE, (0, 0.05, -0.85), (0.55, -0.2, -1.6), 0.2).mirror()
        hair = FACE.shell(HAIR, 36, 0, 1.09, ROUND) + _lock(0, 1.0, 0.46)
        hair += (_lock(0.45, 0.84, 0.38) + _lock(0.72, 0.5, 0.28)).mirror()
        return hair + tinted(FACE.rim(WHITE, 33, 0, 1.08, 0.1, ROUND) + knot)

    mesh = FACE.shell(armour, 32, -28, 1.17, 18) + FACE.rim(trim, 32, -28, 1.17, 0.08, 18)
    if tier == 1:
        seam = strand(trim, [FACE.point(0, pitch, 1.17) for pitch in range(34, 215, 20)], [0.11, 0.11], 4)
        feathers = fan(leaf(WHITE, (0, 0, 0), (0, 1.3, 0), 0.3), 2, 32, "z").rotate(-50, 0, -25).move(0.6, 0.65, 0.1)
        return mesh + seam + tinted(feathers) + ball(GOLD, 0.2, (0.64, 0.7, 0.1))
    mesh += FACE.on(74, -14, patch(armour, 0.36, 0.5, depth=0.2, sides=8), 1.05).mirror()
    if tier == 2:
        tassel = strand(WHITE, [(0, 1.15, -0.05), (0, 1.35, -0.45), (0, 0.85, -1.1)], [0.14, 0.32, 0], 8)
        return mesh + spike(trim, (0, 0.8, 0), (0, 1.4, 0), 0.26, 6) + tinted(tassel)

    height = 1.03 + 0.025 * tier
    crest = [(0, 0.8, 0.5), (0, height, 0.05), (0, height - 0.15, -0.7), (0, 0.3, -1.4)]
    mesh += tinted(strand(WHITE, crest, [0.14, 0.32, 0.3, 0], 8, 3))
    mesh += FACE.on(0, 42, plate(trim, [(0, -0.3), (0.26, 0.05), (0, 0.42), (-0.26, 0.05)], 0.14), 1.2)
    if tier >= 4:
        mesh += FACE.on(0, 43, gem(light, 0.14), 1.3)
    if tier in (4, 7):
        feather = leaf(WHITE, (0, 0, 0), (0, 0.75 + 0.06 * tier, 0), 0.2)
        mesh += fan(feather, 3, 56, "z").rotate(-25, 20, -42).move(0.88, 0.25, 0).mirror()
    if tier == 5:
        mesh += horn(trim, [(0.75, 0.4, 0), (1.35, 0.65, 0.05), (1.3, 1.45, 0.15)], 0.26, 6).mirror()
    if tier == 6:
        mesh += horn(trim, [(0.6, 0.6, 0.2), (1.1, 1.05, -0.1), (1.05, 1.6, -0.8)], 0.25, 6).mirror()
        mesh += fan(leaf(FIRE, (0, 0, 0), (0.8, 0, -0.5), 0.16), 2, 35, "z").move(0.8, 0.1, -0.1).mirror()
    if tier == 7:
        mesh += crown(GOLD, 0.7, 0.7, (0, 0.62, 0), 8).rotate(x=-10)
    return mesh


def sword(tier):
    _, trim, light, _ = TIERS[tier]
    length, width = SWORD_LENGTHS[tier], 0.2 + 0.032 * tier
    color = ("#d9a866", "#b7c2d1", STEEL, STEEL, "#e4f2ff", "#6a63a0", "#8a2c2c", "#fff1b8")[tier]
    edges = {
        2: [(0.7, 0), (0.8, 0.4), (1.25, 0.75)],
        4: [(1.2, 0), (0.75, 0.15), (1.05, 0.8)],
        5: [(0.7, 0), (1.2, 0.2), (0.7, 0.26), (1.2, 0.46), (0.7, 0.52), (1.2, 0.75)],
        6: [(0.8, 0), (1.15, 0.17), (0.8, 0.34), (1.15, 0.5), (0.8, 0.66), (1.05, 0.8)],
        7: [(0.7, 0), (1.3, 0.12), (0.85, 0.24), (0.9, 0.66), (1.25, 0.76)],
    }.get(tier, [(0.9, 0), (1, 0.8)])
    stations = [(width * share, 0.4 + (length - 0.4) * along) for share, along in edges]
    guard = WOOD if tier == 0 else IRON if tier == 1 else GOLD if tier in (2, 7) else trim
    mesh = weapons.blade(color, [*stations, (0, length)], 0.1) + weapons.hilt(guard, width * 1.8)
    mesh += tinted(ball(WHITE, 0.17, (0, -0.45, 0)) + ball(WHITE, (0.16, 0.18, 0.2), (0, 0.34, 0)))
    if tier >= 3:
        reach = width * 2.5
        mesh += horn(guard, [(0.15, 0.32, 0), (reach * 0.8, 0.35, 0), (reach, 0.5 + 0.06 * tier, 0)], 0.17).mirror()
        groove = weapons.blade(WHITE, [(width * 0.3, 0.45), (width * 0.36, length * 0.68), (0, length * 0.8)], 0.14)
        mesh += tinted(groove) if tier == 3 else groove.glow(light)
    if tier == 6:
        mesh += flame((0.3, 0.7, 0), (0.75, 1.6, 0), 0.17, (FLARE, EMBER)).mirror()
    if tier == 7:
        mesh += glowing(plate(light, star(4, 0.5, 0.17), 0.32, (0, 0.62, 0)))
    return mesh


def boot(tier):
    armour, trim, light, _ = TIERS[tier]
    color, width, top = LEATHER if tier == 0 else armour, 0.31 + 0.008 * tier, 0.16 + 0.035 * tier
    mesh = cap(color, (width, 0.42, width * 1.55), (0, -0.2, 0.14), 10)
    mesh += turned(color, [(0.25, -0.1), (0.28, top), (0, top)])
    sole = turned(darken(trim, 0.2), [(1, -0.25), (1, -0.16)], closed=True)
    mesh += sole.scale(width * 1.04, 1, width * 1.6).move(z=0.14)
    mesh += tinted(band(WHITE, 0.32, 0.15, (0, top, 0)))
    extras = (
        (2, cap(trim, (0.22, 0.22, 0.24), (0, -0.1, 0.42), 6, 2)),
        (3, leaf(trim, (0, 0, 0.28), (0, top + 0.35, 0.38), 0.2)),
        (4, gem(light, 0.09, (0, top * 0.7, 0.4))),
        (5, spike(trim, (0, -0.05, 0.5), (0, 0.1, 0.9), 0.13)),
        (6, fan(leaf(trim, (0, 0, 0), (0.2, 0.4, -0.5), 0.05, 0.13), 2, 35, "x").move(0.25, 0.15, -0.05).mirror()),
    )
    return sum((extra for first_tier, extra in extras if tier >= first_tier), mesh)


def _equipment(design, tier, turn):
    mesh = design(tier)
    return Model(mesh), Portrait(turn(mesh), TIERS[tier].portrait_tint)


def _armour_portrait(tier):
    """The suit alone, as it hangs in the shop."""
    worn = {"hips", "chest", "cape", "wing_r", "wing_l", "arm_r", "arm_l", "hand_r", "hand_l"}
    suit = Mesh(piece for piece in hero(tier).mesh.pieces if piece.weights[0][0][0] in worn)
    return Portrait(raster.view(suit, 15, 14), TIERS[tier].portrait_tint)


_EQUIPMENT = {
    "helmet": (helmet, lambda mesh: raster.view(ball("#4a4060", FACE.radii) + mesh, 28, 12)),
    "sword": (sword, lambda mesh: mesh.rotate(y=15).rotate(z=45)),
    "boot": (boot, lambda mesh: raster.view(mesh.move(0.4, 0, 0.1) + mesh.move(-0.4, 0, -0.1), 35, 22)),
}

for _tier, _look in enumerate(TIERS):
    declare_figure(f"hero/body_{_tier}", f"hero_{_tier}", partial(hero, _tier), _look.portrait_tint)
    declare(f"sprites/portraits/armor_{_tier}.png", partial(_armour_portrait, _tier))
    for _name, (_design, _turn) in _EQUIPMENT.items():
        _outputs = [f"models/hero/{_name}_{_tier}.glb", f"sprites/portraits/{_name}_{_tier}.png"]
        declare(_outputs, partial(_equipment, _design, _tier, _turn))
