"""A bud on a stalk, which shoots up around a summoned tentacle, opens and closes."""

from kit import vector
from kit.model import Clip, Model
from kit.registry import asset
from kit.shapes import sphere, tube

PETALS = 5
HEIGHT = 2.4
SHUT, OPEN = -8, 68


def petal_clip(name, leans):
    """`leans` are pairs of seconds and how far the petals lean outward, in degrees."""
    clip = Clip(name, leans[-1][0])
    for index in range(PETALS):
        clip.tracks[f"petal_{index}", "rotation"] = [(time, vector.euler(x=lean)) for time, lean in leans]
    return clip


@asset("models/effects/sprout.glb")
def sprout():
    stalk = tube([(0, -0.3, 0), (0.25, 0.8, 0), (-0.15, 1.7, 0), (0, HEIGHT, 0)], (0.36, 0.26, 0.2, 0.26), 5)
    heart = sphere(0.36, 6, 3).move(0, HEIGHT + 0.2, 0).glow("#ffe27a")
    petal = sphere((0.45, 0.8, 0.16), 5, 3).move(0, 0.75, 0.25).gradient("#8a3ab0", "#ffa8e0")

    model = Model(stalk.gradient("#2c4a44", "#5aa86a") + heart)
    for index in range(PETALS):
        hinge = model.add(None, (0, HEIGHT, 0), (0, index * 360 / PETALS, 0))
        model.add(petal, name=f"petal_{index}", parent=hinge)
    model.add_clip(petal_clip("bud", [(0, SHUT), (1, SHUT)]))
    model.add_clip(petal_clip("open", [(0, SHUT), (0.5, OPEN + 14), (0.8, OPEN)]))
    model.add_clip(petal_clip("close", [(0, OPEN), (0.3, SHUT)]))
    return model
