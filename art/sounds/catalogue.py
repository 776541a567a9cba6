"""Decorators that turn a function giving a Signal into level-matched WAV files of the build."""

import functools
import io
import random
import struct
import wave

from kit.registry import declare

from .measures import loudness
from .synth import RATE, Signal

# Loudness in decibels below full scale. The more often a sound is heard, the quieter it is.
FAINT, SOFT, NORMAL, LOUD = -30, -24, -19, -15
# Music, more than ten decibels under each of the hits, coins and souls, so that a fight stays readable by ear.
MUSIC = -35

_CEILING = 0.8
_FADE_IN, _FADE_OUT = RATE // 2000, RATE // 100


def sound(name, level=NORMAL, variants=1):
    """Registers a function of a random source, which is seeded differently for each variant."""
    def register(compose):
        for number in range(1, variants + 1):
            stem = name if number == 1 else f"{name}.{number}"
            declare(f"sounds/{stem}.wav", functools.partial(_one_shot, compose, stem, level))
        return compose
    return register


def loop(name, level=SOFT):
    """Like `sound`, for a signal whose end leads into its start."""
    def register(compose):
        declare(f"sounds/{name}.wav", lambda: _wav(_levelled(compose(random.Random(name)), level)))
        return compose
    return register


def _one_shot(compose, seed, level):
    samples = _levelled(compose(random.Random(seed)).high_pass(30), level).samples
    while abs(samples[-1]) < 0.0005:
        samples.pop()
    last = len(samples) - 1
    return _wav(Signal(sample * min(1.0, i / _FADE_IN, (last - i) / _FADE_OUT) for i, sample in enumerate(samples)))


def _levelled(signal, level):
    """Scaled so that its loudest tenth of a second has `level`."""
    gain = 10 ** ((level - loudness(signal)) / 20)
    return signal * min(gain, _CEILING / signal.peak())


def _wav(signal):
    content = io.BytesIO()
    with wave.open(content, "wb") as file:
        file.setparams((1, 2, RATE, len(signal), "NONE", ""))
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(sample * 32767) for sample in signal.samples)))
    return content.getvalue()
