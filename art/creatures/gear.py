"""Models of their own that the game attaches to a creature's joint, to hide, scale or reshape them."""

from functools import partial

from creatures import weapons
from creatures.parts import (
    BONE, GOLD, INK, IRON, STEEL, WHITE, WOOD, ball, band, blaze, block, fin, flame, gem, ring, rod, spike, strand,
    turned,
)
from kit.mesh import join
from kit.model import Model
from kit.registry import asset, declare
from kit.shapes import sphere

BOW_COLORS = {"wood": (WOOD, GOLD), "bone": ("#c9ad7f", "#b83a3a"), "leaf": ("#58c24a", "#ff8fc7")}
DRAW = 0.65


def bow(kind):
    """For hand_l. It shoots along +z, and lies nearly level so that it shows from above."""
    color, trim = BOW_COLORS[kind]
    limb = strand(color, [(0, 0, 0.05), (0, 0.55, 0), (0, 1.0, -0.32), (0, 1.25, -0.25)], [0.13, 0.11, 0.05], 4, 1)
    half = limb + rod(WHITE, (0, 0, -0.36), (0, 1.05, -0.36), 0.025, 3) + ball(trim, 0.11, (0, 1.25, -0.25))
    return (half + half.rotate(z=180)).scale(1.1).rotate(z=75)


def give_bow(figure, kind):
    """Shows the bow in the figure's portrait, side on."""
    figure.carry("hand_l", bow(kind))
    figure.showing_off |= dict(hand_l=(12, -65, -70), hand_l_at=(-0.35, 0.3, 0))


def arrow():
    vane = fin("#e2453c", [(0, 0), (0.17, -0.1), (0.17, 0.2), (0, 0.4)]).mirror()
    shaft = rod(WOOD, (0, 0, 0), (0, 1.4, 0), 0.045, 4) + spike(STEEL, (0, 1.3, 0), (0, 1.75, 0), 0.15)
    return (shaft + vane).rotate(x=90).move(z=-0.36)


def loot_bag():
    """For the thief's joint "back"."""
    sack = turned("#c79a5b", [(0, -0.45), (0.42, -0.3), (0.5, 0.05), (0.18, 0.45), (0.32, 0.68), (0, 0.58)]).smooth()
    tie = band("#b83a3a", 0.22, 0.1, (0, 0.45, 0), 6)
    return (sack + tie + gem("#7be0ff", 0.13, (0, 0.68, 0))).rotate(x=-25).move(z=-0.35)


def bomb(lean=False):
    """A `lean` one, worn by a common enemy, leaves out the top of its stripe, which hardly clears the casing, and
    has fewer rings, a thinner fuse and a single flame."""
    fuse = strand(BONE, [(0, 0.6, 0), (0.05, 0.9, 0), (0.25, 1.0, 0)], 0.05, 3 if lean else 4, 1)
    stripe = band("#e2453c", 0.63, 0.2)
    if lean:
        stripe = stripe.without(lambda _, normal: normal[1] > 0.9)
        shell = sphere(0.62, 8, 4).smooth().paint("#3b3752")
        spark = flame((0.27, 0.95, 0), (0.3, 1.45, -0.05), 0.16)
    else:
        shell, spark = ball("#3b3752", 0.62), blaze(0.13, (0.27, 1.0, 0), tongues=2)
    casing = shell + band(IRON, 0.22, 0.2, (0, 0.62, 0), 6) + stripe
    return casing + fuse + spark


def shell_shield():
    """For tideBoss's hand_l."""
    ribs = join(
        strand("#ffb9a0" if index % 2 else "#ffe3cf", [(0, 0, 0), (0, 1, 0.3), (0, 1.75, 0.1)], [0.1, 0.27, 0.24], 6)
        .rotate(z=17 * index)
        for index in range(-3, 4)
    )
    clasp = block("#f08a72", (0.9, 0.35, 0.3), bevel=0.08) + ball(WHITE, 0.26, (0, 0.35, 0.3), 8)
    return (ribs + clasp).move(-0.1, -0.85, 0.45).scale(2.7)


def _reshaped(mesh, name, move_point):
    model = Model()
    model.add(mesh, morphs={name: mesh.warp(move_point)})
    return model


def _bow_model(kind):
    def draw(point):
        x, y, z = point
        is_nock = abs(y) < 0.1 and z < -0.3
        return (x, y * 0.92, z - (DRAW if is_nock else 0.15 * y * y))

    return _reshaped(bow(kind), "drawn", draw)


for _kind in BOW_COLORS:
    declare(f"models/gear/bow_{_kind}.glb", partial(_bow_model, _kind))


@asset("models/gear/arrow.glb")
def _arrow_model():
    return _reshaped(arrow().move(z=-DRAW), "nocked", lambda point: (point[0], point[1], point[2] + DRAW))


@asset("models/gear/loot_bag.glb")
def _loot_bag_model():
    return _reshaped(loot_bag(), "full", lambda point: (point[0] * 2.1, point[1] * 1.8 + 0.3, point[2] * 2.1))


@asset("models/gear/sickle.glb")
def _sickle_model():
    """The reaper's summoned blade: it stands on its butt, about 9 high, and falls edge first toward +x. The flat of the
    blade faces the camera, and the game swings it across the screen; its gold shaft tells it from the reaper's own
    dark one, and shows on the robe as well as on the floor."""
    sickle = weapons.scythe(2.8, "#8dffd9", GOLD) + ring(INK, 0.14, 0.08, (0, 2.4, 0), 6)
    return Model(sickle.move(y=1.3).scale(2))


declare("models/gear/bomb.glb", lambda: Model(bomb().move(y=0.62)))
declare("models/gear/shell_shield.glb", lambda: Model(shell_shield()))
