#!/usr/bin/env python3
"""Draws built sprites side by side with the game's own image loader, so that the sheet shows what a player sees."""

import argparse
import ctypes
import ctypes.util
import sys
from pathlib import Path

BACKGROUND = 0xFF5C8A78
MARGIN = 8


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("width", ctypes.c_int),
                ("height", ctypes.c_int)]


def open_library():
    library = ctypes.CDLL(ctypes.util.find_library("SDL2_image-2.0"))
    library.IMG_Load.restype = library.SDL_CreateRGBSurface.restype = ctypes.POINTER(Surface)
    return library


def rectangle(*values):
    return (ctypes.c_int * 4)(*values)


def draw_sheet(paths, output, width):
    library = open_library()
    placed, x, y, bottom = [], MARGIN, MARGIN, 0
    for path in paths:
        image = library.IMG_Load(bytes(path))
        if not image:
            sys.exit(f"{path} cannot be loaded")
        if x > MARGIN and x + image.contents.width > width:
            x, y = MARGIN, bottom
        placed.append((image, x, y))
        x, bottom = x + image.contents.width + MARGIN, max(bottom, y + image.contents.height + MARGIN)
    sheet = library.SDL_CreateRGBSurface(0, width, bottom, 32, 0, 0, 0, 0)
    library.SDL_FillRect(sheet, None, BACKGROUND)
    for image, x, y in placed:
        library.SDL_UpperBlit(image, None, sheet, rectangle(x, y, 0, 0))
    if library.IMG_SavePNG(sheet, bytes(output)) != 0:
        sys.exit(f"{output} cannot be written")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the PNG file to write")
    parser.add_argument("sprites", type=Path, nargs="+", help="built .svg or .png files")
    parser.add_argument("--width", type=int, default=1920)
    arguments = parser.parse_args()
    draw_sheet(arguments.sprites, arguments.output, arguments.width)


if __name__ == "__main__":
    main()
