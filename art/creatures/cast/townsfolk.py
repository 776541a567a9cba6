"""The town's keepers and villagers, and the helpers who can be hired there."""


from creatures import gear, gestures, moves, rigs, weapons
from creatures.faces import Face
from creatures.motion import both
from creatures.parts import (
    BONE, FIRE, FLARE, GOLD, ICE, INK, IRON, LEATHER, STEEL, WHITE, WOOD, ball, band, blaze, block, flame, glowing,
    horn, leaf, patch, plate, pointed_hat, ring, rod, skirt, spike, strand, turned,
)
from creatures.publish import character
from creatures.repertoire import fighter, townsperson, villager
from kit.color import darken
from kit.shapes import star

FAIR, TAN, DARK = "#ffd2ab", "#e8a872", "#a8683f"


def _person(skin, shirt, pants="#5a4a66", hair=None, size=0.98, smiles=True, **build):
    figure = rigs.biped(size, skin, shirt, pants, **(dict(shoes=LEATHER, sleeves=shirt, legs=0.95) | build))
    face = figure.face
    figure.put("head", face.kind_eyes(hair and darken(hair)), face.nose(darken(skin, 0.08), 0.12), face.cheeks())
    if smiles:
        figure.put("head", face.smile())
    if hair:
        figure.put("head", face.shell(hair, 36, -45), face.round_ears(skin))
    return figure


def _gown(figure, color, trim):
    figure.put("hips", skirt(color, 0.54, 0.88, 1.05, (0, 0.3, 0), trim=trim))


def _brimmed_hat(color, ribbon, brim=1.35):
    shape = turned(color, [(0.5, 0), (brim, -0.1), (brim, -0.02), (0.68, 0.15), (0.58, 0.55), (0, 0.68)], sides=10)
    return (shape + band(ribbon, 0.7, 0.18, (0, 0.22, 0), 10)).place((0, 0.55, -0.2), (-22, 0, 0))


def _apron(color, depth=0.52):
    return block(color, (0.85, 1.2, 0.14), (0, -0.3, depth), taper=(0.7, 1))


def _helper(figure, attack, cast, **timing):
    return fighter(townsperson(figure), attack, cast, **(dict(hit=0.35, release=0.5, pace=0.46) | timing))


@character("soul_keeper")
def soul_keeper():
    robe, soul = "#3a5fc4", "#8ff0ff"
    figure = _person(FAIR, robe, size=1.1, smiles=False)
    _gown(figure, robe, soul)
    figure.put("head", figure.face.hood(robe, soul), figure.face.beard(WHITE, 1.1))
    crook = strand(WOOD, [(0, -1.2, 0), (0, 1.4, 0), (0.1, 2.5, 0), (0.65, 2.7, 0), (0.85, 2.3, 0)], 0.09)
    lamp = glowing(ball(soul, 0.36)) + turned(GOLD, [(0.4, 0.2), (0, 0.55)], sides=6)
    lamp += band(GOLD, 0.26, 0.12, (0, -0.36, 0))
    figure.put("hand_r", crook, lamp.move(0.85, 1.8, 0))
    rigs.add_orbit(figure, "chest", flame((1.5, 0, 0), (1.5, 0.6, 0.2), 0.2, (WHITE, "#4fc9ff")), 2, 0.2, 2.4)
    figure.stance |= rigs.STAFF
    return townsperson(figure)


@character("blacksmith")
def blacksmith():
    figure = _person(TAN, "#c9483a", size=1.12, smiles=False, head=0.76, chest=0.88, waist=0.78, torso=1.4, arms=1.3,
                     limbs=0.28, fists=0.38, sleeves=TAN, gloves=LEATHER)
    face = figure.face
    figure.put("head", face.beard("#e0702a", 0.9), face.round_ears(TAN), face.rim(LEATHER, 42, 5, 1.02))
    goggle = patch(IRON, 0.3, 0.3, depth=0.2) + patch(ICE, 0.2, 0.2, (0, 0, 0.14))
    figure.put("head", face.on(22, 42, goggle, 1.05).mirror())
    figure.put("chest", _apron("#5c4034", 0.72).scale(1.3, 1.1, 1))
    figure.put("hand_r", weapons.hammer(1.3, 0.5))
    townsperson(figure)
    work = moves.combo(figure, [(gestures.CHOP, 0.9), (gestures.CHOP, 1.7)], hold=0.3, recover=1.2)
    figure.motions["idle"] = work.with_events(*((time, "WorkParticle") for time in work.times_of("hit"))).looped()
    return figure


@character("magic_keeper")
def magic_keeper():
    robe = "#8a4fd8"
    figure = _person(DARK, robe, hair="#f2ecff", size=1.08)
    _gown(figure, robe, GOLD)
    figure.put("head", pointed_hat(robe, GOLD, 1.35, 1.7, (0, 0.55, -0.15)))
    figure.put("head", ball("#f2ecff", 0.4, (0.8, -0.5, -0.2)).mirror())
    figure.put("hand_r", rod(WOOD, (0, -0.2, 0), (0, 1.1, 0), 0.06))
    figure.put("hand_r", glowing(plate(FLARE, star(5, 0.42, 0.2), 0.14, (0, 1.3, 0))))
    page = block(WHITE, (0.42, 0.1, 0.6), (0.22, 0.07, 0)) + block("#c9483a", (0.5, 0.07, 0.7), (0.25, 0, 0))
    figure.put("hand_l", page.rotate(z=15).mirror().place((0, 0.3, 0.15), (-15, 0, 0)))
    return townsperson(figure)


@character("pet_keeper")
def pet_keeper():
    fur = "#ff9a3d"
    figure = _person(FAIR, "#58b84a", size=1.05, gloves=fur)
    face = figure.face
    ear = leaf(fur, (0.45, 0.6, 0), (0.85, 1.65, 0), 0.4, 0.16) + leaf(WHITE, (0.52, 0.8, 0.12), (0.8, 1.45, 0.1), 0.2)
    figure.put("head", face.shell(fur, 38, -85, 1.13), face.rim(WHITE, 38, -85, 1.13, 0.08), ear.mirror())
    figure.put("chest", _apron("#fff0cf"))
    figure.put("hand_r", rod(BONE, (0, -0.4, 0), (0, 0.8, 0), 0.11), ball(BONE, 0.19, (0.13, 0.85, 0)).mirror())
    chick = ball("#ffe04a", 0.36, sides=8) + Face(0.36).kind_eyes(size=1.2)
    chick += spike(FIRE, (0, -0.05, 0.3), (0, -0.08, 0.55), 0.1)
    figure.put("hand_l", chick.move(y=0.55))
    tip = rigs.add_tail(figure, [(0, 0, -0.4), (0, 0.1, -1.1), (0, 0.8, -1.5)], [0.15, 0.42, 0.25], fur)
    figure.put(tip, spike(WHITE, (0, -0.08, 0), (0, 0.5, -0.2), 0.28, 6))
    return townsperson(figure)


@character("healer")
def healer():
    rose = "#ff6f8f"
    figure = _person(FAIR, WHITE, hair="#ffd45c", size=1.05)
    _gown(figure, WHITE, rose)
    heart = [(0, -0.5), (0.5, 0.05), (0.45, 0.35), (0.22, 0.45), (0, 0.25), (-0.22, 0.45), (-0.45, 0.35), (-0.5, 0.05)]
    figure.put("head", figure.face.shell(WHITE, 52, -70, 1.17), figure.face.rim(rose, 52, -70, 1.17, 0.08))
    figure.put("chest", plate(rose, heart, 0.2).place((0, 0.05, 0.52), scale=0.5))
    figure.put("hand_r", weapons.pole(2.0, GOLD, 1.2))
    figure.put("hand_r", plate("#ff3f5f", heart, 0.35, bevel=0.13).place((0, 2.4, 0), scale=1.2))
    figure.stance |= rigs.STAFF
    return villager(figure)


@character("vendor")
def vendor():
    figure = _person(TAN, "#2fae9e", size=1.05, smiles=False, waist=0.72, chest=0.66)
    face = figure.face
    moustache = horn(INK, [(0.03, -0.28, 0.82), (0.4, -0.36, 0.8), (0.68, -0.1, 0.7)], 0.12, 4)
    figure.put("head", moustache.mirror(), _brimmed_hat("#d9483f", GOLD, 1.15), face.round_ears(TAN))
    pack = block("#c98a45", (1.6, 2.0, 1.1), (0, 0.5, -1.2), 0.22) + block(LEATHER, (1.66, 0.22, 1.16), (0, 0.3, -1.2))
    figure.put("chest", pack, rod("#f0e0bd", (-1.0, 1.8, -1.3), (1.0, 1.8, -1.3), 0.36, 8))
    for x, color in ((1.0, "#ff5f7f"), (-1.0, "#6fe86a")):
        flask = glowing(ball(color, 0.3)) + rod(BONE, (0, 0.2, 0), (0, 0.55, 0), 0.1)
        figure.put("chest", flask.move(x, 0.6, -1.1))
    figure.put("hand_r", ball(GOLD, (0.34, 0.34, 0.1), (0, 0.5, 0), 8))
    return townsperson(figure)


@character("villager_0")
def farmer():
    figure = _person(TAN, "#e8e0c8", "#4a78c4", "#7a4a2c")
    figure.put("head", _brimmed_hat("#f0cf6a", "#c9483a"))
    figure.put("chest", _apron("#4a78c4"))
    return villager(figure)


@character("villager_1")
def baker():
    figure = _person(FAIR, "#e8705a", hair="#8a4326")
    _gown(figure, "#e8705a", WHITE)
    figure.put("head", ball("#8a4326", 0.42, (0, 0.95, -0.4)))
    figure.put("chest", _apron(WHITE))
    figure.put("hand_r", ball("#e0a552", (0.22, 0.7, 0.2), (0, 0.4, 0), 6))
    return villager(figure)


@character("villager_2")
def elder():
    figure = _person(DARK, "#8a9a4f", smiles=False, hunch=0.15)
    figure.put("head", figure.face.beard(WHITE))
    figure.put("head", figure.face.tufts(WHITE, ((85, 15), (-85, 15), (140, 10), (-140, 10)), 0.35))
    figure.put("hand_r", weapons.pole(0.5, below=1.3), ball(WOOD, 0.17, (0, 0.55, 0)))
    figure.stance |= rigs.STAFF
    return villager(figure)


@character("villager_3")
def child():
    figure = _person(FAIR, "#ffc533", hair="#3a2a3f", size=0.76, head=0.95, legs=0.8, torso=1.0)
    peak = ball("#3fa8d9", (0.55, 0.07, 0.5), (0, 0.62, 0.85), 8)
    figure.put("head", figure.face.shell("#3fa8d9", 42, 0, 1.16), peak)
    return villager(figure)


@character("hostage")
def hostage():
    figure = _person(FAIR, "#ffb43d", hair="#7a3f5c")
    _gown(figure, "#ffb43d", WHITE)
    plait = strand("#7a3f5c", [(0.7, 0.4, -0.3), (1.2, 0.2, -0.4), (1.2, -0.8, -0.3)], [0.18, 0.34, 0], 6)
    figure.put("head", plait.mirror(), ball(WHITE, 0.17, (0, 0.72, 0.58)).around(8))
    return villager(figure)


def _bowman(figure):
    figure.put("chest", weapons.quiver())
    gear.give_bow(figure, "wood")
    return figure


@character("villager_archer")
def villager_archer():
    figure = villager(_bowman(_person(TAN, "#4a78c4", hair="#5a3a26")))
    figure.put("head", _brimmed_hat(STEEL, IRON, 1.15))
    shot = moves.strike(figure, gestures.SHOOT, 0.36, hold=0.07, recover=0.14)
    figure.motions["attack"] = shot.with_events((0.36, "BeginAttack"), (0.53, "EndAttack"))
    return figure


@character("helper_melee")
def helper_melee():
    figure = _person(
        FAIR, "#3f8f7a", smiles=False, chest=0.78, waist=0.66, legs=0.8, limbs=0.24, fists=0.34, sleeves=FAIR,
    )
    face = figure.face
    figure.put("head", face.shell(STEEL, 30, -20, 1.12), face.rim(GOLD, 30, -20, 1.12), face.beard("#ffb83d", 1.0))
    figure.put_pair("head", horn(BONE, [(0.7, 0.45, 0), (1.25, 0.6, 0), (1.3, 1.25, 0)], 0.22))
    figure.put("hand_r", weapons.axe(1.9, 0.75, double=True))
    figure.put("hand_l", weapons.round_shield("#3f8f7a", GOLD))
    return _helper(figure, gestures.SLASH, gestures.RAISE)


@character("helper_caster")
def helper_caster():
    robe = "#e2503c"
    figure = _person(FAIR, robe, hair="#ffb03d")
    _gown(figure, robe, GOLD)
    figure.put("head", pointed_hat(robe, GOLD, 1.2, 1.5, (0, 0.55, -0.15)))
    figure.put("hand_r", weapons.staff(blaze(0.24, (0, -0.1, 0))))
    figure.stance |= rigs.STAFF
    return _helper(figure, gestures.CHOP, gestures.THROW)


@character("helper_archer")
def helper_archer():
    green = "#4fae3f"
    figure = _bowman(_person(FAIR, green, LEATHER, chest=0.52, waist=0.46, legs=1.1))
    figure.put("head", figure.face.hood(green, "#ffe08a"), figure.face.pointed_ears(FAIR, 0.7, 0.3, 0.2))
    rigs.add_cape(figure, darken(green, 0.15), 0.42, 1.2)
    return _helper(figure, gestures.PUNCH, gestures.SHOOT, release=0.58)


@character("helper_cleric")
def helper_cleric():
    figure = _person(DARK, WHITE, hair="#3a2a3f", waist=0.62)
    _gown(figure, WHITE, "#3fb8e8")
    sun = plate(GOLD, star(8, 0.6, 0.38), 0.16) + glowing(ball(FLARE, (0.26, 0.26, 0.2)))
    figure.put("head", glowing(ring(FLARE, 0.6, 0.08, (0, 1.25, -0.1), 10)))
    figure.put("chest", ring(GOLD, 0.5, 0.16, (0, 0.48, 0)))
    figure.put("hand_r", weapons.pole(1.4, GOLD, 0.5), sun.move(y=1.7))
    rigs.add_cape(figure, "#3fb8e8", 0.5, 1.5)
    return _helper(figure, gestures.CHOP, gestures.RAISE)


@character("helper_assassin")
def helper_assassin():
    cloth, scarf = "#3a3a5c", "#ff4f6e"
    figure = _person(TAN, cloth, cloth, "#e8ecff", smiles=False, shoes=INK, chest=0.52, waist=0.42, legs=1.1)
    figure.put("head", figure.face.tufts("#e8ecff", ((0, 60), (60, 55), (-60, 55), (150, 45), (-150, 45)), 0.5, 0.35))
    figure.put("head", turned(scarf, [(0.55, -0.85), (0.86, -0.5), (0.9, -0.18), (0.7, -0.18)], (0, 0, 0.06), 10))
    rigs.add_cape(figure, scarf, 0.2, 1.6)
    figure.put_pair("hand_r", weapons.sword(1.35, 0.17, guard=scarf))
    figure.stance |= both(hand_r=(60, 0, -25), chest=(10, 0, 0), head=(-22, 0, 0))
    return _helper(figure, gestures.SLASH, moves.spin(figure, 0.25, 0.3), hit=0.28)
