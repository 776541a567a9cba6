"""Islands with their cliffs, the sea around them and the bridges between them."""

import functools
import itertools
import math

from kit.color import darken, lighten, mix
from kit.mesh import GLOW, GLOWING_LIQUID, LIQUID, join
from kit.shapes import box, loft, sphere
from kit.vector import clamp
from places import plane
from places.floors import SOIL, Carpet
from places.layout import BRIDGE_WIDTH
from places.parts import DARK_WOOD, beam, block, post

SEA_LEVEL = -6.5
ISLET_HEIGHT = 2
ROPE = "#ead9a8"
SEA_CELL = 7
SEA_MARGIN = 75  # as far as the camera can see past a room
HORIZON, FAR_CELL = 190, 28
CLIFF_SPREAD = 2.2  # cliffs widen toward the sea, so that the camera sees them


def _at_height(ring, height):
    return [(x, height, z) for x, z in ring[::-1]]


def rim(inner, coast, colors, height=SOIL - 0.03):
    """The ground between two rings of equally many points."""
    band = loft([_at_height(coast, height), _at_height(inner, height)], (False, False))
    return band.recolor(lambda p, _: mix(darken(colors.rim, 0.08), lighten(colors.rim, 0.1),
                                         plane.noise((p[0], p[2]), 5))).smooth()


def cliffs(coast, colors, top=SOIL - 0.03, sea_level=SEA_LEVEL, spread=CLIFF_SPREAD):
    """An overhanging lip of turf, strata of rock below it and a line of foam."""
    normals = plane.outward_normals(coast)
    drop = top - sea_level

    def ring(outward, share, roughness):
        rough = [(plane.noise((x + share * 50, z), 1.7) - 0.5) * roughness for x, z in coast]
        points = [plane.step(point, normal, outward + bump) for point, normal, bump in zip(coast, normals, rough)]
        return [(x, top - drop * share + bump * 0.5, z) for (x, z), bump in zip(points, rough)][::-1]

    rings = [ring(0, 0, 0), ring(0.45, 0.12, 0.5), ring(spread * 0.15, 0.4, 1.2), ring(spread * 0.6, 0.62, 1.5),
             ring(spread, 1.12, 1.0)]
    tones = (darken(colors.rim, 0.1), *colors.cliff)
    strata = join(loft([low, high], (False, False)).paint(tone) for high, low, tone in zip(rings, rings[1:], tones))
    foam = loft([_at_height(plane.grown(coast, spread + 0.9), sea_level + 0.25),
                 _at_height(plane.grown(coast, spread - 1.5), sea_level + 0.25)], (False, False))
    return strata + foam.paint(colors.sea[2], GLOW if colors.is_sea_glowing else None)


def sea(coasts, colors, area=None, level=SEA_LEVEL):
    """Lighter near the coasts, and left out under the islands and far from them."""
    coarse = [(plane.bounds(coast), coast[::3]) for coast in coasts]

    def distance_to_bounds(point, bounds):
        return plane.bounds_gap(bounds, point * 2)

    @functools.cache
    def offshore(point):
        return min((-plane.depth_inside(coast, point) for bounds, coast in coarse
                    if distance_to_bounds(point, bounds) < 16), default=16)

    def color_at(point):
        shallowness = clamp(1.15 - offshore(point) / 14) * 0.8 + 0.35 * plane.noise(point, 11)
        return mix(colors.sea[0], colors.sea[1], clamp(shallowness))

    water = Carpet(GLOWING_LIQUID if colors.is_sea_glowing else LIQUID)
    x0, z0, x1, z1 = area or plane.bounds([point for coast in coasts for point in coast])
    for row in range(math.floor((z0 - SEA_MARGIN) / SEA_CELL), math.ceil((z1 + SEA_MARGIN) / SEA_CELL)):
        for column in range(math.floor((x0 - SEA_MARGIN) / SEA_CELL), math.ceil((x1 + SEA_MARGIN) / SEA_CELL)):
            cell = plane.rectangle(((column + 0.5) * SEA_CELL, (row + 0.5) * SEA_CELL), SEA_CELL, SEA_CELL)
            in_sight = area or any(distance_to_bounds(cell[0], bounds) < SEA_MARGIN for bounds, _ in coarse)
            if in_sight and any(offshore(corner) > 0 for corner in cell):
                water.add(cell, level, color_at)
    if not area:
        # A boss's introduction looks out to the horizon: coarse water lies beneath, and on into the fog.
        for x, z in itertools.product(range(round(x0) - HORIZON, round(x1) + HORIZON, FAR_CELL),
                                      range(round(z0), round(z1) + HORIZON, FAR_CELL)):
            if all(distance_to_bounds((x, z), bounds) > SEA_MARGIN - FAR_CELL for bounds, _ in coarse):
                water.add(plane.rectangle((x, z), FAR_CELL, FAR_CELL), level - 0.5, color_at)
    return water.mesh()


def islet(colors):
    """Stands on the sea."""
    coast = [(x * (0.8 + 0.4 * plane.noise((x, z), 2)), z) for x, z in plane.regular((0, 0), 3, 8)]
    top = Carpet()
    top.add_fan(coast, (0, 0), ISLET_HEIGHT, colors.rim)
    return top.mesh() + cliffs(coast, colors, ISLET_HEIGHT, 0, spread=1)


def bridge_mesh(length, rails, colors, chance):
    """Runs from the origin along +z, with its deck at y = 0. `rails` gives the first and last z of each side's rail."""
    deck, rail = (_planks, _rope_rail) if colors.has_wooden_bridges else (_stone_deck, _parapet)
    return deck(length, colors, chance) + join(
        rail(last - first, colors).move(side * (BRIDGE_WIDTH / 2 + 0.5), 0, first)
        for side, (first, last) in rails.items())


def _planks(length, colors, chance):
    count = round(length / 1.35)
    planks = join(
        block(BRIDGE_WIDTH + chance.uniform(1.4, 2.2), 0.4, length / count - 0.12,
              mix(darken(colors.bridge, 0.1), lighten(colors.bridge, 0.12), chance.random()))
        .place((0, -0.41, (i + 0.5) * length / count), (0, chance.uniform(-0.7, 0.7), 0)) for i in range(count))
    return planks + block(BRIDGE_WIDTH, 0.58, length, darken(DARK_WOOD, 0.1)).move(0, -0.62, length / 2)


def _rope_rail(length, colors):
    spans = round(length / 4)
    stations = [length * i / spans for i in range(spans + 1)]
    pile = post(0.42, 1.9 - SEA_LEVEL, darken(colors.bridge, 0.25)).move(y=SEA_LEVEL - 0.2).grounded(0.4)
    pile += post(0.5, 0.3, ROPE).move(y=1.05)
    ropes = join(beam((0, 1.25, end), (0, 0.85, (a + b) / 2), 0.13, ROPE)
                 for a, b in zip(stations, stations[1:]) for end in (a, b))
    return ropes + join(pile.move(z=z) for z in stations[1:-1])


def _stone_deck(length, colors, chance):
    deck = Carpet()
    rows = round(length / 2.2)
    for row in range(rows):
        joints = (-5, -2.5, 0, 2.5, 5) if row % 2 else (-5, -3.75, -1.25, 1.25, 3.75, 5)
        for left, right in zip(joints, joints[1:]):
            stone = plane.rectangle(((left + right) / 2, (row + 0.5) * length / rows), right - left - 0.16,
                                    length / rows - 0.2)
            deck.add(stone, 0, lighten(darken(colors.bridge, 0.06), chance.uniform(0, 0.14)))
    dark = darken(colors.bridge, 0.25)
    body = box(BRIDGE_WIDTH + 2, 1.6, length).move(0, -0.815, length / 2).without_underside().paint(dark)
    pier = block(BRIDGE_WIDTH + 3.4, -SEA_LEVEL, 2.6, dark, taper=0.94).move(0, SEA_LEVEL - 0.3, length / 2)
    return deck.mesh() + body + pier.grounded(0.4)


def _parapet(length, colors):
    newel = block(1.3, 1.5, 1.3, lighten(colors.bridge, 0.15), taper=0.85).grounded()
    newel += sphere(0.45, 6, 3).flat().move(y=1.8).paint(colors.accent)
    wall = block(0.9, 0.9, length, colors.bridge).move(z=length / 2).grounded()
    return wall + join(newel.move(z=length * share) for share in (0.34, 0.66))
