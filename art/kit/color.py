"""Colours are written "#rrggbb" or "#rrggbbaa" and held as sRGB tuples (r, g, b, a) from 0 to 1."""

import functools

from kit.vector import lerp

WHITE = (1.0, 1.0, 1.0, 1.0)


@functools.cache
def rgba(color):
    if isinstance(color, str):
        color = tuple(byte / 255 for byte in bytes.fromhex(color.lstrip("#")))
    return color if len(color) == 4 else (*color, 1.0)


def mix(a, b, amount):
    return lerp(rgba(a), rgba(b), amount)


def darken(color, amount=0.25):
    """Blue fades least, so that shade looks cool instead of muddy."""
    r, g, b, a = rgba(color)
    return (r * (1 - amount), g * (1 - amount), b * (1 - amount * 0.75), a)


def lighten(color, amount=0.25):
    return mix(color, (1.0, 0.98, 0.92, rgba(color)[3]), amount)


def with_alpha(color, alpha):
    return (*rgba(color)[:3], alpha)


@functools.cache
def to_linear(color):
    *channels, alpha = color
    return (*(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels), alpha)
