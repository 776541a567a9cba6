"""What sets each land apart: its colours, its light, its floor and what stands around its rooms."""

import functools
from dataclasses import dataclass

from places import masonry as built
from places import nature
from places.parts import DEEP_GOLD, GOLD, SNOW, SOUL_FIRE, barrel, coin_heap, crate, skull


@dataclass(frozen=True)
class Palette:
    floor: str  # "lawn", "wild", "slabs" or "basalt"
    ground: tuple  # the floor drifts between these two
    rim: str  # the ground outside the walls
    trail: str
    paving: str
    accent: str  # inlays in the paving
    cliff: tuple  # strata, from the top down
    sea: tuple  # deep, shallow, foam
    bridge: str  # the colour of its planks or stones
    has_wooden_bridges: bool
    sky: str
    sun: str
    ambient: str
    town: tuple  # roofs, walls and the two colours of the pennants
    is_sea_glowing: bool = False
    creatures: str = "#8ee65a"  # what the tinted parts of its creatures take: moss, frost, embers


@dataclass(frozen=True)
class Props:
    walls: list  # each room takes one
    gatepost: object
    tall: list  # behind the walls, where they hide nothing
    low: list
    litter: list  # ankle-high, on the floor
    afloat: list
    block: object  # an obstacle inside a room


PALETTES = {
    "meadow": Palette("lawn", ("#7cc24e", "#97d058"), "#5aab48", "#e6c482", "#e3d5b4", "#e9a94c",
                      ("#a9744a", "#c28d59", "#8d6a55"), ("#2297d6", "#4fd0e6", "#e6fbff"), "#cf9858", True,
                      "#a9e0f7", "#fff3dc", "#bfcbe8", ("#e8b04c", "#fbeed2", "#f2594b", "#ffd75e")),
    "swamp": Palette("wild", ("#568c58", "#84ad5c"), "#42754c", "#a8905e", "#b8b294", "#a56fc4",
                     ("#54463f", "#6b5847", "#413f40"), ("#1e5e60", "#3f9a7c", "#b4e39a"), "#a98352", True,
                     "#6fa594", "#fff8e0", "#c4d0dc", ("#7f5aa8", "#dfe0bd", "#a56fc4", "#c4e86b"),
                     creatures="#9fc64a"),
    "desert": Palette("slabs", ("#e8c27c", "#f1d392"), "#e3b168", "#c98a52", "#e6c290", "#35b0b0",
                      ("#cf7f48", "#e6a462", "#b0623f"), ("#169fb8", "#55dcd0", "#f2fff4"), "#e3bd88", False,
                      "#fbe3b4", "#fff3d8", "#c6c6d9", ("#2fa8b0", "#f8e0b0", "#e8633c", "#fff1cf"),
                      creatures="#e0a458"),
    "snow": Palette("wild", ("#bdd3ee", "#d8e6f7"), "#e6effb", "#93c8ea", "#a9bbd6", "#5fa8e6",
                    ("#6fb2dc", "#9ad3ee", "#5784bd"), ("#22559e", "#3f9bd6", "#e2f6ff"), "#a9805c", True,
                    "#cde4fa", "#fff6ea", "#b9c6e8", ("#4a7fd0", "#f3e6d6", "#e0483e", "#ffffff"),
                    creatures="#f4fbff"),
    "volcano": Palette("basalt", ("#443a48", "#524450"), "#4a3c46", "#94786e", "#867884", "#f0983a",
                       ("#3d3039", "#573a3c", "#b4452a"), ("#e03c14", "#ff8a1e", "#ffe070"), "#7a6a72", False,
                       "#8a3a2c", "#fff0dc", "#cdb8c6", ("#9c3434", "#c9b4a6", "#ff8a2a", "#ffd75e"), True,
                       creatures="#ff7a2e"),
    "crypt": Palette("slabs", ("#4a5a6c", "#4f6f72"), "#41666c", "#6248b0", "#8c96ac", "#4fd6c2",
                     ("#45436a", "#5a5784", "#3f3468"), ("#2c2058", "#5c449e", "#a58be6"), "#949cb4", False,
                     "#382c66", "#f4f0ff", "#b9bce0", ("#5b4a9c", "#c9c6dc", "#4fd6c2", "#b48cf0"), True,
                     creatures="#5fe0c8"),
    "hoard": Palette("slabs", ("#6b4f5e", "#7a5a60"), "#5c4458", "#3560c8", "#b09690", "#ffd23e",
                     ("#5c4458", "#7a5a66", "#463458"), ("#182a5c", "#2668a8", "#8fe0f5"), "#a5868a", False,
                     "#2a2654", "#fff0d0", "#c9bcdc", ("#b83a4b", "#fbeed2", "#ffd23e", "#b83a4b")),
}


def _meadow():
    green, fresh, stone = ("#2f8f47", "#8fdc55"), ("#4a9e3c", "#c4e85c"), "#b9bac0"
    grass = nature.tuft("#58a842", "#a9e066")
    return Props(
        [built.fence(), built.rubble_wall(stone, "#9cc96a"), built.hedge("#2f8547", "#72c651")],
        built.lantern_post("#c9c4b8"),
        [nature.leafy_tree(*green), nature.leafy_tree(*green, "#f04a3e", 5), nature.leafy_tree(*fresh, seed=9),
         nature.pine("#26794d", "#5fbd5c"), nature.leafy_tree("#e06f9a", "#ffd0de", seed=3), nature.leafy_tree(*green)],
        [nature.bush(*green), nature.bush(*fresh, "#ff6f91"), nature.bush(*green, "#fff3c4"), nature.boulders(stone),
         nature.toadstools("#e8483c"), nature.stump(), built.haystack().scale(0.8)],
        [grass, grass, grass, nature.flowers("#ffffff"), nature.flowers("#ffe36b"), nature.flowers("#ff9cc0")],
        [nature.lily_pad(), nature.lily_pad("#ff8fb8"), nature.boulders("#9aa3b2")],
        nature.boulders(stone, "#8cc85c").scale(1.25).move(-0.3, 0, 0.2))


def _swamp():
    leaves, stone = ("#2a6650", "#79b055"), "#7f8c88"
    grass = nature.tuft("#456f45", "#a3c463", 1.1)
    return Props(
        [built.palisade("#7a6044"), built.rubble_wall(stone, "#6fa850")],
        built.totem(),
        [nature.willow(*leaves), nature.willow("#3a7048", "#a0c04e"), nature.dead_tree("#5e4a44", "#d8ff7a"),
         nature.toadstool("#a352cc", 2.7, "#f6d8ff"), nature.toadstool("#ee8a3a", 2.1)],
        [nature.reeds(), nature.reeds(), nature.bush(*leaves, "#d68cff"), nature.toadstools("#3cc0c9"), nature.stump(),
         nature.boulders(stone, "#6fa850")],
        [grass, grass, nature.pebbles(stone), nature.toadstool("#b56ad9", 0.35), nature.flowers("#d9c2ff")],
        [nature.lily_pad(), nature.lily_pad("#f5b8ff"), nature.reeds().scale(1.5)],
        nature.stump().scale(1.9) + nature.toadstools("#a352cc").move(-0.3, 2, 0))


def _desert():
    stone, rock = "#e2b47c", "#cf8552"
    return Props(
        [built.block_wall(stone), built.block_wall("#d99c66", "#43b8b4"), built.rubble_wall(rock)],
        built.fire_post(stone, metal="#2f9c9c"),
        [nature.palm(), nature.palm(), nature.cactus(), built.obelisk(stone, "#3fe0d6"), nature.crag(rock, "#f0c686"),
         built.column("#f0d4a4", "#35b0b0")],
        [built.urns("#cf6a3f", "#fbeed2"), nature.boulders(rock), nature.cactus().scale(0.55), nature.ribs(),
         built.broken_column("#f0d4a4"), nature.bush("#6f9440", "#c4cf62")],
        [nature.tuft("#b0924a", "#e0d07a"), nature.pebbles("#cf9a62"), nature.tuft("#6f9c48", "#b9d468", 0.7)],
        [nature.boulders(rock), nature.crag(rock, "#f0c686")],
        built.pedestal(stone, 1.3, 3.1) + built.urns("#35a8b0", GOLD).move(-0.3, 1.3, 0.2))


def _snow():
    ice, stone = ("#4aa3e6", "#dcf8ff"), "#8494b4"
    fir = nature.pine("#1f6660", "#3f9480", SNOW)
    return Props(
        [built.block_wall("#86c8ee", SNOW), built.fence("#a9764c", SNOW), built.rubble_wall(stone, SNOW)],
        built.lantern_post("#9fb2d2", "#ffcf70"),
        [fir, fir, nature.pine("#2a5f86", "#5a9cb8", SNOW), nature.crystals(*ice, 1.5), nature.crag(stone, SNOW)],
        [nature.boulders(stone, SNOW), nature.crystals(*ice, 0.65), nature.bush("#a9c4e6", SNOW, "#e8483c"),
         fir.scale(0.42), built.snowman().scale(0.85), nature.boulders(stone, SNOW, 4)],
        [nature.pebbles("#e6f0fb"), nature.tuft("#8cc4ee", "#ffffff", 0.7), nature.pebbles("#a3b4d0")],
        [nature.floe(), nature.floe(), nature.crag("#86c8ee", SNOW)],
        nature.crystals(*ice).scale(1.5, 0.95, 1.5))


def _volcano():
    rock, ember = "#5f4e5c", ("#d6321e", "#ffc247")
    return Props(
        [built.column_wall("#4f4352", "#8c7884"), built.block_wall("#655460")],
        built.fire_post("#6a5866"),
        [nature.crag(rock, "#9c7a72"), nature.dead_tree("#42343c", "#ffa52e"), nature.crystals(*ember, 1.4),
         nature.vent(rock).scale(1.5, 2.2, 1.5), nature.crystals("#2c2440", "#8a6fb0", 1.5)],
        [nature.boulders(rock), nature.vent(rock).scale(0.85), nature.crystals(*ember, 0.6), nature.ribs()],
        [nature.pebbles("#52444f"), nature.pebbles("#8c7880"), nature.tuft(*ember, 0.55)],
        [nature.boulders("#42343c"), nature.crag("#4a3640", "#74565a")],
        nature.vent(rock).scale(1.25))


def _crypt():
    stone = "#a8aec4"
    return Props(
        [built.railing("#8a90ac"), built.block_wall("#787e9c", "#6fa894")],
        built.fire_post("#787ba0", SOUL_FIRE),
        [nature.dead_tree("#4a3f5c", "#8cffe0"), built.column(stone, "#5b4a9c"), built.banner("#8a3470", "#4fd6c2"),
         nature.pine("#22384f", "#3f7078").scale(0.7, 1.1, 0.7), nature.crystals("#6a3fc4", "#e0b8ff", 1.3)],
        [built.headstone(stone), built.headstone("#a3a5c0").scale(0.85), built.tomb(stone).scale(0.8), built.candles(),
         built.broken_column(stone), skull(1.2)],
        [nature.tuft("#35586a", "#62a39c", 0.8), nature.pebbles("#7f82a6"), nature.tuft("#35586a", "#62a39c")],
        [nature.cloud("#4a368c", "#9379d9"), nature.cloud("#402e7c", "#7a62c4"), nature.crag("#4f4a7c", "#7d80a4")],
        built.tomb(stone).scale(1.4, 1.1, 1.1))


def _hoard():
    stone = "#b3969a"
    gold = coin_heap(2)
    return Props(
        [built.block_wall("#94747e", GOLD)],
        built.fire_post(stone, metal=DEEP_GOLD),
        [built.column("#dcc4b4", GOLD), built.banner("#c43a4b"), nature.crystals("#1f9c6a", "#b0ffd0", 1.4),
         nature.crystals("#c42a6a", "#ffb8d8", 1.3), coin_heap(2.6, 3).scale(1, 1.8, 1)],
        [gold, gold, built.urns(DEEP_GOLD, "#c43a4b"), barrel(), crate(), nature.crystals("#2a7fe0", "#c4ecff", 0.6)],
        [nature.pebbles("#94747e"), nature.tuft("#2a7fe0", "#c4ecff", 0.6)],
        [nature.crystals("#2a7fe0", "#c4ecff", 1.3), nature.crag("#5c4458", "#94747e")],
        gold)


@dataclass(frozen=True)
class Land:
    name: str
    colors: Palette
    props: Props


@functools.cache
def land_named(name):
    props = {"meadow": _meadow, "swamp": _swamp, "desert": _desert, "snow": _snow, "volcano": _volcano,
             "crypt": _crypt, "hoard": _hoard}[name]
    return Land(name, PALETTES[name], props())


# The bonus dungeon's hoard has no town and no island on the island map.
TRAVELLED_LANDS = [name for name in PALETTES if name != "hoard"]
