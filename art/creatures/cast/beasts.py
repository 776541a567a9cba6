"""Animals, half-animals and fairies."""

from creatures import gear, gestures, moves, rigs, species, weapons
from creatures.faces import Face
from creatures.parts import BONE, GOLD, INK, ball, band, fan, glowing, leaf, plate, ring, skirt, spike
from creatures.publish import character
from creatures.repertoire import fighter
from kit.color import darken
from kit.shapes import star
from kit.vector import ZERO


@character("serpent")
def serpent():
    green, belly = "#25b89a", "#f6e7a1"
    figure = rigs.serpent(0.9, green, belly, girth=0.45, rise=2.1, sides=6, lean=True)
    species.add_dragon_head(figure, "chest", (0, 0.2, 0.3), 0.62, green, belly, None, "#ffe45c")
    species.add_cobra_hood(figure, darken(green, 0.15), "#ffd23d", 1.05)
    figure.put("jaw", leaf("#ff4f6e", (0, 0, 0.7), (0, -0.1, 1.55), 0.09))
    return fighter(figure, gestures.BITE, gestures.BREATHE, pace=0.7)


@character("spiderling")
def spiderling():
    figure = species.spider(0.8, "#b04fe0", "#6a56a0", "#ff6a5c")
    mark = Face((0.95, 0.85, 1.1)).on(180, 65, glowing(plate("#ffb13d", star(4, 0.55, 0.2), 0.16)), 0.93)
    figure.put("abdomen", mark.move(0, 0.4, -0.85))
    return fighter(figure, gestures.BITE, gestures.HOWL, hit=0.35, pace=0.3)


@character("crab")
def crab():
    return fighter(species.crab(0.9, "#f25c3f", "#ffe0b8", lean=True), gestures.PINCH, gestures.POUND, pace=0.32)


@character("dragon")
def whelp():
    figure = species.dragon(0.95, "#e8a22e", "#fff0c0", BONE, "#fff3a8", head=0.78, neck=0.9, length=0.9, tail=2.2,
                           lean=True)
    rigs.add_wings(figure, rigs.leather_wing("#a83a4f", "#f0605c", 2.0, lean=True), (0.4, 0.6, -0.2), 65, 30)
    figure.put("tail_4", fan(spike(BONE, ZERO, (0, 0.15, -0.7), 0.14), 3, 110))
    fire = moves.strike(figure, gestures.BREATHE, 1.0, hold=0.5)
    return fighter(figure, fire, gestures.BREATHE)


@character("centaur")
def centaur():
    figure = species.centaur(0.95, "#b8763f", "#f0b584", "#4a2c22", lean=True)
    rigs.add_shell(figure, "#4a2c22", 38, -50)
    figure.put("head", figure.face.rim("#3fa8d9", 38, 0))
    figure.put("head", figure.face.tufts("#4a2c22", ((0, 70), (180, 70), (180, 40), (180, 10)), 0.6, 0.4, sides=3))
    figure.put("hand_r", weapons.spear(2.6, lean=True))
    figure.stance |= rigs.STAFF
    return fighter(figure, gestures.THRUST, gestures.STOMP, pace=0.45)


@character("minotaur")
def minotaur():
    hide = "#94552f"
    figure = rigs.brute(1.12, hide, hide, darken(hide), shoes=INK, head=0.68, chest=1.0, arms=1.5, fists=0.42,
                        lean=True)
    species.add_bull_face(figure, hide, "#e8b48f", BONE)
    figure.put("hips", skirt("#3f7fc4", 0.76, 0.92, 0.7, (0, 0.35, 0), 6), band(GOLD, 0.8, 0.2, (0, 0.4, 0), 6))
    figure.put("hand_r", weapons.hammer(1.8, 0.62, bevel=0, lean=True))
    figure.stance |= rigs.ARMED
    return fighter(figure, gestures.CHOP, gestures.SLAM, hit=0.6, pace=0.65)


@character("yeti")
def yeti():
    # Lilac rather than white, or it would vanish on the snow that is its only home.
    figure = species.ape(1.0, "#c4b8f2", "#5fa3dc", lean=True)
    figure.put("chest", ring("#e2453c", 0.8, 0.2, (0, 0.62, 0.12)))
    figure.put("chest", leaf("#e2453c", (0.4, 0.7, -0.5), (0.7, 0, -1.3), 0.3))
    return fighter(figure, gestures.PUNCH, gestures.SLAM, hit=0.5, pace=0.6)


def _fairy(skin, dress, trim):
    figure = rigs.biped(0.8, skin, dress, None, legs=1.7, torso=0.95, chest=0.42, waist=0.36, limbs=0.13, fists=0.2,
                        lean=True)
    figure.put("head", figure.face.kind_eyes(INK, 1.15, slant=22), figure.face.pointed_ears(skin, 0.5, 0.3, 0.18))
    figure.put("hips", skirt(dress, 0.35, 0.8, 0.6, (0, 0.25, 0), 10, 0.25, trim))
    figure.put_pair("hips", spike(skin, (0.2, -0.1, 0), (0.15, -1.15, -0.25), 0.18))
    rigs.hover(figure, 1.0)
    return figure


@character("fairyArcher")
def flower_fairy():
    figure = _fairy("#ffd9b8", "#5fc94a", "#c9f56a")
    petals = leaf("#ff7fbf", (0, 0.95, 0.05), (0, 0.4, 1.25), 0.42, 0.22).around(6, 30)
    figure.put("head", (petals + ball("#ffd23d", 0.3, (0, 0.98, 0))).rotate(x=-22))
    species.add_butterfly_wings(figure, "#ff9fd0", "#fff0fa", 1.9)
    gear.give_bow(figure, "leaf")
    return fighter(figure, gestures.PUNCH, gestures.SHOOT, release=0.4, pace=0.9)


@character("fairySpear")
def bee_fairy():
    figure = _fairy("#ffd9b8", "#ffc533", INK)
    rigs.add_shell(figure, "#ffc533", 32, -45)
    figure.put("head", figure.face.rim(INK, 32, -45))
    figure.put_pair("head", spike(INK, (0.25, 0.7, 0.2), (0.6, 1.6, 0.4), 0.09), ball(INK, 0.15, (0.6, 1.55, 0.4)))
    sting = ball("#ffc533", (0.5, 0.75, 0.5), sides=8).paint_faces(lambda c, _: INK if 0.2 < abs(c[1]) < 0.55 else None)
    figure.put("hips", sting.place((0, -0.15, -0.85), (55, 0, 0)))
    species.add_butterfly_wings(figure, "#8fdcff", "#f2fdff", 1.5)
    figure.put("hand_r", weapons.spear(2.5, "#ffe9a0", INK))
    figure.stance |= rigs.STAFF
    return fighter(figure, gestures.THRUST, hit=0.38, pace=0.9)
