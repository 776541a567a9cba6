"""The town: where its buildings stand, the ground between them and the models that the town's template shows."""

import math

from kit.mesh import TINT, join
from kit.model import Model
from kit.registry import asset, declare
from kit.shapes import polygon, sphere, tube
from places import buildings, nature, plane, scenery, terrain
from places.floors import STREET_WIDTH
from places.lands import TRAVELLED_LANDS, land_named
from places.layout import town_room
from places.parts import CREAM, DARK_WOOD, GOLD, barrel, crate, post

ROWS = (24, 4, -16)  # z of the plots, which lie left and right of the street
PLOT_X = 12
PLOT_SIZE = 8
FORECOURT = 8.5  # from a plot's centre to where the player stands
COTTAGES = [(side * 19, z - (1.5 if z == ROWS[0] else 0)) for side in (-1, 1) for z in ROWS]
PENNANT_LINES = [((-7.3, 29), (7.3, 29))] + [((side * 21, z - 4), (side * 21, z - 15)) for side in (-1, 1)
                                            for z in ROWS[:2]]

for _make in (buildings.soul_keeper, buildings.blacksmith, buildings.magician, buildings.pet_shop,
              buildings.soul_keeper_locked, buildings.blacksmith_locked, buildings.magician_locked,
              buildings.pet_shop_locked, buildings.healer, buildings.helper_camp):
    declare(f"models/town/{_make.__name__}.glb", lambda make=_make: Model(make()))


def _is_built_on(spot):
    behind_far_row = spot[1] > ROWS[0]
    in_row = behind_far_row or any(abs(spot[1] - z) < PLOT_SIZE / 2 for z in ROWS)
    return in_row and abs(spot[0]) > PLOT_X - PLOT_SIZE / 2


def add_ground(builder, room):
    """Every map draws the town's island itself, in its own land."""
    forecourts = [(side * PLOT_X, z - FORECOURT) for side in (-1, 1) for z in ROWS]
    streets = [(room.bridges[0].start, (0, ROWS[-1] - FORECOURT - STREET_WIDTH / 2))]
    streets += [((x, z), (math.copysign(STREET_WIDTH / 2, x), z)) for x, z in forecourts]
    plots = [((side * PLOT_X, z), 6) for side in (-1, 1) for z in ROWS] + [(spot, 4) for spot in COTTAGES]
    builder.add_island(room, reserved=plots, trails=streets, plaza_radius=7.2, forecourts=forecourts)


@asset("models/town/walk.glb")
def walk():
    return scenery.walkable([town_room()], is_built_on=_is_built_on)


def _pennants(parity):
    flags = []
    flag = polygon((-0.5, 0, 0), (0.5, 0, 0), (0, -1, -0.55)).two_sided()
    for start, end in PENNANT_LINES:
        turn = -math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
        flags += [flag.place(point, (0, turn, 0)) for point in _line_points(start, end)[1 + parity:-1:2]]
    return Model(join(flags).material(TINT))


def _line_points(start, end):
    count = round(math.dist(start, end) / 1.2)
    shares = [i / count for i in range(count + 1)]
    return [(x, 7 - 4 * share * (1 - share), z) for share in shares for x, z in [plane.between(start, end, share)]]


def _at_cottages(mesh):
    model = Model()
    for x, z in COTTAGES:
        model.add(mesh, (x, 0, z))
    return model


@asset("models/town/dressing.glb", "models/town/roofs.glb", "models/town/walls.glb",
       "models/town/pennants_first.glb", "models/town/pennants_second.glb")
def dressing():
    roof, walls, fittings = buildings.cottage()
    model = _at_cottages(fittings + barrel().scale(0.7).move(1.3, 0, -3) + crate(1.1).move(-1.9, 0, -3))
    pole = post(0.2, 7.1, DARK_WOOD, 5) + sphere(0.35, 6, 3).move(y=7.3).paint(GOLD)
    for line in PENNANT_LINES:
        model.add(tube(_line_points(*line), 0.05, 3).paint(CREAM))
        for x, z in line:
            model.add(pole, (x, 0, z))
    return model, _at_cottages(roof.material(TINT)), _at_cottages(walls.material(TINT)), _pennants(0), _pennants(1)


def _skerries(land_name):
    """Rocks in the sea behind the town, which only the town's wider view takes in."""
    colors = land_named(land_name).colors
    rock = nature.crag(colors.cliff[0], colors.rim)
    model = Model()
    for i, (x, z) in enumerate(((-39, -18), (-24, -47), (-3, -50), (21, -48), (39, -24), (40, 9), (-40, 12))):
        model.add(rock, (x, terrain.SEA_LEVEL - 0.3, z), (0, i * 67, 0), 1.5 + 0.3 * (i % 3))
    return model


for _name in TRAVELLED_LANDS:
    declare(f"models/town/skerries_{_name}.glb", lambda name=_name: _skerries(name))
