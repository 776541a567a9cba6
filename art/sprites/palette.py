"""The interface's colours. Shadows lean to a deep neighbouring hue, which keeps shading from turning grey."""

INK = "#261a45"
WHITE = "#ffffff"
CREAM = "#fff4dc"
SAND = "#f0d5a4"
GOLD = "#ffc928"
AMBER = "#f59b14"
ORANGE = "#ff8a24"
RED = "#f5424b"
PINK = "#ff7fb0"
PURPLE = "#a55cf5"
BLUE = "#2fa2ff"
ROYAL = "#4a5fd6"
NAVY = "#2e3378"
CYAN = "#5fe6ff"
ICE = "#bdf1ff"
GREEN = "#5fd435"
GREY = "#9aa1b8"
STEEL = "#d5e2f2"
SLATE = "#68739c"
WOOD = "#b86d35"
BRONZE = "#dd8a4e"
SKIN = "#ffcb9c"
YELLOW = "#ffee58"


def mix(first, second, share):
    channels = zip(_channels(first), _channels(second))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def light(colour, share=0.35):
    return mix(colour, "#fffff0", share)


def dark(colour, share=0.3):
    red, green, blue = _channels(colour)
    if green > max(red, blue) + 30:
        return mix(colour, "#04483c", share)
    return mix(colour, "#8a1c1c" if red > blue + 30 else "#16206b", share)


def _channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
