"""Spikes stand on the origin, about 4 high; particle emitters grow and tilt them."""

from kit.model import Model
from kit.registry import asset
from kit.shapes import lathe


def spike(radius, shoulder, low, high):
    profile = [(radius * 0.75, -0.6), (radius, 4 * shoulder), (0, 4)]
    tall = lathe(profile, 5, (False, False)).jitter(0.1, 2).flat().gradient(low, high)
    return Model(tall + tall.place((0.55, 0, -0.3), (-12, 40, -24), 0.55) + tall.place((-0.55, 0, 0), (0, 80, 28), 0.42))


@asset("models/effects/ice_spike.glb")
def ice_spike():
    return spike(0.75, 0.45, "#2f8fe8", "#f4feff")


@asset("models/effects/rock_spike.glb")
def rock_spike():
    return spike(1.15, 0.3, "#6e4a34", "#f0cf94")


@asset("models/effects/thorn.glb")
def thorn():
    return spike(0.55, 0.7, "#2c6a30", "#d4f08a")
