"""The pieces of the island map between levels."""

import random

from kit.model import Model
from kit.registry import asset, declare
from kit.shapes import lathe
from places import nature, plane, terrain
from places.floors import Floor
from places.lands import PALETTES, TRAVELLED_LANDS, land_named
from places.layout import Room, outline
from places.parts import PALE_STONE, capped, halo

SEA_LEVEL = -4
SPACING = 38


def _island(land_name):
    """The boss stands on the origin; what is tall stands behind him."""
    land, chance = land_named(land_name), random.Random(land_name)
    room = Room(land_name, (0, 0), outline("round", (15, 15), (0, 0)))
    edge = plane.resampled(room.floor, 2)
    coast = [plane.step(point, normal, 2 + 2 * plane.noise(point, 4))
             for point, normal in zip(edge, plane.outward_normals(edge))]
    floor = Floor(room, land.colors, chance, trails=[((0, -7.5), (0, 0))], plaza_radius=4.6)
    model = Model(floor.mesh() + terrain.rim(edge, coast, land.colors)
                  + terrain.cliffs(coast, land.colors, sea_level=SEA_LEVEL, spread=1.4))
    model.add(halo(19, land.colors.sea[1], 0.95, 16), (0, SEA_LEVEL + 0.2, 0))

    def stand(mesh, heading, reach, size, height=-0.15):
        x, z = plane.step((0, 0), plane.heading_vector(heading), reach)
        model.add(mesh, (x, height, z), (0, chance.uniform(-30, 30), 0), size)

    for i, heading in enumerate((-78, -50, -22, 24, 52, 80)):
        stand(land.props.tall[i % len(land.props.tall)], heading, 8.3, chance.uniform(0.75, 0.95))
    for i, heading in enumerate((-134, -106, 108, 136)):
        stand(land.props.low[i % len(land.props.low)], heading, 8.2, 0.75)
    for heading in (-158, 158):
        stand(land.props.gatepost, heading, 8.3, 0.6)
    for i in range(14):
        stand(chance.choice(land.props.litter), 200 + i * 24, chance.uniform(5.6, 7.4), 1, -0.1)
    for heading in (-125, -60, 100, 140):
        stand(chance.choice(land.props.afloat), heading, 15, 0.7, SEA_LEVEL + 0.1)
    return model


for _name in TRAVELLED_LANDS:
    declare(f"models/islands/{_name}.glb", lambda name=_name: _island(name))


@asset("models/islands/sea.glb")
def sea():
    return Model(terrain.sea([], PALETTES["meadow"], area=(-40, 0, 40, 110), level=SEA_LEVEL - 0.2))


@asset("models/islands/stepping_stones.glb")
def stepping_stones():
    """From the island on the origin to the next one."""
    stone = capped(lathe([(1.7, -0.4), (1.3, 1.2)], 7, (False, True)).jitter(0.15).flat().paint("#8d93a8"), PALE_STONE)
    model = Model()
    for i in range(-2, 3):
        model.add(stone, (-1.1 if i % 2 else 1.1, SEA_LEVEL, SPACING / 2 + i * 2.5), (0, i * 50, 0), 0.8)
    return model


@asset("models/islands/cloud.glb")
def cloud():
    return Model(nature.cloud())
