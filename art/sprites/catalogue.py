"""Decorators that turn a function drawing on a Picture into a sprite of the build."""

from kit.registry import declare

from .picture import Picture

ICON_SIZE = 128

# Left, top, right and bottom borders of the sprites that stretch in nine slices.
BORDERS = {}


def sprite(name, width, height, borders=None, **options):
    """Registers a drawing function; `options` are passed on to it. Stack the decorator for variants."""
    def register(draw):
        def make():
            picture = Picture(width, height)
            draw(picture, **options)
            return picture.svg()

        declare(f"sprites/{name}.svg", make)
        if borders:
            BORDERS[name] = [borders] * 4 if isinstance(borders, int) else list(borders)
        return draw
    return register


def icon(*names, **options):
    """Registers a drawing function as one icon, under each of the names."""
    def register(draw):
        for name in names:
            sprite(f"icons/{name}", ICON_SIZE, ICON_SIZE, **options)(draw)
        return draw
    return register
