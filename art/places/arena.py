"""What makes a room an arena: a grandstand full of onlookers and the two sides' banners. Also its picture."""

import random

from kit import raster
from kit.color import darken
from kit.mesh import Mesh, join
from kit.shapes import dome, sphere
from places import masonry, plane
from places.parts import CREAM, DARK_WOOD, awning, block, post

SIDE_COLORS = {-1: "#3f8fe8", 1: "#e8483c"}  # the player stands on the left
STAND_HEADINGS = (-40, 0, 40)
BANNER_HEADINGS = (20, 62, 84, 106)
PICTURE_SIZE = 384
PICTURE_SPAN = 52


def _onlooker(chance):
    shirt = chance.choice(("#3f8fe8", "#e8483c", "#ffc93a", "#5cbf55", "#9a62e8"))
    head = sphere(0.5, 6, 4).move(y=1.3).paint(chance.choice(("#ffd0a6", "#e0a877", "#a8714a")))
    hair = dome(0.54, 6, 2).rotate(x=30).move(y=1.38).paint(chance.choice((DARK_WOOD, "#2c2438", "#e8b04c", shirt)))
    return dome((0.6, 1.1, 0.5), 6, 2).paint(shirt) + head + hair


def _grandstand(stone, cloth, chance):
    tiers = join(block(9.6, 1.5 + i, 1.4, darken(stone, 0.06 * i)).grounded().move(z=1.4 * i - 1) for i in range(3))
    crowd = join(_onlooker(chance).move(1.5 * seat + chance.uniform(-0.2, 0.2), 1.5 + i, 1.4 * i - 1)
                 for i in range(3) for seat in (-2.5, -1.5, -0.5, 0.5, 1.5, 2.5) if chance.random() < 0.85)
    roof = awning(10, 1.7, cloth, CREAM).move(0, 7.6, 3.2) + post(0.2, 7.6, DARK_WOOD).move(4.6, 0, 2.6).mirror()
    return tiers + crowd + roof


def furniture(ring, colors):
    """(mesh, spot, turn, radius) of everything that stands around the ring."""
    chance = random.Random(colors.paving)

    def outside(heading, distance):
        return ring.edge_toward(plane.heading_vector(heading), -distance)

    cloths = (SIDE_COLORS[-1], "#ffc93a", SIDE_COLORS[1])
    stands = [(_grandstand(colors.bridge, cloth, chance), outside(heading, 3.6), heading, 6)
              for heading, cloth in zip(STAND_HEADINGS, cloths)]
    banners = {side: masonry.banner(color, CREAM).scale(1.2) for side, color in SIDE_COLORS.items()}
    return stands + [(banner, outside(side * heading, 2.6), 0, 2.5)
                     for side, banner in banners.items() for heading in BANNER_HEADINGS]


def picture(model, colors):
    solid = Mesh(piece for piece in model.posed().pieces if not piece.material.blended)
    return raster.render(raster.view(solid, 180, 50), PICTURE_SIZE, (0, 0.5, PICTURE_SPAN), colors.sea[0])
