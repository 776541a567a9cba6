"""The four pets. What is white and tinted takes the colour of the pet's tier."""

from creatures import gestures, rigs
from creatures.figure import Figure
from creatures.parts import (
    FLARE, FROST, GOLD, INK, WHITE, ball, crystal, fan, gem, horn, leaf, patch, ring, spike, tinted,
)
from creatures.publish import character
from creatures.repertoire import fighter
from kit.vector import ZERO

CREAM = "#fff0cf"
SHADED = "#c8c8d4"


def _coat(mesh):
    return tinted(mesh.paint(WHITE))


def _flier(head, body):
    figure = Figure(0.62)
    figure.joint("hips", "root", (0, 2.2, 0))
    figure.joint("chest", "hips")
    figure.put("chest", _coat(ball(WHITE, body)))
    figure.put("chest", ball(CREAM, (body[0] * 0.75, body[1] * 0.75, 0.5), (0, -0.1, body[2] - 0.42)))
    face = rigs.add_head(figure, "chest", (0, 1.05, 0.45), head, None)
    figure.put("head", _coat(ball(WHITE, head)), face.kind_eyes(size=1.4, spread=28, pitch=8), face.cheeks())
    rigs.hover(figure, 1.0)
    return figure


def _pet(figure):
    pace = 0.36 if figure.limbs else 1.0
    return fighter(figure, gestures.BITE, gestures.BREATHE, hit=0.3, release=0.35, pace=pace)


@character("petDragon", tint="#ff6a4a")
def dragonet():
    figure = _flier((0.95, 0.82, 0.85), (0.72, 0.8, 0.75))
    figure.put("head", ball(CREAM, (0.5, 0.32, 0.4), (0, -0.3, 0.72)))
    figure.put("head", patch(INK, 0.05, 0.06, (0.16, -0.2, 1.06)).mirror())
    figure.put_pair("head", horn(GOLD, [(0.4, 0.6, 0), (0.6, 1.1, -0.2), (0.55, 1.35, -0.6)], 0.2))
    figure.put_pair("chest", _coat(ball(WHITE, 0.28, (0.45, -0.7, 0.25))), _coat(ball(WHITE, 0.2, (0.55, 0.1, 0.6))))
    rigs.add_wings(figure, rigs.leather_wing(GOLD, "#ffe9a8", 2.1), (0.4, 0.4, -0.4), 55, 22, 30, 0.5)
    tip = rigs.add_tail(figure, [(0, -0.3, -0.4), (0, -0.6, -1.2), (0, -0.2, -1.9)], [0.38, 0.08], _coat)
    figure.put(tip, leaf(GOLD, (0, 0, 0.1), (0, 0.3, -0.75), 0.32))
    return _pet(figure)


@character("windSerpent", tint="#4fdc9a")
def cloud_eel():
    figure = _flier((0.85, 0.72, 0.9), (0.55, 0.8, 0.58))
    figure.put("head", figure.face.smile(), fan(leaf(FLARE, (0, 0.4, 0), (0, 1.45, -0.7), 0.22), 3, 70, "z"))
    figure.put_pair("head", horn(WHITE, [(0.45, -0.25, 0.7), (1.1, -0.2, 0.7), (1.5, 0.15, 0.2)], 0.07, 4))
    figure.put("chest", ball(WHITE, 0.34, (0, 0.45, 0.55)).around(5))
    path = [(0, -0.3, -0.1), (0, -0.8, -0.8), (0.3, -0.4, -1.6), (-0.2, -0.6, -2.4), (0, -0.2, -3.1)]
    tip = rigs.add_tail(figure, path, [0.5, 0.42, 0.12], _coat, swing=18)
    figure.put(tip, fan(leaf(FLARE, ZERO, (0, 0.2, -0.95), 0.22), 3, 75))
    rigs.add_wings(figure, rigs.feathered_wing(WHITE, FLARE, 1.5, 5), (0.35, 0.1, -0.3), 60, 15, 28, 0.5)
    return _pet(figure)


@character("icePhoenix", tint="#6fcfff")
def frost_bird():
    figure = _flier(0.78, (0.7, 0.72, 0.85))
    figure.put("head", spike(GOLD, (0, -0.12, 0.65), (0, -0.28, 1.3), 0.24))
    figure.put("head", fan(crystal(FROST, (0, 0.5, 0), (0, 1.55, -0.2), 0.17, 4), 3, 70, "x"))
    rigs.add_wings(figure, tinted(rigs.feathered_wing(SHADED, WHITE, 2.5)), (0.45, 0.25, 0), 70, 18, 28, 0.66)
    figure.joint("tail_1", "hips", (0, -0.1, -0.6), {"tail": 1})
    plume = tinted(leaf(WHITE, ZERO, (0, -0.2, -2.0), 0.26)) + gem(FROST, 0.2, (0, -0.2, -2.0))
    figure.put("tail_1", fan(plume, 3, 50))
    figure.sway("tail_1", (10, 0, 0), 1.0)
    return _pet(figure)


@character("guen", tint="#ffa03d")
def fox_cub():
    figure = rigs.quadruped(0.7, WHITE, WHITE, "#6a5a6a", length=0.9, girth=0.55, shoulders=0.58, legs=0.8, limbs=0.19)
    face = rigs.add_head(figure, "chest", (0, 0.85, 0.5), (0.98, 0.8, 0.82), WHITE)
    figure.put_pair("head", leaf(WHITE, (0.42, 0.45, 0), (0.95, 1.75, -0.1), 0.42, 0.16))
    tip = rigs.add_tail(figure, [(0, 0.1, -0.4), (0, 0.5, -1.1), (0, 1.4, -1.3)], [0.16, 0.55, 0.35], WHITE, 8, 16)
    figure.mesh = tinted(figure.mesh)
    figure.put(tip, spike(CREAM, (0, -0.08, 0), (0, 0.7, 0), 0.38, 8))
    figure.put("head", face.kind_eyes(size=1.35, spread=28, pitch=8), ball(CREAM, (0.42, 0.28, 0.4), (0, -0.28, 0.7)))
    figure.put("head", ball(INK, 0.12, (0, -0.15, 1.08)), face.tufts(CREAM, ((72, -22), (-72, -22)), 0.45, 0.32))
    figure.put_pair("head", leaf(CREAM, (0.52, 0.7, 0.12), (0.88, 1.5, 0.02), 0.2))
    figure.put("chest", ring("#3f8fe8", 0.52, 0.13, (0, 0.25, 0.35)), ball(GOLD, 0.17, (0, 0.05, 0.9)))
    return _pet(figure)
