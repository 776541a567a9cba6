"""Bosses on four legs, on many, or on none."""

import math

from creatures import gestures, moves, rigs, species, weapons
from creatures.faces import Face
from creatures.motion import both, keyed, settle, snap
from creatures.parts import (
    BONE, FIRE, FLARE, FROST, GOLD, ICE, INK, IRON, MAW, STEEL, WHITE, ball, band, cap, crown, crystal, fan, gem,
    glowing, horn, leaf, patch, plate, ring, rock, skirt, spike, teeth, turned, two_tone,
)
from creatures.publish import character
from creatures.repertoire import boss
from kit.color import darken, lighten
from kit.mesh import join
from kit.shapes import star
from kit.vector import ZERO, add


def _ridge(figure, make, joints):
    """Sets `make(height)` on top of each joint; `joints` maps a name to (how far up, height)."""
    for joint, (lift, height) in joints.items():
        figure.put(joint, make(height).move(y=lift))


_DRAGON_BACK = {
    "chest": (0.7, 0.8), "hips": (0.6, 0.8), "tail_1": (0.45, 0.7), "tail_2": (0.3, 0.6), "tail_3": (0.15, 0.45),
}


def _claws(figure, color=BONE, reach=0.45):
    for foot in ("foot_r", "paw_r"):
        figure.put_pair(foot, fan(spike(color, (0, -0.1, reach - 0.15), (0, -0.22, reach + 0.3), 0.11), 3, 60))


@character("dragonBoss")
def fire_drake():
    red = "#d9362f"
    figure = species.dragon(
        2.5, red, "#ffd27a", "#3f2f45", FLARE, head=0.72, neck=1.5, tail=3.2, girth=0.8, shoulders=0.9,
    )
    rigs.add_wings(figure, rigs.leather_wing("#8f2230", "#ff9a3d", 3.3), (0.5, 0.65, -0.2), 62, 28, 10, 2.0)
    _ridge(figure, lambda height: leaf("#3f2f45", ZERO, (0, height, -0.3), 0.09, 0.32), _DRAGON_BACK)
    _claws(figure)
    figure.put("head", spike("#3f2f45", (0, 0.1, 1.0), (0, 0.65, 1.1), 0.14))
    figure.put("head", figure.face.tufts(GOLD, ((95, -5), (-95, -5), (110, 25), (-110, 25)), 0.7))
    figure.put("tail_4", leaf(GOLD, (0, 0, 0.2), (0, 0.3, -1.0), 0.45, 0.12))
    skills = moves.strike(figure, gestures.BREATHE, 1.1, 0.7), moves.strike(figure, gestures.STOMP, 1.1, 0.3)
    return boss(figure, gestures.BITE, *skills, roar=gestures.HOWL)


@character("iceDragonBoss")
def frost_wyrm():
    """Legless, with feathers of ice and antlers."""
    # Deep blue with a pale belly: white scales would vanish on the snow of his island.
    scales, belly = "#3f84e0", "#aad8ff"
    figure = rigs.serpent(2.5, scales, belly, girth=0.62, rise=2.8, tail=4.0, sides=10)
    face = species.add_dragon_head(figure, "chest", (0, 0.3, 0.3), 0.75, scales, belly, None, "#d9fbff")
    antler = crystal(FROST, (0.3, 0.4, -0.1), (1.0, 1.9, -0.7), 0.18)
    antler += crystal(FROST, (0.6, 1.0, -0.35), (1.5, 1.3, -0.3), 0.12)
    figure.put("head", antler.mirror())
    figure.put("head", face.tufts(WHITE, [(yaw, -10) for yaw in (85, 120, 160, -160, -120, -85)], 0.8, 0.4))
    figure.put("jaw", teeth(3, 0.4, 0.6, (0, -0.25, 0.7), color=FROST))
    rigs.add_wings(figure, rigs.feathered_wing("#2c5cc8", FROST, 3.3, 8).flat(), (0.35, -0.7, -0.4), 72, 18, 10, 2.0)
    back = {"tail_2": (0.45, 1.1), "tail_3": (0.35, 0.9), "tail_4": (0.2, 0.7), "tail_5": (0, 0.9)}
    _ridge(figure, lambda height: fan(crystal(FROST, ZERO, (0, height, -0.3), 0.17), 3, 70, "z"), back)
    skills = moves.strike(figure, gestures.BREATHE, 1.1, 0.7), moves.strike(figure, gestures.HOWL, 1.1, 0.4)
    return boss(figure, gestures.BITE, *skills, roar=gestures.HOWL, pace=1.2)


@character("hydraBoss")
def hydra():
    green, belly, frill = "#3f9e5c", "#e0f09a", "#b85ae0"
    figure = rigs.quadruped(
        2.5, green, belly, darken(green), length=1.2, girth=1.0, shoulders=1.15, legs=0.75, limbs=0.32,
    )
    for suffix, side, height in (("", 0, 2.5), ("2", 1, 1.8), ("3", -1, 1.8)):
        path = [(side * 0.5, 0.3, 0.4), (side * 1.15, height * 0.55, 0.75), (side * 1.5, height, 0.7)]
        top = figure.chain(f"neck{suffix}", "chest", path, [0.5, 0.32], two_tone(green, belly), 8, follows="neck")
        species.add_dragon_head(figure, top, (0, 0.1, 0.15), 0.56, green, belly, None, FLARE, f"head{suffix}")
        figure.put(f"head{suffix}", fan(leaf(frill, (0, 0.2, -0.2), (0, 1.15, -0.6), 0.24), 5, 170, "z"))
        figure.sway(f"neck{suffix}_1", (4, 0, 5), 2.0, side / 3)
    rigs.add_tail(
        figure, [(0, 0, -0.6), (0, -0.3, -1.6), (0.3, -0.5, -2.4), (0, -0.3, -3.1)], [0.65, 0.35, 0], green, 8
    )
    back = {"hips": (0.85, 0.8), "tail_1": (0.6, 0.8), "tail_2": (0.35, 0.7), "tail_3": (0.15, 0.5)}
    _ridge(figure, lambda height: leaf(frill, ZERO, (0, height, -0.3), 0.08, 0.4), back)
    _claws(figure, reach=0.55)
    return boss(figure, gestures.BITE, moves.sweep(figure, gestures.BREATHE, 0.9, 2.2), roar=gestures.HOWL)


@character("todzillaBoss")
def club_tailed_toad():
    skin, belly, wart = "#7fae35", "#fbeab0", "#f08a2f"
    figure = rigs.quadruped(2.6, skin, belly, wart, length=0.9, girth=1.15, shoulders=1.2, legs=0.8, limbs=0.3)
    face = rigs.add_head(figure, "chest", (0, 0.85, 0.6), (1.3, 0.7, 1.05), skin)
    eye = ball(skin, 0.48) + Face(0.48).on(10, 12, face.eye("#ffd23d").scale(2.7), 0.72)
    figure.put_pair("head", eye.move(0.68, 0.6, 0.3), spike(wart, (0.7, 0.9, 0.25), (1.05, 1.55, 0), 0.22, 6))
    figure.put("head", patch(INK, 0.07, 0.07, (0.2, 0.2, 0.96)).mirror(), teeth(6, 1.7, 0.26, (0, -0.2, 0.98), 0.4))
    figure.joint("jaw", "head", (0, -0.3, -0.3))
    jaw = ball(belly, (1.32, 0.5, 1.08), (0, -0.15, 0.36), 12)
    figure.put("jaw", jaw.paint_faces(lambda _, normal: MAW if normal[1] > 0.75 else None))
    back = Face((1.15, 1.15, 1.4))
    warts = ((180, 75), (140, 50), (-140, 50), (180, 40), (100, 45), (-100, 45), (125, 22), (-125, 22))
    bump = patch(wart, 0.18, 0.18, depth=0.2, sides=7)
    figure.put("hips", *(back.on(*spot, bump, 0.9).move(z=0.2) for spot in warts))
    figure.put_pair("leg_r", ball(skin, (0.55, 0.7, 0.85), (0.45, -0.15, 0)))
    path = [(0, 0, -0.7), (0, -0.3, -1.6), (0, -0.4, -2.4), (0, -0.3, -3.1), (0, -0.1, -3.7)]
    tip = rigs.add_tail(figure, path, [0.7, 0.42, 0.22], skin, 8, 7)
    studs = [(yaw, pitch) for pitch in (0, 55) for yaw in (60, 120, 180, -120, -60)]
    figure.put(tip, ball(wart, 0.58), Face(0.58).tufts(BONE, studs, 0.65, 0.3, ZERO))

    sweep_then_bite = moves.spin(figure, 0.5, 0.6, gesture=gestures.LASH).then(
        moves.strike(figure, gestures.BITE, 0.35)
    )
    return boss(figure, sweep_then_bite, moves.leap(figure, 1.5, 2.3, 2.2, gestures.STOMP), roar=gestures.HOWL)


@character("bullBoss")
def iron_bull():
    hide = "#a8402f"
    figure = rigs.quadruped(2.7, hide, darken(hide), INK, length=1.6, girth=0.8, shoulders=1.15, legs=1.05, limbs=0.27)
    figure.joint("neck_1", "chest", (0, 0.2, 0.6), {"neck": 0.6})
    face = rigs.add_head(figure, "neck_1", (0, 0.15, 0.7), 0.8, hide)
    species.add_bull_face(figure, hide, "#e8a88f", STEEL, 1.55, FLARE)
    figure.put("head", face.shell(IRON, 42, 10), face.on(0, 55, gem(FIRE, 0.2), 1.12))
    for joint, z, radius in (("chest", 0.1, 1.22), ("chest", -0.65, 1.1), ("hips", 0.1, 0.92)):
        saddle = cap(IRON, (radius, radius, 0.62), (0, 0.12, z), 10)
        saddle += fan(spike(GOLD, (0, radius, z), (0, radius + 0.6, z - 0.1), 0.2, 6), 3, 85, "z")
        figure.put(joint, saddle)
    tip = rigs.add_tail(figure, [(0, 0.4, -0.6), (0, 0.5, -1.2), (0, -0.1, -1.5)], 0.09, hide)
    figure.put(tip, leaf(INK, ZERO, (0, -0.5, -0.5), 0.24, 0.24))
    skills = moves.charge(figure, gestures.RAM, 1.0, 1.1), moves.leap(figure, 0.5, 1.0, 1.2, gestures.STOMP)
    return boss(figure, gestures.GORE, *skills, roar=gestures.HOWL, pace=0.7)


@character("centaurBoss")
def centaur_chief():
    blue = "#3558c4"
    figure = species.centaur(2.5, "#ece6dc", "#d99560", GOLD, length=1.7, legs=1.35)
    face = figure.face
    figure.put("head", face.shell(GOLD, 32, -50, 1.12), face.beard(WHITE, 0.7, 0.42), face.nose("#c9834f"))
    antler = horn(GOLD, [(0.4, 0.5, 0), (1.1, 0.95, -0.1), (1.35, 1.9, -0.2)], 0.16)
    figure.put_pair("head", antler, spike(GOLD, (0.75, 0.7, 0), (0.6, 1.5, 0.2), 0.11))
    figure.put_pair("head", spike(GOLD, (1.1, 1.0, -0.1), (1.85, 1.25, 0), 0.11))
    figure.put_pair("chest", cap(GOLD, 0.42).place((0.7, 0.32, 0), (0, 0, -28)))
    figure.put("chest", patch(GOLD, 0.5, 0.42, (0, 0.12, 0.45), 0.25, 8), gem(ICE, 0.15, (0, 0.14, 0.7)))
    figure.put("waist", band(blue, 0.55, 0.3, (0, 0.1, 0)))
    blanket = cap(blue, (0.8, 0.95, 1.15), sides=10) + band(GOLD, 1, 0.16, sides=10).scale(0.82, 1, 1.17)
    figure.put("hips", blanket.move(0, -0.2, 0.6))
    for foot in ("foot_r", "paw_r"):
        figure.put_pair(foot, skirt(GOLD, 0.2, 0.32, 0.3, (0, 0.35, 0), 8, 0.08))
    rigs.add_cape(figure, "#d9483f", 0.5, 1.0)
    figure.put("hand_r", weapons.spear(3.2, width=0.34), weapons.axe(2.6, 0.7))
    figure.put("hand_l", weapons.round_shield(blue, GOLD, 0.75))
    figure.stance |= rigs.STAFF
    return boss(figure, gestures.SLASH, moves.strike(figure, gestures.STOMP, 1.18, 0.35), pace=0.7)


@character("chimeraBoss")
def scorpion_lion():
    coat, mane, chitin = "#f0b04a", "#a8352f", "#6a3f9e"
    figure = rigs.quadruped(2.6, coat, "#ffe9b8", coat, girth=0.68, shoulders=0.88, legs=1.05, limbs=0.27)
    figure.joint("neck_1", "chest", (0, 0.3, 0.4), {"neck": 0.7})
    face = rigs.add_head(figure, "neck_1", (0, 0.55, 0.5), 0.78, coat)
    rigs.add_muzzle(figure, "#ffe9b8", "#ffe9b8", 0.5, 0.5)
    figure.put("head", face.angry_eyes(mane, "#c9ff7a", pitch=20, spread=28))
    figure.put("head", ball(INK, (0.2, 0.12, 0.12), (0, 0.06, 0.98)))
    for depth, color, reach in ((-0.15, mane, 1.5), (-0.55, darken(mane, 0.18), 1.6)):
        tuft = leaf(color, (0, 0.3, depth), (0, reach, depth - 0.3), 0.42, 0.3)
        figure.put("head", fan(tuft, 10, 324, "z").rotate(z=depth * 45))
    curl = horn(BONE, [(0.4, 0.55, 0.25), (0.95, 1.05, 0.3), (1.3, 0.55, 0.45), (1.05, 0.2, 0.8)], 0.22, 6)
    figure.put_pair("head", curl)
    path = [(0, 0.2, -0.5), (0, 0.7, -1.4), (0, 1.7, -1.7), (0, 2.6, -1.2), (0, 2.9, -0.4)]
    tip = rigs.add_tail(figure, path, [0.26, 0.2], chitin, swing=5)
    for link in range(2, 6):
        figure.put(f"tail_{link}", ball(lighten(chitin, 0.12), 0.4, sides=8))
    figure.put(tip, glowing(horn("#b6ff3d", [(0, 0, 0.2), (0, 0, 0.75), (0, -0.5, 1.1)], 0.26)))
    rigs.add_wings(figure, rigs.leather_wing(chitin, "#b87fe0", 2.2), (0.55, 0.55, -0.6), 65, 22, 8, 2.0)
    _claws(figure)
    skills = moves.strike(figure, gestures.BREATHE, 1.1, 0.6), moves.strike(figure, gestures.STOMP, 1.1, 0.3)
    return boss(figure, gestures.BITE, *skills, roar=gestures.HOWL, pace=0.7)


@character("griffinBoss")
def storm_griffin():
    coat, plumes = "#5f6fb8", "#f4f6ff"
    figure = rigs.quadruped(2.5, coat, "#aab8ea", GOLD, girth=0.65, shoulders=0.85, legs=1.1)
    top = figure.chain("neck", "chest", [(0, 0.2, 0.3), (0, 0.8, 0.6), (0, 1.3, 0.65)], [0.68, 0.5], plumes, 8)
    figure.put("neck_2", skirt(plumes, 0.55, 1.0, 0.8, sides=14, ragged=0.3).rotate(x=20))
    face = rigs.add_head(figure, top, (0, 0.2, 0.1), 0.72, plumes)
    figure.put("head", face.angry_eyes(coat, FLARE, 1.1, 34, 14))
    figure.put("head", horn(GOLD, [(0, 0, 0.45), (0, 0, 1.15), (0, -0.55, 1.4)], 0.4, 6, 3))
    figure.put("head", fan(leaf("#ffd83d", (0, 0.4, 0), (0, 1.3, -1.1), 0.2), 5, 110, "z"))
    figure.joint("jaw", "head", (0, -0.3, 0.3))
    figure.put("jaw", spike(darken(GOLD), ZERO, (0, -0.15, 0.8), 0.26, 6))
    rigs.add_wings(figure, rigs.feathered_wing(coat, plumes, 3.6, 9), (0.5, 0.6, -0.1), 66, 24, 10, 2.0)
    tip = rigs.add_tail(figure, [(0, 0.2, -0.5), (0, 0.1, -1.3), (0, 0.5, -2.0)], [0.18, 0.1], coat)
    figure.put(tip, fan(leaf("#ffd83d", ZERO, (0, 0.3, -1.0), 0.22), 3, 70))
    _claws(figure, INK)
    return boss(figure, gestures.BITE, moves.strike(figure, gestures.STOMP, 1.0, 0.7), roar=gestures.HOWL, pace=0.7)


@character("spiderBoss")
def amethyst_spider():
    figure = species.spider(2.6, "#5a429e", "#7a5cb8", "#7dffb0", abdomen=1.35)
    back = Face((1.28, 1.15, 1.48))
    spots = (
        (180, 80, 1.9), (120, 50, 1.6), (-120, 50, 1.6), (180, 38, 1.7), (50, 55, 1.5), (-50, 55, 1.5), (135, 15, 1.4),
        (-135, 15, 1.4),
    )
    shards = (
        crystal("#c96bff", back.point(yaw, pitch, 0.8), back.point(yaw, pitch, tip), 0.28) for yaw, pitch, tip in spots
    )
    figure.put("abdomen", join(shards).move(0, 0.54, -1.15))
    figure.put("head", crown(GOLD, 0.36, 0.6, (0, 0.5, -0.05), 5))
    for number in range(1, 5):
        figure.put_pair(f"shin{number}_r", ball("#c96bff", 0.25), spike(BONE, ZERO, (0.1, 0.7, 0), 0.14))
    skills = moves.strike(figure, gestures.BREATHE, 0.9, 0.25), moves.strike(figure, gestures.HOWL, 1.0, 0.5)
    return boss(figure, gestures.BITE, *skills, roar=gestures.HOWL, pace=0.55)


@character("giantCrabBoss")
def lighthouse_crab():
    figure = species.crab(2.7, "#3f8fc9", "#ffe9c9", claws=(1.6, 0.95))
    levels = [(0.62 - 0.06 * level, 0.42 * level) for level in range(5)]
    tower = turned(WHITE, levels, sides=10).paint_faces(
        lambda centre, _: "#e2453c" if int(centre[1] / 0.42) % 2 else None
    )
    tower += band(IRON, 0.56, 0.14, (0, 1.72, 0), 10) + glowing(turned(FLARE, [(0.42, 1.76), (0.3, 1.8), (0.3, 2.2)]))
    tower += turned("#e2453c", [(0, 2.2), (0.5, 2.2), (0, 2.7)]) + patch(INK, 0.13, 0.2, (0, 1.05, 0.44))
    footing = rock("#8f96a8", 0.34, (0, 0, 0.6)).around(7)
    figure.put("hips", (tower + footing).place((0, 0.62, -0.35), (-8, 0, 5)))
    figure.put("hips", plate("#ff9a3d", star(5, 0.36, 0.16), 0.14, bevel=0.05).place((-0.9, 0.62, 0.2), (-75, 0, 20)))
    figure.put("hand_r", fan(spike(BONE, (0.1, 0.45, 0.2), (0.2, 1.05, 0.3), 0.2, 6), 3, 70, "x"))
    skills = moves.strike(figure, gestures.POUND, 1.25, 0.4), moves.strike(figure, gestures.BURST, 1.0, 0.4)
    return boss(figure, gestures.PINCH, *skills, pace=0.55)


@character("serpentBoss")
def cobra_queen():
    scales, belly = "#7a45c9", "#ffd98a"
    figure = rigs.serpent(2.6, scales, belly, girth=0.62, rise=2.4, tail=3.8, sides=10)
    face = species.add_dragon_head(figure, "chest", (0, 0.95, 0.3), 0.62, scales, belly, None, "#9dff6a")
    figure.put("chest", ball(scales, (0.7, 0.8, 0.55)), ring(GOLD, 0.52, 0.14, (0, 0.42, 0.1), 10))
    figure.put("chest", gem("#4fffc0", 0.2, (0, 0.1, 0.58)))
    species.add_cobra_hood(figure, "#2fb8a0", GOLD, 1.45, (0, 1.0, -0.3))
    figure.put("head", crown(GOLD, 0.36, 0.7, (0, 0.42, -0.05), 5), face.on(0, 55, gem("#ff4f6e", 0.2), 1.2))
    rigs.add_arms(figure, (0.62, 0.1, 0), 1.25, 0.18, scales, 0.27, GOLD)
    figure.put_pair("hand_r", weapons.hilt())
    figure.put_pair("hand_r", horn(STEEL, [(0, 0.3, 0), (0.4, 1.1, 0), (0, 2.0, 0)], 0.3, 4, 3).scale(1, 1, 0.35))
    figure.stance |= both(hand_r=(8, 0, -38))
    for link, radius in ((2, 0.6), (3, 0.52), (4, 0.32)):
        figure.put(f"tail_{link}", leaf(GOLD, (0, radius - 0.08, 0.4), (0, radius - 0.12, -0.5), radius * 0.6, 0.16))
    return boss(figure, gestures.SLASH, moves.strike(figure, gestures.BREATHE, 0.9, 0.8), pace=1.1)


@character("wormBoss")
def sand_worm():
    hide, plates = "#e08f6a", "#9e4a4f"
    figure = rigs.serpent(2.7, hide, "#ffd9a8", girth=0.85, rise=2.5, tail=0, sides=10)
    rigs.add_head(figure, "chest", (0, 0.25, 0.25), 0.95, plates)
    for link in (1, 2, 3):
        figure.put(f"neck_{link}", ring(plates, 0.92 - 0.06 * link, 0.15, (0, 0.2, 0), 10))
        figure.put(f"neck_{link}", fan(spike(BONE, (0, 0.2, -0.75), (0, 0.5, -1.4), 0.2, 5), 3, 170))
    gullet = ring("#ff9a8f", 0.68, 0.2, sides=10) + cap("#4a1228", (0.66, 0.22, 0.66), sides=10)
    gullet += gem(FIRE, 0.14, (0, 0.2, 0))
    gullet += spike(WHITE, (0, 0.15, 0.62), (0, 0.38, 0.22), 0.13).around(10)
    figure.put("head", gullet.aim((0, 0.25, 1), (0, 0.2, 0.78)), figure.face.on(22, 64, gem(FLARE, 0.14), 1.0).mirror())
    figure.joint("mandibles", "head", (0, 0.15, 0.6))
    tusks = horn(BONE, [(0, 0, 0.75), (0, 0.5, 1.25), (0, 1.2, 0.85)], 0.24, 6).around(4, 45)
    figure.put("mandibles", tusks.aim((0, 0.25, 1)))
    figure.sway("mandibles_size", (0.1, 0.1, 0), 1.0)
    rubble = join(rock("#c9a066", (0.5, 0.36, 0.5), (0, 0.1, 1.1), seed).rotate(y=40 * seed) for seed in range(9))
    figure.put("root", rubble)

    buried = dict(hips_at=(0, -5.2, 0), root_size=(-0.6, 0, -0.6), root_at=(0, -0.5, 0))
    risen = gestures.HOWL.blow | dict(hips=ZERO, hips_at=(0, 0.3, 0), head=(-55, 0, 0))
    dive = keyed(figure.stance, (0.4, risen), (1.15, buried, snap), (1.2, buried))
    surface = keyed(figure.stance, (0, buried), (0.3, buried), (0.55, risen, settle), (1.0, risen), (1.5, {}))
    boss(figure, gestures.BITE, surface.with_events((0.45, "hit")), roar=dive, pace=1.2)
    figure.motions["dive"] = dive
    return figure


@character("beholderBoss")
def lantern_of_eyes():
    """A paper lantern that has watched too many festivals."""
    paper = "#e8483f"
    figure = rigs.blob(2.7, None, (1.35, 1.2, 1.35), 2.4)
    face = figure.face
    globe = ball(paper, face.radii, sides=14).paint_faces(
        lambda centre, _: "#ff7a45" if round(math.atan2(centre[0], centre[2]) / math.tau * 14) % 2 else None
    )
    roof = turned("#3a3560", [(0, 0.95), (1.0, 1.0), (0.45, 1.3), (0, 1.75)], sides=6).flat()
    roof += ball(GOLD, 0.18, (0, 1.75, 0))
    figure.put("head", globe, roof, band(GOLD, 0.6, 0.25, (0, -1.15, 0), 10), face.grin(-36, 0.5, 6))
    great_eye = face.eye(iris="#2fd0b0").scale(2.0) + ring(GOLD, 0.52, 0.06, sides=12).rotate(x=90).move(z=0.06)
    figure.put("head", face.on(0, 8, great_eye, 0.9))
    figure.positions["mouth"] = add(figure.positions["head"], face.point(0, 8, 1.2))
    figure.put("head", skirt(GOLD, 0.12, 0.32, 0.8, (0, -1.2, 0), 8, 0.15))
    for number, yaw in enumerate((62, 105, 155, -155, -105, -62), 1):
        path = [face.point(yaw, 42, 0.9), face.point(yaw, 50, 1.55), face.point(yaw, 36, 1.95)]
        tip = figure.chain(f"stalk{number}", "head", path, 0.07, GOLD, 4)
        eye = figure.joint(f"eye_{number}", tip, (0, -0.3, 0))
        lamp = glowing(ball(FIRE, 0.36, sides=8).gradient(FIRE, FLARE))
        lamp += turned("#3a3560", [(0.28, 0.26), (0, 0.46)], sides=6)
        figure.put(eye, lamp, Face(0.36).on(0, 15, face.eye().scale(2.6), 0.8))
        figure.sway(f"stalk{number}_1", (5, 0, 6), 2.0, number / 6)
    skills = moves.strike(figure, gestures.BREATHE, 1.0, 0.25), moves.strike(figure, gestures.BURST, 1.0, 0.4)
    return boss(figure, gestures.GORE, *skills, show=1, pace=2.0)
