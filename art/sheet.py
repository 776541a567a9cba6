#!/usr/bin/env python3
"""Draws a contact sheet of models, or of their clips' poses, and prints what each row shows."""

import argparse
import multiprocessing
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from kit import catalogue, raster  # noqa: E402

BACKGROUND = "#8fae86"
SAMPLE_TINT = "#4f9be8"


def model_cells(pattern, yaws, pitch):
    for name, model in catalogue.models(pattern):
        mesh = model.posed("idle" if "idle" in model.clips else None)
        for yaw in yaws:
            yield name, raster.view(mesh, yaw, pitch), None


def clip_cells(pattern, wanted, poses, yaw, pitch):
    for name, model in catalogue.models(pattern):
        frame = raster.framing(raster.view(model.posed(), yaw, pitch), margin=0.18)
        for clip in model.clips.values():
            if wanted == ["all"] or clip.name in wanted:
                for step in range(poses):
                    pose = model.posed(clip.name, clip.length * (step + 0.5) / poses)
                    yield f"{name}:{clip.name}", raster.view(pose, yaw, pitch), frame


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pattern", help="models whose path contains this; commas separate alternatives")
    parser.add_argument("file", type=Path, help="the PNG to write")
    parser.add_argument("--clips", nargs="+", help="a row of poses for each of these clips, or for 'all'")
    parser.add_argument("--yaw", type=float, nargs="+", default=[25], help="0 shows the front, 180 the game's view")
    parser.add_argument("--pitch", type=float, default=55)
    parser.add_argument("--size", type=int, default=240, help="pixels across one cell")
    parser.add_argument("--columns", type=int, default=6)
    options = parser.parse_args()

    size, columns = options.size, options.columns
    if options.clips:
        cells = list(clip_cells(options.pattern, options.clips, columns, options.yaw[0], options.pitch))
    else:
        cells = list(model_cells(options.pattern, options.yaw, options.pitch))
    if not cells:
        sys.exit(f"nothing matches {options.pattern}")
    with multiprocessing.Pool(3) as pool:
        jobs = [(mesh, size, frame, BACKGROUND, SAMPLE_TINT) for _, mesh, frame in cells]
        pictures = pool.starmap(raster.render, jobs)

    width, height = min(columns, len(cells)) * size, -(-len(cells) // columns) * size
    sheet = raster.Picture(width, height, bytearray(width * height * 4))
    for index, picture in enumerate(pictures):
        sheet.paste(picture, index % columns * size, index // columns * size)
    options.file.write_bytes(sheet.encode())
    for start in range(0, len(cells), columns):
        print(*dict.fromkeys(name for name, _, _ in cells[start : start + columns]))


if __name__ == "__main__":
    main()
