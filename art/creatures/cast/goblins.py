"""Goblins and their larger kin."""

from creatures import gear, gestures, rigs, weapons
from creatures.motion import both
from creatures.parts import (
    BONE, GOLD, INK, IRON, LEATHER, STEEL, WHITE, WOOD, ball, band, block, cap, gem, horn, leaf, ring, skirt, spike,
    strand, teeth, turned,
)
from creatures.publish import character
from creatures.repertoire import fighter
from kit.color import darken


def _goblin(size, skin, tunic, ears=1.0, **changes):
    build = dict(head=(0.98, 0.8, 0.85), legs=0.8, torso=1.1, chest=0.52, waist=0.56, limbs=0.16, hunch=0.1)
    figure = rigs.biped(size, skin, tunic, skin, lean=True, **(build | changes))
    face = figure.face
    figure.put("head", face.pointed_ears(skin, ears, 0.3 * ears, 0.32, "#ffc0a0"), face.grin(-30))
    figure.put("head", face.angry_eyes(darken(skin, 0.45), "#fff3a8"), face.nose(darken(skin, 0.1), 0.15, -8, 2))
    return figure


@character("goblin")
def goblin():
    figure = _goblin(0.85, "#f0604a", "#5a3f7a")
    figure.put("head", figure.face.tufts("#ffd75e", ((0, 62), (0, 90), (180, 58)), 0.6))
    figure.put("hips", skirt("#5a3f7a", 0.55, 0.72, 0.5, (0, 0.2, 0), 8, 0.2))
    figure.put("hand_r", weapons.club(1.8, 0.36, studs=BONE))
    return fighter(figure, gestures.CHOP, pace=0.45)


@character("suicideGoblin")
def sapper():
    figure = _goblin(0.78, "#f2a23a", "#5a4a66", ears=0.8)
    rigs.add_shell(figure, LEATHER, 42, -20)
    figure.put("chest", gear.bomb(lean=True).place((0, 1.2, -1.3), (-15, 0, 0), 1.65))
    figure.stance |= both(hand_r_at=(0.65, 0.55, -0.25), chest=(10, 0, 0), head=(-24, 0, 0))
    return fighter(figure, gestures.PUNCH, gestures.SLAM, release=0.5, pace=0.36)


@character("thiefGoblin")
def thief():
    figure = _goblin(0.8, "#8fc0f0", "#3d3a6b", shoes=INK)
    figure.put("head", figure.face.hood("#5b4bb5", GOLD))
    figure.put("hand_r", weapons.sword(1.15, 0.16))
    figure.joint("back", "chest", (0, 0.3, -0.55))
    figure.carry("back", gear.loot_bag())
    figure.stance |= dict(chest=(14, 0, 0), head=(-26, 0, 0), hand_r=(55, 0, -20))
    return fighter(figure, gestures.THRUST, hit=0.35, pace=0.36)


@character("hunchbackGoblin")
def hunchback():
    skin = "#e0a04a"
    figure = _goblin(0.92, skin, "#7a5a8c", 0.75, chest=0.8, torso=1.4, hunch=0.6, arms=1.45, limbs=0.22, fists=0.38)
    figure.put("chest", ball("#7a5a8c", (0.95, 0.9, 0.85), (0, 0.65, -0.4), 8))
    for x, y, z, size in ((0.35, 1.4, -0.35, 0.5), (-0.45, 1.25, -0.6, 0.38)):
        toadstool = turned(BONE, [(0.3, -0.2), (0.25, 0.7)], sides=5) + cap("#d63a6a", (1, 0.65, 1), (0, 0.6, 0), 6, 2)
        figure.put("chest", toadstool.place((x, y, z), (-10, 0, -45 * x), size))
    figure.put("hand_r", weapons.cleaver(1.9, "#b9b3a8"))
    return fighter(figure, gestures.BACKHAND, hit=0.5, pace=0.6)


@character("orc")
def orc():
    skin = "#4a86b8"
    figure = rigs.brute(1.05, skin, skin, LEATHER, head=0.72, chest=0.98, torso=1.6, arms=1.45, limbs=0.28, fists=0.42,
                        lean=True)
    face = figure.face
    figure.put("head", face.angry_eyes(INK), face.pointed_ears(skin, 0.45, 0.2, 0.2, False))
    figure.put("head", ball(darken(skin, 0.1), (0.6, 0.32, 0.45), (0, -0.4, 0.35), 5))
    figure.put("head", teeth(2, 0.9, -0.3, (0, -0.38, 0.62)))
    figure.put("head", strand(INK, [(0, 0.6, 0), (0, 1.1, -0.2), (0, 0.8, -0.8)], [0.14, 0.26, 0], 4, 1))
    pad = cap(IRON, 0.6, sides=6, rings=2) + spike(BONE, (0, 0.4, 0), (0, 1.15, 0), 0.22)
    figure.put_pair("chest", pad.place((0.95, 0.55, 0), (0, 0, -30)))
    belt = band(LEATHER, 0.8, 0.25, (0, 0.4, 0), 6)
    figure.put("hips", skirt("#b8402f", 0.76, 0.92, 0.7, (0, 0.35, 0), 6, 0.2), belt)
    figure.put("hand_r", weapons.axe(2.1, 0.9, bevel=0))
    figure.stance |= rigs.ARMED
    return fighter(figure, gestures.BACKHAND, hit=0.55, pace=0.65)


@character("giant")
def giant():
    skin, hair = "#eeb083", "#b8502a"
    figure = rigs.brute(1.45, skin, skin, "#6a5a8c", head=0.7, waist=1.15, chest=1.05, hunch=0.2, lean=True)
    face = figure.face
    eye = face.eye(iris="#3f8fe8").scale(1.7) + block(hair, (1.0, 0.2, 0.3), (0, 0.42, 0.05))
    figure.put("head", face.on(0, 14, eye), face.beard(hair, 0.7, 0.52), face.round_ears(skin))
    figure.put("head", horn(BONE, [(0, 0.55, 0.1), (0, 0.95, 0.15), (0, 1.2, -0.1)], 0.2, 4))
    belt = ring(LEATHER, 1.1, 0.13).without(lambda centre, normal: normal[0] * centre[0] + normal[2] * centre[2] < 0)
    figure.put("hips", skirt("#d9a441", 1.12, 1.2, 0.8, (0, 0.45, 0), 10, 0.25), belt.move(y=0.5))
    sprout = leaf("#5fc244", (0.3, 1.5, 0), (1.0, 2.0, 0), 0.25)
    figure.put("hand_r", weapons.club(2.7, 0.55, WOOD), sprout)
    figure.stance |= dict(hand_r_at=(0.5, -0.3, 0.5), hand_r=(-35, 0, -22))
    return fighter(figure, gestures.CHOP, gestures.SLAM, hit=0.7, pace=0.85)


@character("redsoldier")
def red_soldier():
    red = "#d93a35"
    figure = rigs.biped(0.98, None, red, IRON, shoes=darken(red), sleeves=IRON, gloves=STEEL, head=0.75, chest=0.66,
                        lean=True)
    pail = turned(red, [(0.78, -0.6), (0.8, 0.35), (0.55, 0.7), (0, 0.85)])
    visor = block(INK, (1.05, 0.24, 0.3), (0, 0.08, 0.66)) + block(GOLD, (0.16, 1.1, 0.14), (0, 0, 0.8))
    crest = strand(
        WHITE, [(-0.75, 0.55, 0), (-0.45, 1.05, 0), (0.45, 1.05, 0), (0.75, 0.55, 0)], [0.1, 0.3, 0.3, 0.1], 4
    )
    figure.put("head", pail, visor, crest, gem("#ffe45c", 0.1, (0.3, 0.08, 0.82)).mirror())
    figure.put_pair("chest", cap(STEEL, 0.38, rings=2).place((0.7, 0.35, 0), (0, 0, -30)))
    figure.put("hand_r", weapons.spear(2.6))
    figure.put("hand_l", weapons.kite_shield(red, GOLD, 0.85))
    figure.stance |= rigs.STAFF
    return fighter(figure, gestures.THRUST)


@character("minion")
def imp():
    skin = "#9b5ae0"
    figure = rigs.biped(0.68, skin, skin, skin, head=(1.05, 0.9, 0.9), legs=0.7, torso=0.9, chest=0.48, limbs=0.15,
                        lean=True)
    face = figure.face
    figure.put("head", face.glowing_eyes("#ffe45c", 1.3), face.grin(width=0.5))
    figure.put_pair("head", horn("#3b2a5c", [(0.55, 0.55, 0), (1.0, 1.0, 0), (0.75, 1.6, 0.1)], 0.26))
    figure.put_pair("hand_r", teeth(3, 0.3, 0.4).rotate(x=-80).move(z=0.2))
    rigs.add_wings(figure, rigs.leather_wing("#3b2a5c", "#e86fb0", 1.5), (0.25, 0.3, -0.4), period=0.4)
    tip = rigs.add_tail(figure, [(0, 0, -0.4), (0, -0.1, -1.1), (0, 0.6, -1.5)], [0.13, 0.07], skin, 4)
    figure.put(tip, leaf("#e86fb0", (0, -0.1, 0), (0, 0.6, -0.1), 0.25))
    return fighter(figure, gestures.SLASH, hit=0.35, pace=0.38)
