"""Declares characters and their gear as assets: a model, and a portrait rendered from it."""

from typing import NamedTuple

from kit import raster
from kit.mesh import Mesh
from kit.registry import declare

PORTRAIT_SIZE = 256
OUTLINE = "#2b2140"
DEFAULT_TINT = "#3f8fe8"


class Portrait(NamedTuple):
    """Drawn only when it is written, which spares tables and contact sheets the work."""

    viewed: Mesh
    tint: str = DEFAULT_TINT

    def encode(self):
        frame = raster.framing(self.viewed, margin=0.03)
        return raster.render(self.viewed, PORTRAIT_SIZE, frame, tint=self.tint, outline=OUTLINE).encode()


def character(name, tint=DEFAULT_TINT):
    """Decorates a function that returns a Figure. `tint` colours the portrait where the game would tint the model."""

    def decorate(design):
        declare_figure(f"creatures/{name}", name, design, tint)
        return design

    return decorate


def declare_figure(model_name, portrait_name, design, tint=DEFAULT_TINT):
    def make():
        figure = design()
        return figure.model(), Portrait(raster.view(figure.portrait_mesh(), yaw=22, pitch=16), tint)

    declare([f"models/{model_name}.glb", f"sprites/portraits/{portrait_name}.png"], make)
