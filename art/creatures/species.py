"""Anatomy that several designs share, such as a common enemy and the boss of its kind."""

from creatures import rigs
from creatures.faces import Face
from creatures.motion import both
from creatures.parts import (
    BONE, GOLD, INK, WHITE, ball, block, fan, fin, gem, glowing, horn, patch, plate, ring, rock, rod, spike, two_tone,
)
from kit.color import darken, lighten
from kit.mesh import join
from kit.vector import ZERO, add, mul


def add_skull_face(figure, light, bone=BONE):
    """Turns a bone-coloured head into a skull with a jaw that drops."""
    face = figure.face
    nose = fin(INK, [(-0.09, -0.08), (0.09, -0.08), (0, 0.12)])
    figure.put("head", face.glowing_eyes(light, 1.05, 26, 4, INK), face.on(0, -17, nose, 1.01))
    tooth = patch(WHITE, 0.12, 0.15, depth=0.06, sides=4) if face.lean else block(WHITE, (0.17, 0.22, 0.1))
    upper = join(tooth.move(x, -0.68, 0.66 - x * x) for x in (-0.3, -0.1, 0.1, 0.3))
    figure.put("head", (upper + block(INK, (0.74, 0.3, 0.5), (0, -0.72, 0.3))).scale(face.unit))
    figure.joint("jaw", "head", (0, -0.6 * face.unit, 0))
    figure.put("jaw", block(bone, (0.8, 0.2, 0.7), (0, -0.33, 0.35), taper=1.15).scale(face.unit))


def add_bull_face(figure, hide, muzzle, horns, reach=1.0, eyes=WHITE):
    face = figure.face
    nostrils = patch(INK, 0.1, 0.12, (0.24, -0.25, 1.17), sides=figure.sides(6, 6, 4)).mirror()
    snout = ball(muzzle, (0.62, 0.45, 0.5), (0, -0.38, 0.78), figure.sides(8, 8, 6))
    if figure.lean:  # the head and the snout sink into each other
        figure.hide_inside("head", mul((0.62, 0.45, 0.5), face.unit * 0.97), mul((0, -0.38, 0.78), face.unit))
        snout = snout.without_inside(mul(face.radii, 0.97 / face.unit))
    snout += nostrils
    nose_ring = ring(GOLD, 0.22, 0.06, sides=figure.sides(6, 6, 4), section=figure.sides(4, 4, 3))
    nose_ring = nose_ring.rotate(x=70).move(0, -0.62, 1.24)
    path = [(0.6, 0.5, 0), (0.6 + 0.9 * reach, 0.6, 0.1), (0.6 + 0.95 * reach, 0.6 + reach, 0.55 * reach)]
    pair = horn(horns, path, 0.3 + 0.06 * reach, figure.sides(6, 6, 4)).mirror()
    figure.put("head", (snout + nose_ring + pair).scale(face.unit))
    # A lean one's small ears are of one colour: their hollow is too dark to show at its size.
    ears = face.pointed_ears(hide, 0.5, -0.1, 0.2, False if figure.lean else None)
    figure.put("head", face.angry_eyes(darken(hide, 0.5), eyes, 0.9, 28, 20), ears)


def add_dragon_head(figure, parent, offset, radius, scales, belly, horns, eyes, name="head"):
    face = rigs.add_head(figure, parent, offset, (radius, radius * 0.85, radius), scales, name)
    rigs.add_muzzle(figure, scales, belly, radius * 0.95, radius * 0.75, head=name)
    figure.put(name, face.angry_eyes(darken(scales, 0.4), eyes, 1.1, 36, 26))
    if horns:
        path = [(0.45, 0.6, -0.2), (0.8, 1.15, -0.7), (0.75, 1.35, -1.55)]
        bends = 1 if figure.lean else 2
        figure.put_pair(name, horn(horns, path, 0.28, figure.sides(5, 5, 4), bends).scale(radius))
    return face


def dragon(size, scales, belly, horns, eyes, head=0.62, neck=1.2, tail=2.6, **build):
    figure = rigs.quadruped(size, scales, belly, darken(scales, 0.2), **(dict(legs=0.85) | build))
    path = [(0, 0.2, 0.3), (0, 0.2 + neck * 0.45, 0.75), (0, 0.2 + neck, 0.8)]
    # A lean one's neck is open at both ends, in the body and in the head, and its tail at the root; both bend
    # only at their joints.
    hidden, steps = not figure.lean, 1 if figure.lean else 2
    top = figure.chain("neck", "chest", path, [0.55, 0.38], two_tone(scales, belly), figure.sides(6, 8, 5), steps,
                       caps=(hidden, hidden))
    add_dragon_head(figure, top, (0, 0.15, 0.1), head, scales, belly, horns, eyes)
    path = [(0, 0, -0.4), (0, -0.3, -tail * 0.45), (0.15, -0.45, -tail * 0.75), (0, -0.1, -tail)]
    rigs.add_tail(figure, path, [0.5, 0.3, 0.08], scales, figure.sides(6, 6, 5), caps=(hidden, True), steps=steps)
    return figure


def centaur(size, coat, skin, hair, **build):
    figure = rigs.quadruped(size, coat, lighten(coat), INK, girth=0.62, shoulders=0.66, limbs=0.18, front="withers",
                            **build)
    figure.joint("waist", "withers", (0, 0.45, 0.25))
    rigs.add_torso(figure, "waist", skin, 1.2, 0.68, 0.45, figure.sides(8, 8, 6))
    rigs.add_head(figure, "chest", (0, 1.05, 0.08), 0.66, skin)
    rigs.add_arms(figure, (0.62, 0.32, 0), 1.1, 0.19, skin, 0.27, skin)
    tail = [(0, 0.3, -0.5), (0, 0.45, -1.05), (0, -0.5, -1.4)]
    rigs.add_tail(figure, tail, [0.12, 0.3, 0], hair, figure.sides(5, 5, 4))
    # A lean one's small ears are of one colour.
    ears = figure.face.pointed_ears(skin, 0.5, 0.3, 0.18, False if figure.lean else None)
    figure.put("head", figure.face.angry_eyes(hair, pitch=5), ears)
    return figure


def stone_brute(size, stone, core, light, seed=0, head=0.55):
    """Boulders around a core of another colour."""
    figure = rigs.brute(size, None, core, core, shoes=stone, head=head, fists=0, limbs=0.3, hunch=0.42, sides=6)
    for joint in ("head", "mouth"):
        figure.positions[joint] = add(figure.positions[joint], (0, 0.3, 0.1))
    sides = 6 if size < 1.5 else 8
    figure.put("chest", rock(stone, (1.2, 0.95, 0.95), (0, 0.3, -0.05), seed, 8))
    figure.put_pair("arm_r", rock(lighten(stone, 0.12), 0.66, (0.25, 0.2, 0), seed + 1, sides))
    figure.put_pair("hand_r", rock(stone, (0.62, 0.66, 0.7), ZERO, seed + 2, sides))
    figure.put("head", block(lighten(stone, 0.15), (1.9, 1.7, 1.8), bevel=0.35, taper=0.85).scale(head))
    figure.put("head", figure.face.glowing_eyes(light, 1.4, 26, 0))
    figure.put("head", block(darken(stone, 0.2), (1.9, 0.4, 0.6), (0, 0.45, 0.75)).scale(head))
    return figure


def ape(size, fur, skin, eyes=WHITE, **build):
    figure = rigs.brute(
        size, fur, fur, fur, gloves=skin, shoes=skin, **(dict(head=0.85, waist=0.95, hunch=0.25) | build),
    )
    face = figure.face
    figure.put("head", ball(skin, (0.8, 0.74, 0.56), (0, -0.02, 0.5), 10).scale(face.unit))
    figure.put("head", face.angry_eyes(fur, eyes, 0.95, 22, 10).move(z=0.06), face.grin(-24).move(z=0.07))
    figure.put("head", face.tufts(fur, ((0, 65), (50, 70), (-50, 70), (80, -15), (-80, -15)), 0.45, 0.35))
    figure.put_pair("arm_r", Face(0.5).tufts(fur, ((90, 55), (100, 10), (170, 45)), 0.9, 0.6))
    return figure


def spider(size, shell, legs, light, abdomen=1.0):
    figure = rigs.crawler(size, legs, 0.95, (38, 72, 108, 142), body=0.45, reach=2.2)
    face = rigs.add_head(figure, "chest", (0, 0.15, 0.45), (0.72, 0.6, 0.7), legs)
    figure.put("head", face.glowing_eyes(light, 1.15, 22, 14), face.on(32, 44, gem(light, 0.13)).mirror())
    figure.joint("jaw", "head", (0, -0.2, 0.5), {"neck": -0.4})
    figure.put_pair("jaw", horn(BONE, [(0.25, 0, 0), (0.38, -0.1, 0.4), (0.12, -0.45, 0.6)], 0.15, 4))
    figure.joint("abdomen", "hips", (0, 0.2, -0.3), {"tail": 0.8})
    figure.put("abdomen", ball(shell, (0.95, 0.85, 1.1), (0, 0.4, -0.85), 8 if size < 1.5 else 12).scale(abdomen))
    figure.sway("abdomen", (4, 0, 0), 1.0)
    return figure


def crab(size, shell, belly, claws=(1.0, 1.0), lean=False):
    """`claws` gives the size of the right and of the left one."""
    figure = rigs.crawler(size, darken(shell, 0.12), 0.85, (80, 110, 140), body=0.9, reach=2.1, lean=lean)
    figure.put("hips", two_tone(shell, belly)(ball(shell, (1.35, 0.62, 1.0), (0, 0.15, 0), figure.sides(10, 10, 8))))
    figure.put_pair("hips", fan(spike(lighten(shell), (1.1, 0.25, 0), (1.7, 0.45, 0), 0.2), 2, 35))
    face = rigs.add_head(figure, "chest", (0, 0.5, 0.6), 0.5, None)
    stalk = rod(shell, (0.3, -0.1, 0), (0.42, 0.45, 0.1), 0.09, 4) + ball(WHITE, 0.26, (0.42, 0.6, 0.1))
    stalk += patch(INK, 0.12, 0.15, (0.4, 0.62, 0.3))
    stalk += block(shell, (0.55, 0.13, 0.4)).place((0.42, 0.8, 0.14), (0, 0, 20))
    figure.put_pair("head", stalk)
    figure.put("hips", face.grin(0).scale(1.6).move(0, 0.15, 0.22))
    rigs.add_arms(figure, (0.95, 0, 0.45), 1.1, 0.17, darken(shell, 0.12), 0, None)
    knuckle = ball(shell, (0.48, 0.4, 0.5), sides=figure.sides(8, 8, 6))
    claw = horn(shell, [(0.1, 0, 0), (0.35, 0, 0.65), (-0.1, 0, 1.3)], 0.42) + knuckle
    claw += horn(belly, [(-0.15, 0, 0.1), (-0.45, 0, 0.55), (-0.3, 0, 1.0)], 0.24, 4)
    figure.put("hand_r", claw.scale(claws[0]))
    figure.put("hand_l", claw.scale(claws[1]).flip_x())
    figure.stance |= both(hand_r_at=(0.55, 0.15, 0.6), hand_r=(-22, -18, 0))
    figure.sway("hand_r", (0, 6, 0), 1.0)
    return figure


def add_cobra_hood(figure, back, mark, width, at=(0, 0, -0.15)):
    outline = [(0, -1.5), (0.55, -1.0), (1, -0.2), (0.9, 0.45), (0.45, 0.85), (0, 0.95)]
    outline += [(-x, y) for x, y in outline[-2:0:-1]]
    spots = patch(mark, 0.2, 0.36, (0.62, -0.1, 0.08), 0.06).mirror()
    hood = plate(back, outline, 0.24, bevel=0.11) + spots + spots.rotate(y=180)
    figure.put("chest", hood.scale(width).rotate(x=-12).move(*at))


def add_butterfly_wings(figure, color, tips, span, period=0.3):
    upper = fin(color, [(0, 0), (0.3, 0.55), (0.8, 0.8), (1, 0.55), (0.8, 0.1)])
    lower = fin(color, [(0, 0), (0.65, -0.05), (0.75, -0.4), (0.45, -0.55)])
    wing = glowing((upper + lower).gradient(color, tips, 0)).scale(span)
    rigs.add_wings(figure, wing, (0.1, 0.25, -0.45), -30, 0, 20, period)
