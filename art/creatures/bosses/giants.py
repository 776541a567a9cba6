"""Bosses of stone, ice, wood and muscle."""

from creatures import gear, gestures, moves, rigs, species, weapons
from creatures.faces import Face
from creatures.motion import both
from creatures.parts import (
    BONE, EMBER, FIRE, FLARE, FROST, GOLD, ICE, INK, WHITE, ball, band, blaze, block, cap, crown, crystal, fan, flame,
    gem, glowing, horn, leaf, patch, plate, ring, rock, skirt, skull, spike, teeth, turned,
)
from creatures.publish import character
from creatures.repertoire import boss
from kit.color import darken, lighten
from kit.mesh import join
from kit.vector import ZERO


@character("golemBoss")
def ruin_golem():
    """Carries the shrine that it once guarded."""
    stone, moss, light = "#a3a89f", "#66bd42", "#6ff5d0"
    figure = species.stone_brute(2.7, stone, "#5c6368", light, seed=11)
    pillar = turned("#e8e0c8", [(0.26, 0), (0.19, 0.15), (0.19, 1.1), (0.28, 1.25)], (0.6, 0, 0), 6).flat()
    lintel = block("#e8e0c8", (1.9, 0.22, 0.7), (0, 1.33, 0), 0.05)
    roof = plate("#d9603f", [(-1.1, 0), (1.1, 0), (0, 0.55)], 0.9, (0, 1.44, 0))
    shrine = pillar.mirror() + lintel + roof + gem(light, 0.28, (0, 0.7, 0))
    figure.put("chest", shrine.place((0, 1.0, -0.55), (-10, 0, 0)))
    figure.put("chest", cap(moss, (1.0, 0.42, 0.85), (0, 0.88, -0.25)).jitter(0.05))
    figure.put("chest", glowing(ring(light, 0.3, 0.07)).rotate(x=90).move(0, -0.05, 0.85))
    figure.put_pair("arm_r", cap(moss, (0.55, 0.35, 0.55), (0.25, 0.58, 0)).jitter(0.04))
    figure.put_pair("forearm_r", rock(darken(stone, 0.12), 0.45, seed=3))
    knuckles = fan(rock(lighten(stone), 0.26, (0, 0.1, 0.68), 4), 3, 80)
    figure.put_pair("hand_r", knuckles, glowing(band(light, 0.66, 0.1, (0, 0.2, 0))))
    figure.put("head", cap(moss, (0.5, 0.22, 0.5), (0, 0.42, -0.05)))
    return boss(figure, gestures.PUNCH, moves.leap(figure, 0.6, 1.3))


@character("firegolemBoss")
def furnace_golem():
    """A walking smelter, with chimneys for shoulders."""
    iron, brass = "#625878", "#e09a3a"
    figure = rigs.brute(2.7, None, iron, darken(iron), shoes=iron, sleeves=darken(iron), fists=0, waist=1.15, sides=12)
    bars = join(block(INK, (0.1, 0.95, 0.12), (x, 0, 0.14)) for x in (-0.28, 0, 0.28))
    door = ring(brass, 0.58, 0.12, sides=10).rotate(x=90)
    door += glowing(patch(FIRE, 0.55, 0.55, sides=10).gradient(FLARE, EMBER))
    figure.put("chest", (door + bars).move(0, -0.2, 1.02))
    figure.put("chest", ball(brass, 0.09, (0, 0.55, 0.98)).around(10).scale(1, 1, 0.9))
    chimney = turned(darken(iron, 0.1), [(0.42, 0), (0.3, 1.1), (0.45, 1.15), (0.45, 1.4), (0, 1.2)])
    chimney += band(brass, 0.39, 0.16, (0, 0.6, 0)) + blaze(0.34, (0, 1.4, 0))
    figure.put_pair("chest", chimney.place((0.7, 0.5, -0.45), (-12, 0, -16)))
    figure.put("head", cap(brass, (0.68, 0.85, 0.68), (0, -0.2, 0), 10), band(iron, 0.7, 0.3, (0, -0.25, 0), 10))
    figure.put("head", figure.face.glowing_eyes(FLARE, 1.1, 27, 10, INK).move(z=0.04))
    figure.put("head", spike(iron, (0, 0.55, 0), (0, 1.1, 0), 0.16))
    figure.put_pair("arm_r", cap(brass, 0.62).place((0.2, 0, 0), (0, 0, -35)))
    fist = block(iron, (1.1, 1.1, 1.25), bevel=0.22) + glowing(block(FIRE, (1.14, 1.14, 0.16), bevel=0.07))
    figure.put_pair("hand_r", fist, teeth(3, 0.6, 0.35, color=brass).rotate(x=-90).move(0, 0.15, 0.6))
    return boss(figure, gestures.PUNCH, moves.leap(figure, 0.6, 1.1, 1.0))


@character("iceGolemBoss")
def glacier_golem():
    """Deep glacier ice, so that he stands out from the snow of his island."""
    ice = "#4f95e0"
    figure = species.stone_brute(2.7, ice, "#263c8c", WHITE, seed=21)
    shards = (
        (0, 2.9, -0.9, 0.42), (0.9, 2.4, -0.9, 0.32), (-0.85, 2.5, -0.7, 0.34), (0.3, 1.5, -1.8, 0.3),
        (-0.5, 1.3, -1.7, 0.26),
    )
    figure.put("chest", *(crystal("#8fe0ff", (x * 0.4, 0.7, z * 0.35), (x, y, z), girth) for x, y, z, girth in shards))
    figure.put("chest", gem("#3f7bff", 0.36, (0, -0.02, 0.85)))
    figure.put_pair("arm_r", cap(WHITE, (0.6, 0.38, 0.6), (0.25, 0.55, 0)))
    figure.put_pair("arm_r", crystal(ICE, (0.5, 0.4, 0), (1.4, 1.3, 0), 0.24))
    figure.put_pair("hand_r", fan(crystal(ICE, (0, 0, 0.3), (0, 0.1, 1.45), 0.22), 3, 55))
    figure.put_pair("shin_r", rock(darken(ice, 0.12), 0.42, seed=2))
    figure.put("head", teeth(5, 0.8, 0.55, (0, -0.35, 0.5), 0.1, FROST), crown(FROST, 0.4, 0.6, (0, 0.4, 0), 5))
    return boss(figure, gestures.PUNCH, moves.leap(figure, 0.6, 1.3))


@character("yetiBoss")
def yeti_chief():
    fur = "#c2b6f2"  # lilac, as his people's, which stands out from the snow where white would not
    figure = species.ape(2.7, fur, "#6a5cc8", "#ffe45c", chest=1.3, fists=0.62, arms=1.85, sides=12)
    curl = [(0.5, 0.5, 0.1), (1.0, 0.85, -0.2), (1.4, 0.35, -0.3), (1.25, -0.15, 0.15), (1.45, 0.1, 0.7)]
    figure.put_pair("head", horn("#c98f4f", curl, 0.3, 7))
    figure.put("head", teeth(2, 0.7, -0.42, (0, -0.45, 0.78)), figure.face.beard(fur, 0.5, 0.45).move(0, -0.2, -0.15))
    spots = [(yaw, pitch) for pitch in (10, 38, 62) for yaw in (115, 158, -158, -115)]
    figure.put("chest", Face((1.25, 1.1, 1.1)).tufts("#a294e6", spots, 0.42, 0.3))
    figure.put("hips", skirt("#8a5232", 0.98, 1.15, 0.75, (0, 0.45, 0), 12, 0.25), skull(0.3, (0, 0.35, 0.98)))
    figure.put_pair("forearm_r", Face(0.36).tufts(fur, ((90, 0), (150, 0), (120, -40)), 1.2, 0.7))
    figure.put("hand_r", crystal(ICE, (0, -0.7, 0), (0, 2.5, 0), 0.5, 6))
    figure.stance |= dict(hand_r=(55, 0, -25))
    return boss(figure, gestures.CHOP, moves.leap(figure, 0.7, 1.25, 1.0))


@character("minatourBoss")
def labyrinth_king():
    hide, bronze = "#6f5688", "#f0b13d"
    figure = rigs.brute(2.6, hide, hide, darken(hide), shoes=bronze, head=0.72, legs=1.15, fists=0.45, sides=12)
    species.add_bull_face(figure, hide, "#b08aa0", bronze, 1.35, "#ff7a5c")
    figure.put("head", figure.face.tufts("#e2453c", ((0, 55), (0, 80), (180, 65), (180, 35)), 0.6, 0.34))
    pad = join(cap(bronze, 0.68 - 0.1 * layer, (0.25 * layer, -0.22 * layer, 0)) for layer in range(3))
    figure.put_pair("chest", (pad + spike(BONE, (0, 0.5, 0), (0.2, 1.2, 0), 0.2, 6)).place((1.05, 0.6, 0), (0, 0, -15)))
    figure.put("hips", skirt("#c9323a", 0.78, 1.05, 0.95, (0, 0.35, 0), 12, trim=bronze))
    figure.put("hips", band(bronze, 0.84, 0.3, (0, 0.42, 0), 12))
    figure.put("chest", patch(bronze, 0.42, 0.42, (0, 0, 0.92), 0.16, 10), gem("#ff4a4a", 0.18, (0, 0, 1.08)))
    rigs.add_cape(figure, "#c9323a", 0.8, 2.1, (0, 0.8, -0.8))
    figure.put("hand_r", weapons.axe(2.7, 1.15, double=True))
    figure.stance |= rigs.ARMED
    return boss(figure, gestures.CHOP, moves.spin(figure, 1.1, 0.5))


@character("entBoss")
def old_oak():
    bark, greens = "#8a5a36", ("#4fae3f", "#6cc94a", "#3f9647")
    figure = rigs.brute(
        2.6, None, bark, darken(bark, 0.1), shoes=darken(bark), head=(0.85, 0.95, 0.85), chest=0.9, waist=0.85,
        arms=1.9, limbs=0.24, fists=0.3, hunch=0.1,
    )
    face = figure.face
    figure.put("head", turned(bark, [(0.85, -0.9), (0.88, 0), (0.8, 0.7), (1.0, 1.2)], sides=10).jitter(0.03).flat())
    figure.put("head", face.glowing_eyes("#d9ff5c", 1.05, 27, 2, INK).move(z=0.04), face.beard("#9ac75a", 1.2, 0.55))
    figure.put("head", horn(bark, [(0, -0.1, 0.8), (0, -0.1, 1.2), (0, 0.15, 1.5)], 0.17))
    boughs = (
        (0, 1.95, -0.6, 1.05), (1.15, 1.45, -0.4, 0.85), (-1.15, 1.5, -0.4, 0.85), (0.5, 1.2, -1.3, 0.8),
        (-0.6, 1.2, -1.3, 0.75),
    )
    for index, (x, y, z, radius) in enumerate(boughs):
        figure.put("head", rock(greens[index % 3], (radius, radius * 0.72, radius), (x, y, z), index, 8))
        figure.put("head", ball("#ff5a4a", 0.17, (x * 1.2 + 0.2, y + radius * 0.45, z + radius * 0.7)))
    figure.put_pair("hand_r", fan(horn(bark, [(0, 0, 0.1), (0, 0.1, 0.6), (0, -0.25, 1.1)], 0.17), 3, 75))
    figure.put_pair("forearm_r", spike(bark, ZERO, (0.6, 0.6, -0.2), 0.14), rock(greens[1], 0.34, (0.6, 0.65, -0.2)))
    figure.put_pair("foot_r", fan(horn(darken(bark), [(0, 0.2, 0), (0, 0, 0.55), (0, -0.22, 1.0)], 0.22), 3, 130))
    skills = moves.strike(figure, gestures.SLAM, 1.0, 0.35), moves.strike(figure, gestures.THROW, 1.0)
    return boss(figure, gestures.SLASH, *skills, pace=1.1)


@character("mushroomBoss")
def toadstool_king():
    flesh, red = "#f7e8c8", "#c93fa0"
    figure = rigs.biped(2.7, flesh, flesh, darken(flesh, 0.1), head=(0.95, 0.85, 0.9), legs=0.65, torso=1.4, chest=0.9,
                        waist=1.1, arms=1.2, limbs=0.24, fists=0.38, feet=0.45, sides=12)
    face, top = figure.face, Face((1.9, 1.25, 1.9))
    figure.put("head", face.angry_eyes("#7a4a5c", "#eaff8a", 1.1, pitch=4), face.grin(-28, 0.5))
    spots = [
        (0, 88, 0.24),
        *((yaw, 52, 0.19) for yaw in range(0, 360, 72)),
        *((yaw, 20, 0.15) for yaw in range(20, 360, 45)),
    ]
    hat = cap(red, top.radii, sides=14, rings=4).gradient(darken(red), lighten(red, 0.1))
    hat += turned("#e8c9a0", [(0.6, -0.25), (1.75, -0.15), (1.9, 0)], sides=14).flat()
    hat += join(
        top.on(yaw, pitch, glowing(patch("#f2ffb0", size, size, depth=0.06, sides=8))) for yaw, pitch, size in spots
    )
    figure.put("head", hat.place((0, 0.65, -0.35), (-22, 0, 0)))
    figure.put("chest", skirt(WHITE, 0.7, 1.3, 0.4, (0, 0.62, 0), 16, 0.12))
    sprout = turned(flesh, [(0.3, 0), (0.22, 0.9)], sides=6) + cap("#7fd84a", (0.8, 0.6, 0.8), (0, 0.8, 0), base=True)
    figure.put("hips", fan(sprout.place((0, 0.2, -0.9), (-55, 0, 0), 0.7), 3, 110))
    figure.put("hand_r", weapons.pole(1.2, flesh, 0.4, 0.14), sprout.move(y=0.8))
    return boss(figure, gestures.CHOP, moves.strike(figure, gestures.BURST, 1.0, 0.6))


@character("tideBoss")
def turtle_captain():
    skin, shell = "#4fc2a8", "#2f6f9e"
    figure = rigs.brute(2.6, skin, "#f5dfa0", skin, head=0.7, waist=1.05, chest=1.05, arms=1.45, fists=0.42, sides=12)
    face, back = figure.face, Face((1.45, 1.45, 1.15))
    rigs.add_muzzle(figure, skin, "#f5dfa0", 0.45, 0.55, 0)
    figure.put("head", face.angry_eyes(darken(skin, 0.5), pitch=18, spread=30), face.shell(GOLD, 48, -25, 1.1))
    figure.put("head", fan(leaf("#ff6f5c", (0, 0.4, 0), (0, 1.45, 0), 0.07, 0.25), 4, 95, "x").rotate(x=-25))
    scute = patch(lighten(shell, 0.2), 0.34, 0.34, depth=0.16).flat() + spike(BONE, ZERO, (0, 0, 0.5), 0.13, 5)
    scutes = join(
        back.on(*spot, scute, 0.93)
        for spot in ((180, 5), (180, 48), (180, -38), (135, 25), (-135, 25), (135, -20), (-135, -20))
    )
    carapace = ball(shell, back.radii, sides=12).without(lambda centre, _: centre[2] > 0.4) + scutes
    figure.put("chest", (carapace + ring("#ffb98f", 1.38, 0.17, sides=12).rotate(x=90).move(z=0.25)).move(0, 0, -0.55))
    figure.put("hips", band("#c9483a", 1.06, 0.25, (0, 0.35, 0), 12).scale(1, 1, 0.92))
    figure.put("hand_r", weapons.trident(2.9))
    figure.carry("hand_l", gear.shell_shield())
    figure.stance |= rigs.STAFF | dict(hand_l_at=(-0.3, -0.4, 0.6))
    return boss(figure, gestures.THRUST, moves.charge(figure, gestures.BARGE, 1.0, 1.1))


@character("fireElemental")
def flame_dancer():
    coal = "#5c3f52"
    figure = rigs.biped(2.7, None, coal, None, sleeves=lambda mesh: mesh.glow(FIRE), head=0.62, legs=1.7, chest=0.85,
                        waist=0.38, arms=1.35, fists=0.3)
    rigs.hover(figure)
    figure.put("head", rock(coal, 0.64, sides=8), figure.face.glowing_eyes(FLARE, 1.5).move(z=0.04))
    figure.put_pair("head", horn(coal, [(0.45, 0.25, 0), (1.0, 0.5, 0), (0.95, 1.3, 0)], 0.2))
    figure.joint("crest", "head", (0, 0.4, -0.15))
    figure.put("crest", blaze(0.48, tongues=5).rotate(x=-18))
    figure.sway("crest_size", (-0.06, 0.15, -0.06), 0.33)
    figure.put("chest", gem(FLARE, 0.28, (0, 0.12, 0.68)))
    figure.put_pair("arm_r", rock(coal, 0.48, (0.15, 0.15, 0), 2), flame((0.25, 0.45, 0), (0.7, 1.4, -0.2), 0.3))
    figure.put("hips", flame((0, 0, 0), (0, -1.7, -0.2), 0.7, sides=8), ring(GOLD, 0.48, 0.13, (0, 0.25, 0)))
    cinder = rock(coal, 0.24, (1.05, 0, 0)) + flame((1.05, 0.1, 0), (1.0, 0.7, 0.3), 0.17)
    rigs.add_orbit(figure, "hips", cinder, 5, -0.5, 0.5)
    sabre = plate(
        FIRE, [(-0.12, 0.4), (0.15, 0.4), (0.42, 1.3), (0.35, 2.0), (-0.25, 2.6), (-0.02, 1.6)], 0.14, bevel=0.06
    )
    figure.put_pair("hand_r", glowing(sabre.gradient(FLARE, EMBER)), weapons.hilt(coal))
    figure.stance |= both(hand_r=(8, 0, -38))
    return boss(figure, gestures.SLASH, moves.strike(figure, gestures.SLAM, 0.5, 0.4), pace=1.0)
