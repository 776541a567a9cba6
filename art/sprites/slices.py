"""The table of nine-slice borders."""

from kit.registry import asset

from . import theme, widgets  # Importing them fills BORDERS, and rebuilds the table when they change.
from .catalogue import BORDERS


@asset("sprites/slices.json")
def slices():
    return dict(sorted(BORDERS.items()))
