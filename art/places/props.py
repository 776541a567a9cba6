"""The things that game code shows, moves and hides. art/PLACES.md gives their sizes and pivots."""

import math

from kit import vector
from kit.color import darken, lighten, mix, with_alpha
from kit.mesh import GLOW, HAZE, join
from kit.model import Clip, Model
from kit.registry import declare
from kit.shapes import box, cone, cylinder, disc, extrude, lathe, polygon, sheet, sphere, star, torus, tube
from places import emblems, masonry, nature
from places.parts import (CREAM, DARK_STONE, DARK_WOOD, DEEP_GOLD, FIRE, GOLD, IRON, PALE_STONE, PALE_WOOD, RED, STEEL,
                          STONE, WOOD, awning, barrel, beam, block, capped, coin_heap, crystal, flame, halo, lantern,
                          lump, post, shaded, shadow)

PORTAL_LIGHT = ("#2a6ff0", "#9ff6ff")
WHEEL_RADIUS = 5
WHEEL_HUB = (0, 7, -0.8)


def prop(make):
    """Declares models/props/<the function's name>.glb; the function gives a Mesh or a Model."""

    def model():
        made = make()
        return made if isinstance(made, Model) else Model(made)

    declare(f"models/props/{make.__name__}.glb", model)
    return make


def _turning(model, node, axis, seconds):
    keys = [(seconds * i / 8, vector.euler(**{axis: 45 * i})) for i in range(9)]
    model.add_clip(Clip("idle", seconds, loop=True, tracks={(node, "rotation"): keys}))
    return model


def _hovering(token, light, height=2.0):
    """A pickup that bobs and sways above its own light, leaning back to face the camera."""
    model = Model(halo(2.2, light, 0.55).move(y=0.06) + torus(1.5, 0.07, 16, 3).move(y=0.1).glow(lighten(light, 0.5)))
    node = model.add(token, (0, height, 0), (25, 0, 0), name="token")
    phases = [(i / 6, math.tau * i / 12) for i in range(13)]
    model.add_clip(Clip("idle", 2, loop=True, tracks={
        (node, "translation"): [(time, (0, height + 0.25 * math.sin(2 * a), 0)) for time, a in phases],
        (node, "rotation"): [(time, vector.euler(25, 30 * math.sin(a), 0)) for time, a in phases]}))
    return model


# Doors and exits


def _barricade(wood, emblem):
    def stake(height):
        shaft = lathe([(0.58, 0), (0.58, height - 0.8)], 6, (False, False)).flat().paint(wood)
        return shaft + cone(0.58, 0.9, 6, False).flat().move(y=height - 0.8).paint(STEEL)

    stakes = join(stake(4.8 - 0.05 * i * i).move(x=i * 1.15) for i in range(-4, 5))
    bands = join(box(10.6, 0.4, 1.2).move(y=y) for y in (0.8, 2.6)).paint(DARK_STONE)
    return (stakes + bands).grounded(0.2) + (emblem + emblem.rotate(y=180)).move(y=1.9)


def _padlock():
    shackle = torus(0.5, 0.16, 8).rotate(x=90).move(y=0.6).paint(STEEL)
    keyhole = sphere((0.17, 0.3, 0.1), 5, 3).move(z=-0.28).paint(IRON)
    return box(1.6, 1.3, 0.55, 0.18).gradient(DEEP_GOLD, GOLD) + shackle + keyhole


@prop
def door():
    swords = emblems.sword().rotate(z=40).move(z=-0.25).mirror()
    shield = extrude([(0, -1.3), (1.1, -0.4), (1.15, 1.1), (-1.15, 1.1), (-1.1, -0.4)], 0.35, 0.12).paint(RED)
    return _barricade(PALE_WOOD, (shield + swords).scale(1.2).move(z=-0.8))


@prop
def town_gate():
    return _barricade(PALE_WOOD, _padlock().scale(1.3).move(z=-0.9))


def _rune_ring(radius, color, count=8):
    marks = polygon((0, 0, 0.45), (0.3, 0, 0), (0, 0, -0.45), (-0.3, 0, 0)).move(z=radius - 0.7).around(count)
    return (marks + lathe([(radius + 0.12, 0), (radius - 0.06, 0)], 24, (False, False))).glow(color)


@prop
def teleport_pad():
    return disc(5, 12).move(y=0.01).paint(DARK_STONE) + disc(4.6, 12).move(y=0.02).paint(STONE) + _rune_ring(
        4, PORTAL_LIGHT[1]).move(y=0.04)


@prop
def teleport_gate():
    def stone(index):
        wedge = box(1.9, 1.3, 1.5, 0.15, (1.3, 1)).paint(PALE_STONE if index % 2 else STONE)
        rune = box(0.45, 0.45, 1.6).rotate(z=45).glow(PORTAL_LIGHT[1])
        return (wedge + rune if index % 2 else wedge).move(y=3.7).rotate(z=index * 32).move(y=4)

    feet = block(2.4, 1.7, 2.4, DARK_STONE, 0.2, 0.8).move(x=3).mirror()
    crown = crystal(0.6, 1.5, *PORTAL_LIGHT).material(GLOW).move(y=8.2)
    return (join(map(stone, range(-4, 5))) + feet).grounded() + crown


@prop
def teleport_center():
    def arm(share):
        angle, reach = share * 3.6, 0.2 + share * 2.9
        width = 0.42 * math.sin(math.pi * share) + 0.02
        return [(r * math.cos(angle), r * math.sin(angle), 0) for r in (reach - width, reach + width)]

    steps = [arm(i / 8) for i in range(9)]
    spiral = join(polygon(a[0], b[0], b[1], a[1]) for a, b in zip(steps, steps[1:])).two_sided()
    spirals = join(spiral.place((0, 0, -0.25), (0, 0, 120 * i)) for i in range(3)).glow(PORTAL_LIGHT[1])
    pool = lathe([(0, -0.1), (3.25, 0), (0, 0.1)], 16).rotate(x=90).glow(PORTAL_LIGHT[0])
    pool = pool.recolor(lambda p, _: mix("#ffffff", PORTAL_LIGHT[0], min(1, math.hypot(p[0], p[1]))))
    model = Model()
    return _turning(model, model.add(pool + spirals, name="swirl"), "z", 2.5)


@prop
def portal():
    light = cylinder(3, 5, 16, 3.4, (False, False)).two_sided().material(HAZE)
    light = light.gradient(with_alpha(PORTAL_LIGHT[1], 0.4), with_alpha(PORTAL_LIGHT[1], 0))
    stones = (masonry.pedestal(STONE, 1.6, 1) + crystal(0.5, 1.9, *PORTAL_LIGHT).material(GLOW).move(y=1.7)).move(z=5)
    model = Model(teleport_pad() + disc(3, 16).move(y=0.05).glow(PORTAL_LIGHT[0]) + stones.around(4, 45) + light)
    runes = sheet(star(6, 2.8, 1.3)).rotate(x=-90).move(y=0.08).glow(PORTAL_LIGHT[1])
    return _turning(model, model.add(runes, name="runes"), "y", 6)


@prop
def cave():
    rock = "#8a7f96"
    mound = lump((3.8, 3.2, 2.6), *shaded(rock), 2, 8).move(0, 0.3, 1.9)
    arch = join(lump((1.05, 1.05, 1.2), *shaded(STONE), i, 6, 3).move(y=2.5).rotate(z=i * 36).move(0, 0.9, -1.3)
                for i in range(-3, 4))
    mouth = sphere((2, 2.6, 0.9), 8, 4).move(0, 0.6, -1.1).glow("#000000").gradient("#e69a2e", "#1c0f2c")
    loot = coin_heap(0.9).move(2.3, 0, -2.8) + nature.crystals("#c42a6a", "#ffb8d8", 0.5).move(-3, 0, -2)
    # The entrance leans back, so that the camera above looks into it.
    entrance = (arch + mouth).move(z=1.2).rotate(x=32).move(z=-1.9)
    return capped(mound, "#7cbf58", 0.8) + entrance + loot + halo(3.2, GOLD, 0.4).move(0, 0.05, -2.4)


# Rewards


def _chest_body():
    planks = block(3.8, 1.9, 2.6, WOOD, taper=1.08).grounded()
    straps = block(0.5, 1.95, 2.75, GOLD, taper=(1, 1.08)).move(x=1.3).mirror().grounded(0.2)
    lip = box(4.3, 0.3, 3).move(y=1.85).paint(DEEP_GOLD)
    return planks + straps + lip + coin_heap(1.3).scale(1.4, 0.9, 0.95).move(y=2)


def _chest_lid():
    """Hinged along x at the origin."""

    def vault(radius, width):
        arc = [(radius * math.cos(math.pi * i / 5), 0.85 * radius * math.sin(math.pi * i / 5)) for i in range(6)]
        return extrude(arc, width).rotate(y=90)

    lid = vault(1.42, 4.1).gradient(WOOD, PALE_WOOD) + vault(1.54, 0.5).move(1.3, 0.01, 0).mirror().paint(GOLD)
    clasp = box(0.9, 1.1, 0.3, 0.1).move(z=-1.55).paint(GOLD) + sphere(0.26, 5, 3).move(z=-1.72).glow("#ff4f6a")
    return (lid + clasp).move(z=-1.4)


@prop
def chest():
    model = Model(_chest_body())
    lid = model.add(_chest_lid(), (0, 2, 1.4), name="lid")
    swing = [(time, vector.euler(x=angle)) for time, angle in ((0, 0), (0.1, 8), (0.16, 0), (0.35, 120), (0.5, 105))]
    rattle = [(time, vector.euler(x=angle))
              for time, angle in ((0, 0), (1, 0), (1.1, 14), (1.2, 0), (1.3, 8), (1.4, 0))]
    model.add_clip(Clip("idle", 1.6, loop=True, tracks={(lid, "rotation"): rattle}))
    model.add_clip(Clip("open", 0.5, tracks={(lid, "rotation"): swing}))
    return model


@prop
def cage():
    spots = [(x, 2.2) for x in (-1.1, 0, 1.1)] + [(x, z) for x in (-2.2, 2.2) for z in (-1.1, 0, 1.1)]
    bars = join(post(0.09, 5, IRON, 4).move(x, 0, z) for x, z in spots)
    corners = (block(0.5, 5.3, 0.5, WOOD).grounded() + cone(0.4, 0.5, 4).move(y=5.3).paint(STEEL)).move(2.2, 0, 2.2)
    frame = box(4.4, 0.35, 0.35).move(0, 4.9, 2.2).paint(DARK_WOOD)
    roof = join(box(0.14, 0.14, 4.4).move(x, 5, 0) for x in (-1.1, 0, 1.1)).paint(IRON)
    return bars + (corners + frame).around(4) + roof + block(4.8, 0.06, 4.8, "#d9b45e")


@prop
def cage_door():
    bars = join(post(0.09, 4.3, IRON, 4).move(x=-x) for x in (0.1, 1.3, 2.6, 3.8))
    rails = join(box(3.9, 0.22, 0.22).move(-1.95, y, 0) for y in (0.3, 4.3)).paint(IRON)
    return bars + rails + _padlock().scale(0.55).move(-3.5, 1.9, -0.2)


@prop
def grave():
    stone = masonry.headstone(PALE_STONE) + lump((1.3, 0.5, 1.5), "#6b4a38", "#9a7048").move(z=-1.4)
    return stone + emblems.soul().scale(0.8).move(0, 3.7, 0.2) + halo(3, emblems.SOUL_BLUE[0], 0.4).move(0, 0.05, -0.5)


@prop
def heal():
    return _hovering(emblems.heart().scale(1.25), "#6dff8a")


@prop
def coin():
    face = [(0, -0.1), (0.5, -0.1), (0.58, -0.17), (0.75, -0.12)]
    body = lathe(face + [(radius, -y) for radius, y in reversed(face)], 8).flat()
    # Painted light keeps a coin bright whichever way it turns.
    body = body.material(GLOW).paint_faces(lambda centre, normal: mix(
        "#f5a91f" if math.hypot(centre[0], centre[2]) < 0.45 else "#ffdf4a", "#c9780f", 0.8 - 0.8 * abs(normal[1])))
    return body.rotate(x=90) + extrude(star(4, 0.4, 0.17), 0.3).glow("#fff3a8")


@prop
def gem():
    return lathe([(0, -0.8), (0.8, 0.2), (0.5, 0.6)], 6).flat().gradient("#b0249c", "#ffa8ec")


@prop
def soul():
    return emblems.soul().scale(0.7)


@prop
def key():
    bow = torus(0.48, 0.18, 8).rotate(x=90).move(y=0.75) + box(0.28, 1.6, 0.28).move(y=-0.45)
    teeth = box(0.55, 0.24, 0.24).move(0.35, -1.1, 0) + box(0.42, 0.24, 0.24).move(0.3, -0.68, 0)
    token = (bow + teeth).gradient(DEEP_GOLD, "#ffe875") + sphere(0.3, 5, 3).move(y=0.75).glow("#ff4f6a")
    return _hovering(token.rotate(z=-30).scale(1.2), GOLD)


def _medal(color, emblem):
    plate = cylinder(1.4, 0.3, 12).paint(color) + torus(1.4, 0.2, 12).paint(GOLD)
    return _hovering(plate.rotate(x=90) + emblem.move(z=-0.3), color, 2.2)


@prop
def boost_unlimited_soul_pack():
    return _medal("#8a4fe0", emblems.pouch("#e8b46a").scale(1, 1, 0.5) + emblems.soul().scale(0.45).move(0, -0.2, -0.4))


@prop
def boost_attack_up():
    return _medal("#f0483e", emblems.sword().rotate(z=-35))


@prop
def boost_speed_up():
    return _medal("#2fb85c", emblems.bolt())


@prop
def boost_soul_earning_up():
    return _medal("#2a62d6", emblems.soul().scale(0.9, 0.9, 0.6))


# Town and guidance


def _pad(color, trim):
    corner = polygon((1.5, 0, 2.5), (2.5, 0, 2.5), (2.5, 0, 2.15), (1.5, 0, 2.15))
    brackets = (corner + corner.flip_x().rotate(y=90)).around(4).move(y=0.14).glow(trim)
    return block(5.6, 0.24, 5.6, color, 0.11).move(y=-0.12) + brackets


@prop
def unlock_pad():
    return _pad("#3fae5c", "#ffffff")


@prop
def unlock_pad_locked():
    return _pad("#747a90", "#b9bfd0")


_ARROW = [(0, 0), (1.5, 1.7), (0.65, 1.7), (0.65, 3.3), (-0.65, 3.3), (-0.65, 1.7), (-1.5, 1.7)]


@prop
def world_arrow():
    arrow = extrude(_ARROW, 0.8, 0.22).glow(GOLD).paint_faces(
        lambda _, normal: "#ffe14a" if abs(normal[2]) > 0.9 else "#e07f14")
    model = Model()
    model.add(arrow, morphs={"lift": arrow.warp(lambda p: (p[0] * 0.88, p[1] * 1.12 + 1.6, p[2]))})
    return model


@prop
def ground_arrow():
    chevron = [(0, 1.2), (-1.7, -0.3), (-1.7, -1.3), (0, 0.1), (1.7, -1.3), (1.7, -0.3)]
    return extrude(chevron, 0.2, 0.08).glow(GOLD).gradient("#ffa51f", "#fff38a")


@prop
def vendor_cart():
    wheel = torus(0.9, 0.18, 10).paint(DARK_WOOD) + box(1.8, 0.14, 0.16).paint(PALE_WOOD).around(3, 15)
    wheels = wheel.rotate(x=90).move(1.2, 1.05, -1.4).mirror()
    poles = join(post(0.11, 3.4, DARK_WOOD, 4).move(2, 1.5, z) for z in (0.3, 1.1)).mirror()
    flasks = join((sphere(0.42, 6, 4).glow(color) + post(0.15, 0.7, CREAM, 5)).move(x, 2.6, -0.8)
                  for x, color in ((-1.2, "#ff5f6d"), (0, "#5fe08a"), (1.2, "#5fb8ff")))
    body = block(4.3, 1.3, 2.4, WOOD, 0.12).move(y=0.9).grounded() + barrel().scale(0.7).move(3, 0, -0.3)
    roof = awning(4.9, 1.8, "#8a4fe0", GOLD).move(0, 5.5, 1.9)
    return body + wheels + poles + flasks + roof + lantern().move(-2.4, 3.2, -1) + shadow(3.6)


@prop
def wheel_stand():
    x, y, z = WHEEL_HUB
    legs = beam((3.4, 0, 0.4), (0.3, y, 0.2), 0.55, DARK_WOOD, 6).mirror()
    dais = block(11, 0.5, 5, "#b83a4b", 0.15) + block(9, 0.9, 3.2, DEEP_GOLD, 0.15)
    pointer = extrude([(0, -0.9), (0.7, 0.6), (-0.7, 0.6)], 0.5, 0.12).move(x, y + WHEEL_RADIUS + 0.3, z - 0.7)
    bracket = beam((0, y, 0.2), (0, y + WHEEL_RADIUS + 0.9, 0), 0.3, DARK_WOOD)
    gold = (coin_heap(2.2).move(6.2, 0, -1) + coin_heap(1.3, 4).move(4.2, 0, -3.2)).mirror()
    return legs + dais + pointer.paint(RED) + bracket + gold


@prop
def wheel():
    """Slice i lies i x 60 degrees clockwise from the top, as the camera sees it."""
    colors = ("#f2594b", "#ffc247", "#4fc76a", "#3fa9f0", "#9a62e8", "#ff8fc0")
    arc = [(WHEEL_RADIUS * math.sin(a), WHEEL_RADIUS * math.cos(a), -0.2)
           for a in map(math.radians, range(-30, 31, 15))]
    slices = join(polygon((0, 0, -0.2), *arc).glow(color).gradient(lighten(color, 0.45), darken(color, 0.05))
                  .rotate(z=-60 * i) for i, color in enumerate(colors))
    spokes = join(box(0.14, WHEEL_RADIUS, 0.2).move(0, WHEEL_RADIUS / 2, -0.25).rotate(z=30 + 60 * i) for i in range(6))
    bulbs = sphere(0.22, 5, 3).move(0, -0.4, WHEEL_RADIUS).glow("#fffbe0").around(12)
    frame = (torus(WHEEL_RADIUS, 0.42, 24, 6) + sphere((0.8, 0.6, 0.8))).paint(GOLD) + bulbs
    return slices + spokes.paint(CREAM) + (frame + disc(WHEEL_RADIUS, 24).paint(DARK_WOOD)).rotate(x=90)


# Projectiles fly along +z and are centred on the origin.


@prop
def arrow():
    feather = polygon((0, -1.5, 0), (0.34, -1.6, 0), (0.34, -1.05, 0), (0, -0.7, 0)).two_sided().paint(RED).around(3)
    head = lathe([(0, 0.8), (0.28, 0.95), (0, 1.6)], 4).flat().paint(STEEL)
    return (post(0.08, 2.5, PALE_WOOD, 4).move(y=-1.5) + feather + head).rotate(x=90)


@prop
def rock():
    return sphere(1.2, 6, 4).jitter(0.2).flat().gradient(*shaded("#9a8f8a"))


@prop
def bomb():
    fuse = tube([(0, 0.9, 0), (0.05, 1.35, 0), (0.35, 1.55, 0)], 0.07, 4).paint(CREAM)
    shell = sphere(0.85).gradient("#22243a", "#565c7c") + post(0.28, 0.3, DEEP_GOLD).move(y=0.75)
    return shell + fuse + flame(0.4).move(0.38, 1.5, 0)


@prop
def ice_shard():
    shard = lathe([(0, -1.3), (0.45, -0.5), (0, 1.6)], 5).flat().gradient("#3f9ce8", "#f0fdff")
    return (shard + shard.place((0, -0.7, 0.3), (-18, 0, 0), 0.5).around(3)).rotate(x=90)


@prop
def spike():
    """Stands on the ground."""
    return nature.crag("#a08a7a", "#d9c8b0").scale(0.5, 0.7, 0.5)


@prop
def blade():
    """Lies flat, to be spun about y."""
    tooth = extrude([(-0.5, 0.3), (0.55, 0.3), (0.75, 1.1), (0.1, 1.8), (0.15, 1)], 0.2, 0.07).rotate(x=90)
    return tooth.paint(STEEL).around(4) + sphere((0.6, 0.25, 0.6), 8, 3).paint(GOLD)


@prop
def meteor():
    crust = sphere(1.6, 7, 5).jitter(0.28, 3).flat().gradient("#3a2a34", "#74504a")
    tail = cone(1.5, 5, 7, False).material(HAZE).gradient(with_alpha(FIRE[1], 0.9), with_alpha(FIRE[0], 0))
    return crust + sphere(1.5, 8, 5).glow("#ff9a2a") + tail.rotate(x=-90)
