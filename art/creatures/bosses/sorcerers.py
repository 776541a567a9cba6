"""Bosses who fight with spells and curses."""

from creatures import gestures, moves, rigs, species, weapons
from creatures.motion import both
from creatures.parts import (
    BONE, FIRE, FLARE, FROST, GOLD, ICE, INK, IRON, LEATHER, STEEL, WHITE, WOOD, ball, band, blaze, block, cap, crown,
    crystal, fan, flame, gem, glowing, horn, leaf, plate, pointed_hat, ring, rod, skirt, skull, spike, strand, teeth,
    turned,
)
from creatures.publish import character
from creatures.repertoire import boss
from kit.color import darken, lighten
from kit.mesh import join
from kit.shapes import star
from kit.vector import ZERO

GHOST = ("#e8fff4", "#2fe0a0")


def _mantle(figure, color, trim, width=1.15):
    figure.put("chest", skirt(color, 0.45, width, 0.55, (0, 0.68, 0), 12, 0.14, trim).scale(1, 1, 0.82))


def _collar(figure, make, count=7, spread=150):
    figure.put("chest", fan(make, count, spread, "z").rotate(x=-22).move(0, 0.55, -0.5))


def _lady_face(figure, brow, lips):
    face = figure.face
    figure.put("head", face.kind_eyes(brow, 1.2, slant=24), face.smile(-30, 0.13, lips))


@character("necromencerBoss")
def bone_caller():
    robe, skin = "#4a9e5f", "#b8c9a8"
    figure = rigs.biped(2.6, skin, robe, INK, sleeves=robe, head=0.72, chest=0.72, hunch=0.2, arms=1.25, sides=10)
    face = figure.face
    figure.put("hips", skirt(robe, 0.58, 1.1, 1.15, (0, 0.3, 0), 14, 0.2, "#54406f"))
    figure.put("hips", ring(BONE, 0.6, 0.09, (0, 0.3, 0)))
    figure.put("head", face.glowing_eyes(GHOST[1], 1.0, pitch=0, socket=INK), face.nose(skin, 0.13, length=2))
    figure.put("head", face.beard("#e0e4e8", 1.2, 0.42))
    ram = skull(0.62, (0, 0.62, 0.12))
    ram += horn("#c9a06a", [(0.45, 0.9, 0), (1.1, 1.3, -0.3), (1.5, 0.7, -0.2), (1.25, 0.3, 0.3)], 0.27, 6).mirror()
    figure.put("head", face.hood("#54406f"), ram.rotate(x=-12).move(y=0.15))
    _mantle(figure, "#54406f", BONE)
    coffin = [(-0.35, -1.3), (0.35, -1.3), (0.7, 0.7), (0.4, 1.3), (-0.4, 1.3), (-0.7, 0.7)]
    casket = plate("#6a4030", coffin, 0.55, bevel=0.1) + gem(GHOST[1], 0.25, (0, 0.5, -0.3))
    figure.put("chest", casket.place((0, 0.3, -1.1), (5, 0, 18)))
    figure.put("hand_r", weapons.pole(2.2, BONE, 1.2), skull(0.36, (0, 2.4, 0)), blaze(0.28, (0, 2.65, -0.1), GHOST))
    figure.put("hand_l", flame((0, 0.4, 0), (0, 1.1, 0), 0.24, GHOST))
    figure.stance |= rigs.STAFF
    skills = moves.strike(figure, gestures.THROW, 1.0, 0.75), moves.strike(figure, gestures.INVOKE, 1.1, 0.6)
    return boss(figure, gestures.CHOP, *skills)


@character("grimReaperBoss")
def lamplit_reaper():
    cloak = "#524a85"
    figure = rigs.floater(2.7, BONE, cloak, "#2f8f88", hem=1.1, ragged=0.5, head=0.72, chest=0.7, arms=1.35, limbs=0.24)
    species.add_skull_face(figure, GHOST[1])
    figure.put("head", figure.face.hood(cloak, "#9a8fe0").scale(1.08))
    _mantle(figure, "#6a5fa8", "#9a8fe0", 1.25)
    rigs.add_wings(figure, rigs.feathered_wing("#6a5fa8", "#3f3868", 2.5, 7), (0.3, 0.4, -0.55), -10, 28, 8, 2.0)
    figure.put("hips", ring(IRON, 0.13, 0.045, (0, 0.1, 0.66), 5).around(12))
    figure.put("hand_r", weapons.scythe(2.7, "#a8f5dc", "#5c4a5f"), skull(0.24, (0, 2.75, 0.1)))
    cage = rod(IRON, (0, -1.05, 0.3), (0, -0.45, 0.3), 0.035, 3).around(4, 45)
    cage += turned(IRON, [(0.42, -0.48), (0, -0.1)], sides=6)
    figure.put("hand_l", cage, glowing(ball(GHOST[1], 0.3, (0, -0.75, 0)).gradient(*GHOST)))
    figure.put("hand_l", band(IRON, 0.36, 0.1, (0, -1.05, 0), 6))
    figure.stance |= rigs.STAFF | dict(hand_l_at=(-0.6, 0, 0.6))
    skills = moves.spin(figure, 1.0, 0.5), moves.strike(figure, gestures.INVOKE, 1.1, 0.6)
    return boss(figure, gestures.BACKHAND, *skills, pace=2.0)


@character("deathKingBoss")
def frozen_king():
    armour, ermine = "#44507a", "#eef3ff"
    figure = rigs.biped(2.7, BONE, armour, darken(armour), shoes=IRON, sleeves=armour, gloves=IRON, head=0.7, legs=1.15,
                        torso=1.45, chest=0.9, waist=0.6, arms=1.35, limbs=0.25, fists=0.36, feet=0.4, sides=10)
    species.add_skull_face(figure, ICE)
    figure.put("head", crown(GOLD, 0.62, 0.85, (0, 0.4, -0.03), 7), cap("#7a2f8f", 0.55, (0, 0.55, 0)))
    figure.put("head", gem(ICE, 0.14, (0, 0.58, 0.62)))
    figure.put("jaw", teeth(5, 0.55, 0.6, (0, -0.25, 0.48), 0.1, FROST))
    figure.put("chest", fan(ball(ermine, 0.38, (0, 0.68, -0.62), 8), 7, 250), gem(ICE, 0.24, (0, 0.05, 0.78)))
    pad = cap(IRON, 0.55) + band(GOLD, 0.57, 0.12) + fan(crystal(ICE, (0, 0.3, 0), (0, 1.2, 0), 0.15), 3, 60, "x")
    figure.put_pair("chest", pad.place((1.05, 0.4, 0), (0, 0, -35)))
    figure.put("hips", skirt(IRON, 0.62, 0.9, 0.7, (0, 0.3, 0), 10, trim=GOLD))
    rigs.add_cape(figure, "#7a2f8f", 0.8, 2.2, (0, 0.65, -0.7))
    figure.put("hand_r", weapons.sword(3.1, 0.34, "#9fe0ff"), gem(ICE, 0.2, (0, 0.35, 0)))
    skills = moves.strike(figure, gestures.RAISE, 1.0, 0.4), moves.strike(figure, gestures.CHOP, 0.75, 0.45)
    return boss(figure, gestures.SLASH, *skills, show=1)


@character("deathMageBoss")
def tomb_mage():
    """An embalmed priest with a jackal's mask, ringed by skulls."""
    linen, dark, light = "#e8dcc0", "#33304f", "#ff4f7a"
    figure = rigs.floater(2.7, dark, linen, "#b02f55", gloves=dark, head=0.62, chest=0.7, waist=0.45, arms=1.3, hem=0.8)
    rigs.add_muzzle(figure, dark, GOLD, 0.7, 0.32)
    figure.put("head", figure.face.glowing_eyes(light, 1.3, 32, 20))
    figure.put_pair("head", leaf(dark, (0.3, 0.3, 0), (0.6, 1.8, -0.1), 0.28, 0.14))
    figure.put_pair("head", leaf(GOLD, (0.36, 0.6, 0.1), (0.56, 1.55, 0), 0.13))
    lappet = join(
        block((GOLD, "#2f8fb8")[row % 2], (0.34 + 0.05 * row, 0.22, 0.55), (0.62 + 0.03 * row, 0.3 - 0.22 * row, -0.1))
        for row in range(5)
    )
    figure.put_pair("head", lappet)
    _mantle(figure, GOLD, "#2f8fb8")
    halo = ring(GOLD, 1.25, 0.09, sides=14) + spike(GOLD, (0, 0, 1.25), (0, 0, 1.7), 0.13).around(10)
    figure.put("chest", halo.rotate(x=75).move(0, 1.2, -0.8))
    figure.put("hips", band("#b02f55", 0.52, 0.25, (0, 0.25, 0)))
    figure.put("hand_r", weapons.staff(gem(light, 0.34), 2.3, GOLD))
    familiar = skull(0.26, (0, 0, 1.75)) + flame((0, 0.15, 1.7), (0, 0.8, 1.6), 0.2, (WHITE, light))
    rigs.add_orbit(figure, "hips", familiar, 3, period=2.0)
    figure.stance |= rigs.STAFF
    rings = moves.combo(figure, [(gestures.WHIRL, 1.0), (gestures.BURST, 1.42)], 0.4)
    boss(figure, gestures.CHOP, rings, moves.strike(figure, gestures.THROW, 1.45, 0.3), pace=2.0)
    for clip in ("skill_0", "skill_1"):
        motion = figure.motions[clip]
        figure.motions[clip] = motion.with_events((0.3, "StaffOnOff"), *motion.events)
    return figure


@character("arcaneBoss")
def star_gazer():
    robe, light = "#3545b8", "#ffe98a"
    figure = rigs.floater(2.7, "#1f1c45", robe, GOLD, gloves=WHITE, head=0.7, chest=0.68, arms=1.3, hem=1.1, ragged=0)
    figure.put("head", figure.face.glowing_eyes("#8ff0ff", 1.3, pitch=0), figure.face.beard("#cfe0ff", 1.4))
    turban = ball(WHITE, (0.95, 0.5, 0.85), (0, 0.72, -0.25), 12) + ball(robe, (0.62, 0.5, 0.6), (0, 1.1, -0.2))
    moon = [
        (0, -0.5), (0.42, -0.3), (0.55, 0.1), (0.3, 0.55), (0.3, 0.1), (0, -0.12), (-0.3, 0.1), (-0.3, 0.55),
        (-0.55, 0.1), (-0.42, -0.3),
    ]
    figure.put("head", turban, glowing(plate(light, moon, 0.16, (0, 1.95, -0.2))), gem("#ff5fd0", 0.2, (0, 0.8, 0.6)))
    _mantle(figure, "#6a4fd8", GOLD)
    figure.put("hips", glowing(plate(light, star(4, 0.2, 0.08), 0.05)).place((0, -0.45, 0.88), (-25, 0, 0)).around(6))
    figure.put_pair("hand_r", glowing(plate("#8ff0ff", star(4, 0.45, 0.16), 0.16, (0, 0.7, 0))))
    figure.joint("orrery", "hips", (0, 0.3, 0))
    planets = join(
        ball(color, 0.3, (0, 0, 1.9), 8).rotate(y=120 * index)
        for index, color in enumerate(("#ff8a4a", "#5fe0b0", "#ff7fd0"))
    )
    figure.put("orrery", (ring(GOLD, 1.9, 0.06, sides=18) + planets).rotate(z=12))
    figure.sway("orrery", (6, 35, 0), 2.0)
    figure.stance |= both(hand_r_at=(0.7, -0.15, 0.55), hand_r=ZERO)
    skills = moves.strike(figure, gestures.BURST, 1.0, 0.4), moves.strike(figure, gestures.INVOKE, 0.8, 0.5)
    return boss(figure, gestures.BOLT, *skills, pace=2.0)


@character("iceWitchBoss")
def frost_witch():
    skin, gown = "#d9ecff", "#4f8fe8"
    figure = rigs.floater(
        2.7, skin, gown, FROST, sleeves=WHITE, head=0.72, chest=0.52, waist=0.36, limbs=0.15, fists=0.22, hem=1.25,
    )
    face = figure.face
    _lady_face(figure, "#4f6fc9", "#5f6fe0")
    lock = strand("#8f8fe8", [(0.6, 0.3, -0.1), (0.85, -0.4, -0.1), (0.7, -1.3, 0.2)], [0.25, 0.3, 0], 6)
    figure.put("head", face.shell("#8f8fe8", 34, -70), lock.mirror())
    figure.put("head", fan(crystal(FROST, (0, 0.55, 0.2), (0, 1.55, 0.1), 0.13), 5, 85, "z"))
    _collar(figure, crystal(ICE, ZERO, (0, 1.75, 0), 0.2, 4), 8, 190)
    figure.put("hips", crystal(ICE, (0, 0.1, 0.35), (0, -0.75, 1.4), 0.22, 4).around(8, 22))
    figure.put("chest", ring(WHITE, 0.42, 0.17, (0, 0.48, 0)), gem(FROST, 0.15, (0, 0.1, 0.48)))
    figure.put("hand_r", weapons.pole(2.0, FROST, 1.2), glowing(plate(FROST, star(6, 0.7, 0.24), 0.12, (0, 2.45, 0))))
    figure.put("hand_r", gem("#3f9bff", 0.24, (0, 2.45, 0)))
    figure.stance |= rigs.STAFF
    return boss(figure, gestures.THROW, moves.strike(figure, gestures.INVOKE, 1.1, 0.7), pace=2.0)


@character("witchBoss")
def cauldron_hag():
    """Rides in her own pot."""
    skin, shawl, brew = "#9ecf6a", "#7a3f9e", "#a8ff3d"
    figure = rigs.biped(2.6, skin, shawl, None, sleeves=shawl, head=0.75, legs=1.7, hunch=0.15, arms=1.25, limbs=0.17)
    rigs.hover(figure)
    face = figure.face
    pot = turned("#3f3a52", [(0, -1.35), (0.85, -1.15), (1.3, -0.55), (1.2, 0), (1.05, 0.15)], sides=12)
    pot += ring("#5f5878", 1.12, 0.15, (0, 0.18, 0), 12) + glowing(cap(brew, (1.08, 0.1, 1.08), (0, 0.15, 0), 12, 2))
    pot += spike("#3f3a52", (0, -1.0, 0.7), (0, -1.55, 0.95), 0.24).around(3, 60) + skull(0.28, (0, -0.45, 1.2))
    figure.put("hips", pot, blaze(0.3).rotate(x=180).move(y=-1.0))
    rigs.add_orbit(figure, "hips", glowing(ball("#e0ff9a", 0.17, (0.8, 0, 0))), 4, 0.3, 1.0)
    figure.put("head", face.angry_eyes("#e8e4f0", FLARE, pitch=6), face.grin(-34, 0.36, 2))
    figure.put("head", horn(skin, [(0, -0.05, 0.6), (0, -0.05, 1.15), (0, -0.4, 1.4)], 0.2, 6))
    hair = face.tufts("#e8e4f0", [(yaw, 0) for yaw in (85, 120, 160, -160, -120, -85)], 0.6, 0.35, (0, -0.6, 0))
    figure.put("head", hair)
    figure.put("head", pointed_hat("#45305f", FIRE, 1.45, 1.9, (0, 0.5, -0.15)))
    _mantle(figure, "#c9503f", GOLD, 0.95)
    figure.put("hand_r", weapons.pole(1.9, below=0.6), ball(WOOD, (0.38, 0.45, 0.2), (0, 2.1, 0)))
    figure.put("hand_r", glowing(ball(brew, 0.26, (0, 2.1, 0.15))))
    figure.stance |= rigs.STAFF | dict(hand_l_at=(-0.55, -0.25, 0.55))
    return boss(figure, gestures.CHOP, moves.strike(figure, gestures.THROW, 1.0), pace=2.0)


@character("queenofpainBoss")
def thorn_queen():
    skin, rose, briar = "#f7e0e8", "#e02f55", "#2f7a4f"
    figure = rigs.biped(
        2.7, skin, briar, INK, sleeves=briar, head=0.7, legs=1.45, chest=0.52, waist=0.34, arms=1.25, limbs=0.14,
        fists=0.22,
    )
    _lady_face(figure, INK, rose)
    bloom = join(
        leaf(
            lighten(rose, 0.1 * layer),
            (0, 0, 0.15),
            (0, 0.45 + 0.22 * layer, 1.2 - 0.4 * layer),
            0.42 - 0.07 * layer,
            0.14,
        ).around(6, 30 * layer)
        for layer in range(3)
    )
    figure.put("head", figure.face.shell("#5c1f3f", 32, -70))
    figure.put("head", (bloom + gem(GOLD, 0.2, (0, 0.7, 0))).place((0, 0.5, -0.15), (-18, 0, 0)))
    figure.put("hips", skirt("#5c1f3f", 0.35, 1.15, 1.55, (0, 0.25, 0), 12))
    for layer, (reach, drop) in enumerate(((1.65, -1.25), (1.35, -0.55))):
        petal = leaf(darken(rose, 0.15 - 0.15 * layer), (0, 0.35, 0.3), (0, drop, reach), 0.55, 0.2)
        figure.put("hips", petal.around(7, 26 * layer))
    _collar(figure, horn(briar, [ZERO, (0.15, 0.9, 0), (-0.1, 1.7, 0)], 0.14), 6, 190)
    figure.put("chest", gem(rose, 0.16, (0, 0.15, 0.46)))
    figure.put_pair("arm_r", ball(rose, 0.3, (0.05, 0.08, 0), 8))
    lash = [(0, -0.3, 0), (0, 0.9, 0), (0.35, 1.8, 0), (0.1, 2.6, 0), (0.6, 3.2, 0)]
    thorns = (
        spike(BONE, point, (point[0] + 0.45 * side, point[1] + 0.2, 0), 0.09) for point in lash[1:4] for side in (1, -1)
    )
    figure.put("hand_r", strand(briar, lash, [0.13, 0.11, 0]), *thorns)
    figure.stance |= dict(hand_r=(10, 0, -35))
    lashes = moves.combo(figure, [(gestures.SLASH, 0.55), (gestures.BACKHAND, 1.1), (gestures.CHOP, 1.4)], 0.3)
    return boss(figure, gestures.SLASH, moves.strike(figure, gestures.BOLT, 0.8, 0.4), lashes, show=1)


@character("scarecrowBoss")
def scarecrow():
    straw, coat, rind = "#f2cf5c", "#4f6fa8", "#ff8a24"
    figure = rigs.biped(
        2.7, None, coat, WOOD, shoes=LEATHER, gloves=straw, head=(0.95, 0.75, 0.85), legs=1.35, waist=0.42, arms=1.5,
        limbs=0.15, fists=0.2,
    )
    face = figure.face
    pumpkin = (
        ball(rind, (0.42, 0.74, 0.48), (0, 0, 0.42), 8).around(8, 22).scale(1.05, 1, 0.95).gradient(darken(rind), rind)
    )
    figure.put("head", pumpkin)
    jagged = [
        (-0.55, 0.12), (-0.3, 0), (-0.15, 0.1), (0, -0.02), (0.15, 0.1), (0.3, 0), (0.55, 0.12), (0.3, -0.22),
        (0, -0.16), (-0.3, -0.22),
    ]
    figure.put("head", face.glowing_eyes(FLARE, 1.15, 25, 12, "#5c2410").move(z=0.03))
    figure.put("head", face.on(0, -22, glowing(plate(FLARE, jagged, 0.16))))
    figure.put("head", pointed_hat("#8a6a3a", "#c9483a", 1.5, 1.2, (0, 0.58, -0.2)).jitter(0.04))
    figure.put("chest", skirt(straw, 0.3, 0.95, 0.35, (0, 0.72, 0), 14, 0.2))
    figure.put("chest", rod(WOOD, (-1.6, 0.55, -0.45), (1.6, 0.55, -0.45), 0.1))
    figure.put("chest", block("#e8705a", (0.3, 0.3, 0.08)).place((0.2, -0.05, 0.48), (0, 15, 15)))
    figure.put("hips", skirt(coat, 0.44, 0.85, 0.8, (0, 0.25, 0), 10, 0.3), ring(straw, 0.46, 0.08, (0, 0.25, 0)))
    crow = ball("#35304f", (0.26, 0.28, 0.38)) + ball("#35304f", 0.21, (0, 0.33, 0.2))
    crow += spike(GOLD, (0, 0.32, 0.35), (0, 0.28, 0.68), 0.09)
    crow += leaf("#35304f", ZERO, (0, 0.1, -0.85), 0.2) + gem("#ff4a4a", 0.05, (0.12, 0.4, 0.36)).mirror()
    figure.put("chest", crow.move(-1.4, 0.9, -0.45))
    figure.put_pair("hand_r", fan(spike(straw, ZERO, (0, -0.1, 0.6), 0.09), 4, 110))
    figure.put("hand_r", weapons.trident(2.6, STEEL))
    figure.stance |= rigs.STAFF | dict(head=(-14, 0, 9))
    skills = moves.spin(figure, 0.45, 3.0, turns=7), moves.strike(figure, gestures.THRUST, 0.5, 0.4)
    return boss(figure, gestures.SLASH, *skills, show=1, pace=0.8)
