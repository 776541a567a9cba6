"""What walks in the crypts, and those who deal in spells."""

from creatures import gear, gestures, rigs, species, weapons
from creatures.parts import (
    BONE, INK, IRON, WHITE, WOOD, band, block, cap, fan, fin, gem, glowing, horn, leaf, patch, plate, rod, skirt, spike,
)
from creatures.publish import character
from creatures.repertoire import fighter
from kit.mesh import join


def _skeleton(size, light, cloth):
    figure = rigs.biped(
        size, BONE, None, BONE, head=(0.85, 0.78, 0.8), limbs=0.1, fists=0.23, feet=0.27, waist=0.45, lean=True
    )
    species.add_skull_face(figure, light)
    ribs = (band(BONE, radius, 0.15, (0, y, 0), 5) for radius, y in ((0.55, 0.33), (0.52, 0.07), (0.42, -0.18)))
    figure.put("chest", join(ribs).scale(1, 1, 0.85), rod("#5a5068", (0, -0.6, 0), (0, 0.6, 0), [0.15, 0.4]))
    figure.put("hips", skirt(cloth, 0.35, 0.6, 0.55, (0, 0.2, 0), 8, 0.2))
    return figure


@character("skeleton")
def skeleton():
    figure = _skeleton(0.88, "#6ff0ff", "#4a6fa8")
    helmet = figure.face.shell(IRON, 40, 0, sides=8) + spike(IRON, (0, 0.7, -0.2), (0, 1.3, -0.35), 0.22)
    figure.put("head", helmet.rotate(z=12))
    figure.put("hand_r", weapons.sword(1.9, 0.22, "#b9c4cf", "#b8763a"))
    figure.put("hand_l", weapons.round_shield(WOOD))
    return fighter(figure, gestures.SLASH)


@character("skeletonArcher")
def skeleton_archer():
    figure = _skeleton(0.88, "#ffb13d", "#a83240")
    figure.put("head", figure.face.hood("#c23b45"))
    figure.put("chest", weapons.quiver())
    gear.give_bow(figure, "bone")
    return fighter(figure, gestures.PUNCH, gestures.SHOOT, release=0.6)


@character("vampire")
def vampire():
    skin, coat = "#dcd6f2", "#574488"
    figure = rigs.biped(
        0.98, skin, coat, coat, shoes=INK, sleeves=coat, head=0.76, legs=1.15, waist=0.42, limbs=0.16, lean=True
    )
    face = figure.face
    figure.put("head", face.shell("#3f3560", 42, -40), face.angry_eyes(INK, "#ff6a6a", 0.9, pitch=4))
    figure.put("head", face.grin(-30, 0.28, 2))
    figure.put("head", face.pointed_ears(skin, 0.5, 0.4, 0.18))
    figure.put("head", face.on(0, 36, leaf("#3f3560", (0, 0.4, 0), (0, -0.25, 0.1), 0.3)))
    collar = (
        fin("#d42f4d", [(0, 0), (0.5, 0), (1.2, 1.15), (0.55, 0.85), (0, 1.0)]).rotate(-25, -18).move(0, 0.4, -0.45)
    )
    figure.put("chest", collar.mirror(), leaf(WHITE, (0, 0.5, 0.5), (0, -0.3, 0.52), 0.22))
    rigs.add_wings(figure, rigs.leather_wing(coat, "#e0355c", 2.1), (0.3, 0.2, -0.4), -15, 0, 10)
    figure.put("hand_r", weapons.sword(2.0, 0.11, guard="#d42f4d"))
    return fighter(figure, gestures.THRUST, hit=0.38, pace=0.5)


@character("mindflayer")
def dream_eater():
    """A jellyfish that has taught itself to wear a robe."""
    figure = rigs.floater(0.92, "#2f2a5c", "#3d7fc4", "#7be8e0", gloves="#f0a8e8", head=0.68, hem=0.75, lean=True)
    figure.put("head", figure.face.glowing_eyes("#9dfff0", 1.35, pitch=-4))
    bell = cap("#e377d6", (1.15, 0.95, 1.15), sides=10) + skirt("#f9bff0", 1.14, 1.3, 0.22, sides=12, ragged=0.12)
    spots = glowing(patch("#fff0ff", 0.17, 0.17)).place((0, 0.66, 0.76), (-48, 0, 0)).around(5)
    streamers = fan(horn("#f9bff0", [(0, 0, -1.0), (0, -0.7, -1.3), (0, -1.5, -1.1)], 0.13, 4), 4, 170)
    figure.put("head", (bell + spots + streamers).place((0, 0.35, -0.15), (-18, 0, 0)))
    figure.put("hand_r", gem("#c98bff", 0.28, (0, 0.65, 0.1)))
    return fighter(figure, gestures.THROW, gestures.BOLT, release=0.65, pace=1.0)


@character("druidShaman")
def shaman():
    figure = rigs.biped(0.92, "#a8703f", "#4f9440", "#6b4a2c", head=0.75, legs=0.9, lean=True)
    outline = [(0, -1.0), (0.6, -0.5), (0.72, 0.5), (0, 0.85), (-0.72, 0.5), (-0.6, -0.5)]
    mask = plate("#f2d9a0", outline, 0.24) + block("#e2533c", (0.2, 1.2, 0.12), (0, 0, 0.14))
    mask += (patch(INK, 0.22, 0.17, (0.34, 0.15, 0.12), 0.04) + gem("#b6ff5c", 0.09, (0.34, 0.15, 0.16))).mirror()
    figure.put("head", mask.place((0, 0.05, 0.68), (-12, 0, 0)))
    figure.put("head", fan(leaf("#6cc93f", (0, 0.3, 0), (0, 1.55, -0.3), 0.32), 7, 210, "z"))
    antler = horn(BONE, [(0.35, 0.6, 0.4), (0.9, 1.2, 0.4), (0.85, 1.95, 0.3)], 0.14, 4)
    figure.put_pair("head", antler, spike(BONE, (0.85, 1.15, 0.4), (1.5, 1.45, 0.4), 0.11))
    figure.put("hips", skirt("#d9b84a", 0.55, 0.9, 0.8, (0, 0.25, 0), 10, 0.3))
    figure.put("hand_r", weapons.staff(gem("#b6ff5c", 0.27), 2.2, steps=1))
    figure.stance |= rigs.STAFF
    return fighter(figure, gestures.CHOP, gestures.RAISE, release=0.65)
