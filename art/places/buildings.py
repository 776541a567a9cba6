"""The town's buildings. Each fills a plot of 8 by 8 around the origin and opens toward -z, where its keeper stands."""

from kit.color import darken, lighten
from kit.mesh import GLASS, GLOW, join
from kit.shapes import box, cone, cylinder, disc, dome, extrude, lathe, sphere, star, torus
from places import emblems, masonry, nature
from places.parts import (CREAM, DARK_STONE, DARK_WOOD, GOLD, IRON, PALE_STONE, PALE_WOOD, RED, SOUL_FIRE, STONE, WOOD,
                          awning, barrel, beam, block, brazier, coin_heap, crate, flame, halo, lump, post, shaded)

WINDOW = "#ffe08a"
TEAL, PURPLE = "#2fb5c4", "#7d4fd6"


def _plot():
    return block(8.2, 0.3, 7.4, PALE_STONE, 0.12).move(z=0.3)


def _arch(width, height):
    half = width / 2
    return [(-half, 0), (half, 0), (half, height - half), (half * 0.65, height - half * 0.3), (0, height),
            (-half * 0.65, height - half * 0.3), (-half, height - half)]


def _doorway(width, height, frame, inside):
    surround = extrude(_arch(width + 0.7, height + 0.35), 0.8).paint(frame)
    return surround + extrude(_arch(width, height), 0.9).glow(inside)


def tiled_roof(width, depth, rise, color):
    """Its ridge runs along x and its eaves are at y = 0."""
    rows, columns = 3, round(width / 1.3)
    slope = (rise ** 2 + (depth / 2) ** 2) ** 0.5
    tiles = join(box(width / columns - 0.05, 0.25, slope / rows + 0.25)
                 .without(lambda _, normal: normal[1] < 0.5 and normal[2] > -0.5)
                 .paint(darken(color, 0.07 * ((row + column) % 2) + 0.05 * (rows - 1 - row))).rotate(x=9)
                 .move((column + 0.5) * width / columns - width / 2, 0, (row + 0.5) * slope / rows)
                 for row in range(rows) for column in range(columns))
    side = tiles.rotate(x=-90).aim((0, rise, depth / 2), (0, 0, -depth / 2))
    return side + side.rotate(y=180) + box(width + 0.2, 0.45, 0.6).move(y=rise + 0.1).paint(darken(color, 0.2))


def gabled_walls(width, height, depth, rise, color):
    outline = [(-depth / 2, 0), (depth / 2, 0), (depth / 2, height), (0, height + rise), (-depth / 2, height)]
    return extrude(outline, width).rotate(y=90).paint(color).grounded(0.25)


def _signboard(color, emblem):
    """Leans back, so that the camera above reads it."""
    plate = cylinder(1.45, 0.3, 12).paint(color) + torus(1.45, 0.18, 12).paint(GOLD)
    return (plate.rotate(x=90) + emblem.move(z=-0.25)).rotate(x=35)


def _anvil():
    outline = [(-0.8, 0), (0.8, 0), (0.35, 0.5), (0.9, 0.85), (0.9, 1.25), (-1.6, 1.25), (-0.8, 0.8), (-0.35, 0.5)]
    return nature.stump().scale(1, 0.8, 1) + extrude(outline, 0.9, 0.1).gradient(IRON, "#9aa3bd").move(y=0.85)


def _soul_jar():
    glass = lathe([(0.6, 0), (0.85, 0.4), (0.85, 1.4), (0.5, 1.8)], 8, (False, False)).paint("#c8f4ff55", GLASS)
    return emblems.soul().scale(0.6).move(y=0.8) + glass + post(0.55, 0.3, WOOD, 8).move(y=1.8)


def _crystal_ball():
    return masonry.pedestal("#b9a8e0", 1.5, 0.9) + sphere(0.75).move(y=2.15).glow(PURPLE).gradient("#d24fe8", "#ffe0ff")


def _egg(color, spots):
    shell = lathe([(0.45, 0), (0.9, 0.45), (1, 1), (0.85, 1.65), (0.5, 2.15), (0, 2.35)], 10, (False, False))
    dots = join(dome((0.24, 0.07, 0.24), 6, 1).aim((0, rise, 1), (0, y, reach)).rotate(y=i * 72 + y * 70)
                for i in range(5) for y, reach, rise in ((1.35, 0.88, 0.25), (1.92, 0.63, 0.7)))
    return shell.gradient(*shaded(color, 0.15)) + dots.paint(spots)


def _nest():
    eggs = _egg("#9fdcff", "#3f8fe0").scale(0.55).move(x=-0.4)
    eggs += _egg("#ffc0d0", "#f0567a").scale(0.45).move(0.5, 0, -0.2)
    return torus(1.05, 0.42, 8).jitter(0.1).flat().move(y=0.35).gradient("#b9853c", "#f2cf6b") + eggs.move(y=0.3)


def soul_keeper():
    hall = post(3.1, 3.9, "#e6eef2", 8).flat().grounded() + post(3.5, 0.45, GOLD, 8).flat().move(y=3.7)
    cupola = dome((3.2, 2.3, 3.2), 16, 4).move(y=4.1).gradient(*shaded(TEAL)) + post(0.9, 0.5, GOLD, 8).move(y=6.2)
    shrine = hall + cupola + emblems.soul().scale(1.5).rotate(x=20).move(y=7.9)
    shrine += _doorway(2.2, 3, GOLD, "#1f6f9c").move(z=-2.7)
    fire = masonry.pedestal(PALE_STONE, 1.5, 0.9) + brazier(GOLD, SOUL_FIRE).scale(0.7).move(y=1.5)
    wares = _soul_jar().move(-2.7, 0.3, -3) + coin_heap(1.1).move(2.5, 0.3, -3.1)
    return _plot() + shrine.move(0, 0.3, 0.8) + fire.move(3.3, 0, -1.4).mirror() + wares


def blacksmith():
    house = gabled_walls(6.8, 3.7, 5, 2, "#b8aca6") + tiled_roof(7.8, 6, 2.4, "#e0573c").move(y=3.6)
    timbers = block(0.5, 3.7, 0.5, DARK_WOOD).move(3.3, 0, -2.45).mirror()
    chimney = block(2.5, 7.2, 2.5, DARK_STONE, taper=0.62).grounded() + block(2, 0.5, 2, STONE).move(y=6.9)
    forge = chimney + flame(1.1).move(y=7.3) + _doorway(1.3, 1.7, STONE, "#ff8a1e").move(0, 0.3, -0.95)
    sign = _signboard("#3a4a78", emblems.sword().rotate(z=40).mirror()).move(-1.2, 5.7, -2.2)
    house += timbers + forge.move(2.3, 0, -2.2) + sign + _doorway(1.9, 2.7, DARK_WOOD, "#5a2a1c").move(-1.1, 0, -2.3)
    blades = join(emblems.sword().place((0.3 * i, 2.3, 0), (0, 0, 180 - 14 * i), 0.9) for i in (-1, 1))
    yard = _anvil().move(2.6, 0, -4.3) + (barrel() + blades).scale(0.8).move(-3.2, 0.3, -2.8)
    return _plot() + house.move(0, 0.3, 1.2) + yard + halo(3, "#ff8a1e", 0.3).move(2.3, 0.34, -2.4)


def magician():
    tower = post(2.8, 4.4, "#d9cff0", 10, 2.4).flat().grounded()
    hat = lathe([(3.9, 0), (2.4, 0.7), (2.15, 1.3), (1.4, 2.8), (0.7, 4.1), (0, 5.2)], 12)
    hat = hat.gradient(*shaded(PURPLE)).paint_faces(lambda centre, _: GOLD if 0.7 < centre[1] < 1.3 else None)
    twinkle = extrude(star(5, 0.55, 0.24), 0.15).glow("#ffe875")
    stars = join(twinkle.place((0, y, -reach), (28, 0, turn)).rotate(y=turn)
                 for y, reach, turn in ((2, 1.85, 32), (2.2, 1.75, -35), (3.2, 1.22, 0)))
    hat = (hat + stars + twinkle.scale(1.5).move(y=5.4)).warp(lambda p: (p[0] + 0.05 * max(p[1] - 1, 0) ** 2.2, *p[1:]))
    tower += hat.rotate(x=7).move(y=4.3) + _doorway(1.9, 2.8, PURPLE, "#ff9cf0").move(z=-2.35)
    books = join(block(1.4, 0.38, 1, color).place((0, 0.3 + 0.38 * i, 0), (0, i * 25, 0))
                 for i, color in enumerate((RED, TEAL, GOLD)))
    wares = _crystal_ball().move(2.9, 0.3, -2.6) + books.move(-2.9, 0, -2.7)
    return _plot() + tower.move(0, 0.3, 0.9) + wares + nature.crystals(PURPLE, "#f0c8ff", 0.6).move(-3.2, 0.3, -0.8)


def pet_shop():
    house = _egg("#ffe9b0", "#3fb0d9").scale(3.1, 3.2, 2.9)
    house += torus(2.8, 0.6, 10).jitter(0.15).flat().move(y=0.4).paint("#e3b455")
    house += _doorway(2, 2.7, WOOD, "#7a4a2b").move(z=-2.9) + awning(3.8, 1.4, "#ff9a3c", CREAM).move(0, 3.8, -2.7)
    sign = _signboard("#ff9a3c", emblems.paw("#ffffff")).scale(0.9).move(0, 5.5, -2.6)
    bone = (beam((-0.5, 0, 0), (0.5, 0, 0), 0.15, CREAM) + sphere(0.22, 5, 3).move(0.55, 0, 0.15).around(2).mirror())
    bowl = post(0.9, 0.45, RED, 8, 0.75) + bone.paint(CREAM).move(y=0.6)
    return _plot() + (house + sign).move(0, 0.3, 1) + _nest().move(2.9, 0.3, -2.7) + bowl.move(-2.9, 0.3, -2.7)


def _round_tent(first, second):
    def striped(mesh):
        return join(mesh.without(lambda c, _: not (c[2] > 0 and abs(c[0]) < c[2] * 0.2)).rotate(y=30 * i)
                    .paint(second if i % 2 else first) for i in range(12))

    canvas = lathe([(3.1, 0), (2.9, 2.7), (3.5, 2.5), (3.5, 3), (1.4, 4.3), (0, 5.8)], 12, (False, False)).flat()
    return striped(canvas).grounded(0.25) + _doorway(1.8, 2.2, second, "#6a3a4a").move(z=-2.65)


def healer():
    flasks = join((sphere(0.4, 6, 4).glow(color) + post(0.14, 0.65, CREAM, 5)).move(x, 1.9, 0)
                  for x, color in ((-0.4, "#ff5f6d"), (0.42, "#5fe08a")))
    tent = _round_tent("#ffffff", "#ff8fa0") + emblems.heart().scale(1.2).rotate(x=40).move(0, 5.4, -1.9)
    herbs = nature.bush("#2f8f47", "#8fdc55", "#ff6f91").scale(0.7).move(-3.2, 0.3, -2.6)
    return _plot() + tent.scale(0.95, 0.82, 0.95).move(0, 0.3, 0.4) + (crate(1.5) + flasks).move(3, 0.3, -2.6) + herbs


def helper_camp():
    canvas = extrude([(-3, 0), (3, 0), (0, 4.2)], 4.6).gradient("#3563b0", "#6fa8f0")
    flap = extrude([(-1.3, 0), (1.3, 0), (0, 3)], 4.7).glow("#1f2a52")
    poles = join(beam((x, 0, -2.4), (-x * 0.2, 5, -2.4), 0.16, PALE_WOOD) for x in (-3.1, 3.1))
    target = join(cylinder(radius, 0.2 + 0.03 * i, 10).paint(color)
                  for i, (radius, color) in enumerate(((1.1, CREAM), (0.75, RED), (0.35, GOLD)))).rotate(x=-60)
    logs = cylinder(0.22, 1.8, 5).move(y=-0.9).rotate(z=90).move(y=0.25).paint(DARK_WOOD).around(3)
    fire = logs + flame(1.1).move(y=0.3)
    fire += lump((0.35, 0.3, 0.35), DARK_STONE, STONE, 0, 5, 3).move(0, 0.1, 1.1).around(7)
    yard = fire.move(-2.7, 0.3, -2.4) + (target.move(y=1.7) + post(0.15, 1.5, WOOD).move(z=0.3)).move(3, 0.3, -2.4)
    flag = masonry.banner("#e0483e").scale(0.8).move(3.3, 0.3, 0.4)
    return _plot() + (canvas + flap + poles).scale(0.9).move(-0.3, 0.3, 1.1) + yard + flag


def _building_site(color, token, emblem):
    """Low walls in scaffolding, with a board that shows what is going to stand here."""
    wall = masonry.block_wall(STONE)
    walls = join(wall.move(x, 0.3, 2.9) for x in (-1.6, 1.6)) + wall.place((3, 0.3, 0.7), (0, 90, 0)).mirror()
    scaffold = join(post(0.2, 4.6, WOOD, 5).move(3.5, 0, z) for z in (-1.6, 3.4)).mirror()
    scaffold += join(beam((-3.9, 4.1, z), (3.9, 4.1, z), 0.2, PALE_WOOD) for z in (-1.6, 3.4))
    scaffold += beam((3.5, 4.3, -2), (3.5, 4.3, 3.8), 0.2, PALE_WOOD).mirror()
    cover = awning(4.6, 2.4, color, lighten(color, 0.5)).move(-1, 4.6, 3.6)
    planks = join(block(3, 0.25, 0.7, PALE_WOOD).place((0, 0.3 + 0.25 * i, 0), (0, 14 * i - 10, 0)) for i in range(3))
    stock = crate(1.6).move(-2.6, 0.3, -2.6) + planks.move(z=0.6) + token.move(2.6, 0.3, -2.7)
    soil = disc(3.3, 8).move(0, 0.32, 0.4).paint("#b08a62")
    return _plot() + soil + walls + scaffold + cover + stock + _signboard(color, emblem).move(0, 3.9, -2.1)


def soul_keeper_locked():
    return _building_site(TEAL, _soul_jar(), emblems.soul().scale(0.9, 0.9, 0.5))


def blacksmith_locked():
    return _building_site("#e0573c", _anvil().scale(0.85), emblems.sword().rotate(z=40).mirror())


def magician_locked():
    return _building_site(PURPLE, _crystal_ball(), extrude(star(5, 1.1, 0.5), 0.3, 0.1).paint(GOLD))


def pet_shop_locked():
    return _building_site("#ff9a3c", _nest(), emblems.paw("#ffffff"))


def cottage():
    """(roof, walls, fittings): the first two are white, for each level to colour."""
    window = box(1.1, 1.1, 0.2).paint(DARK_WOOD) + box(0.8, 0.8, 0.26).paint(WINDOW, GLOW)
    fittings = (extrude(_arch(1.2, 2.1), 0.3).paint(WOOD).move(-0.8, 0, -2.1) + window.move(0.9, 1.5, -2.1)
                + block(0.9, 2, 0.9, STONE).move(1, 3.7, 0.8) + cone(0.7, 0.4, 4).move(1, 5.7, 0.8).paint(DARK_STONE))
    return (tiled_roof(4.8, 5, 2, "#ffffff").move(y=2.8), gabled_walls(4, 2.9, 4.2, 1.7, "#ffffff"),
            fittings)
