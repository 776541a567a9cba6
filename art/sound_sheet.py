#!/usr/bin/env python3
"""Draws a sheet of each built loop, to be looked at in place of listening, and prints its figures.

From the top: the waveform, scaled to its peak; the spectrogram (0 to 8 kHz, low at the bottom; 60 dB from the peak
down to black); the loudness of each tenth of a second
against the loop's target (the green line) and the quietest of the common effects (the red one), 0 to -60 dB; and the last and
first 15 ms magnified either side of the join (the white line), which a seamless loop crosses without a step.
"""

import argparse
import cmath
import math
import multiprocessing
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from kit import png  # noqa: E402
from sounds import measures  # noqa: E402
from sounds.catalogue import MUSIC  # noqa: E402
from sounds.synth import RATE  # noqa: E402

WIDTH = 1200
WAVE, SPECTRUM, LEVELS, SEAM, GAP = 160, 256, 160, 200, 6
BACKGROUND, INK, GRID = (22, 18, 40), (120, 220, 255), (60, 56, 90)
TARGET, EFFECT, JOIN = (90, 220, 110), (240, 80, 80), (255, 255, 255)
FRAME = 1024
TOP_HERTZ = 8000
FLOOR_DB = -60
SEAM_SECONDS = 0.015
# The sounds that the music must sit well under, each of them.
EFFECTS = ("sword_hit", "enemy_hit", "coin", "soul_collect")


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(bytes((*BACKGROUND, 255)) * (width * height))

    def dot(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            at = (y * self.width + x) * 4
            self.pixels[at : at + 3] = bytes(color)

    def column(self, x, top, bottom, color):
        for y in range(max(0, min(top, bottom)), min(self.height, max(top, bottom) + 1)):
            self.dot(x, y, color)

    def row(self, y, color, step=1):
        for x in range(0, self.width, step):
            self.dot(x, y, color)


def draw_wave(canvas, samples, top):
    middle, half = top + WAVE // 2, (WAVE // 2 - 4) / max(map(abs, samples))
    canvas.row(middle, GRID, 4)
    per = len(samples) / WIDTH
    for x in range(WIDTH):
        piece = samples[int(x * per) : max(int(x * per) + 1, int((x + 1) * per))]
        canvas.column(x, middle - round(max(piece) * half), middle - round(min(piece) * half), INK)


def draw_spectrum(canvas, samples, top):
    bins = round(FRAME * TOP_HERTZ / RATE)
    hann = [0.5 - 0.5 * math.cos(math.tau * i / FRAME) for i in range(FRAME)]
    loudest = max(map(abs, samples))
    for x in range(WIDTH):
        start = int(x * (len(samples) - FRAME) / WIDTH)
        spectrum = _fft([sample * weight for sample, weight in zip(samples[start : start + FRAME], hann)])
        for y in range(SPECTRUM):
            power = abs(spectrum[1 + (SPECTRUM - 1 - y) * (bins - 1) // SPECTRUM]) / (FRAME / 4) / loudest
            shade = min(1.0, max(0.0, (measures.decibels(power) - FLOOR_DB) / -FLOOR_DB))
            canvas.dot(x, top + y, _heat(shade))


def draw_levels(canvas, signal, top, effect_loudness):
    def height(db):
        return top + round(min(1.0, max(0.0, db / FLOOR_DB)) * (LEVELS - 1))

    for db in range(0, FLOOR_DB - 1, -10):
        canvas.row(height(db), GRID, 4)
    canvas.row(height(MUSIC), TARGET, 2)
    canvas.row(height(effect_loudness), EFFECT, 2)
    windows = measures.levels(signal, hop=measures.WINDOW // 4)
    for x in range(WIDTH):
        canvas.column(x, top + LEVELS - 1, height(measures.decibels(windows[x * len(windows) // WIDTH])), INK)


def draw_seam(canvas, samples, top):
    count = round(SEAM_SECONDS * RATE)
    around = samples[-count:] + samples[:count]
    middle, half = top + SEAM // 2, SEAM // 2 - 4
    scale = half / max(0.05, max(map(abs, around)))
    canvas.row(middle, GRID, 4)
    canvas.column(WIDTH // 2, top, top + SEAM - 1, JOIN)
    last = None
    for i, sample in enumerate(around):
        point = (round((i + 0.5) * WIDTH / len(around)), middle - round(sample * scale))
        if last:
            for x in range(last[0], point[0] + 1):
                canvas.column(x, last[1], point[1], INK)
        last = point


def sheet(path, effect_loudness):
    signal = measures.read_wav(path)
    samples = signal.samples
    height = WAVE + SPECTRUM + LEVELS + SEAM + 3 * GAP
    canvas = Canvas(WIDTH, height)
    draw_wave(canvas, samples, 0)
    draw_spectrum(canvas, samples, WAVE + GAP)
    draw_levels(canvas, signal, WAVE + SPECTRUM + 2 * GAP, effect_loudness)
    draw_seam(canvas, samples, WAVE + SPECTRUM + LEVELS + 3 * GAP)
    join, level_change = measures.seam(signal)
    figures = (f"{path.stem}: {len(samples) / RATE:.1f} s, peak {measures.decibels(signal.peak()):.1f} dBFS, "
               f"loudest {measures.loudness(signal):.1f} dB, seam step {join:.2f} of the steepest near it, "
               f"level change across the seam {level_change:+.1f} dB against the largest elsewhere")
    return png.encode(WIDTH, height, canvas.pixels), figures


def _heat(shade):
    return (round(255 * min(1, shade * 1.6)), round(255 * max(0, shade - 0.35) * 1.5), round(255 * shade ** 3))


def _fft(values):
    if len(values) == 1:
        return values
    even, odd = _fft(values[0::2]), _fft(values[1::2])
    turns = [cmath.exp(-2j * math.pi * k / len(values)) * odd[k] for k in range(len(values) // 2)]
    return [even[k] + turns[k] for k in range(len(turns))] + [even[k] - turns[k] for k in range(len(turns))]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sounds", type=Path, help="the built sounds folder, such as build/dev/assets/sounds")
    parser.add_argument("out", type=Path, help="the folder to write NAME.png into")
    parser.add_argument("--pattern", default="music_*", help="which loops")
    options = parser.parse_args()

    paths = sorted(options.sounds.glob(f"{options.pattern}.wav"))
    if not paths:
        sys.exit(f"no {options.pattern}.wav in {options.sounds}")
    effect = min(measures.loudness(measures.read_wav(options.sounds / f"{name}.wav")) for name in EFFECTS)
    options.out.mkdir(parents=True, exist_ok=True)
    with multiprocessing.Pool(3) as pool:
        for path, (picture, figures) in zip(paths, pool.starmap(sheet, [(path, effect) for path in paths])):
            (options.out / f"{path.stem}.png").write_bytes(picture)
            print(figures)
    print(f"the quietest of the common effects: {effect:.1f} dB")


if __name__ == "__main__":
    main()
