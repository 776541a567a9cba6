"""What can be told of a sound without listening: its level over time, its peak and how its end meets its start."""

import math
import struct
import wave
from itertools import accumulate

from .synth import RATE, Signal

# Loudness is measured over a tenth of a second; deep bass, which is barely heard, counts for less.
WINDOW = RATE // 10
_BASS = 150
# Around the join of a loop, the stretch whose steps the join's own step is held against.
_SEAM_SPAN = RATE // 20


def read_wav(path):
    with wave.open(str(path), "rb") as file:
        count = file.getnframes()
        return Signal(sample / 32768 for sample in struct.unpack(f"<{count}h", file.readframes(count)))


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def levels(signal, hop=1):
    """The level of each tenth of a second, as the root of its mean square, starting every `hop` samples."""
    squares = [sample * sample for sample in signal.high_pass(_BASS).samples] + [0.0] * WINDOW
    energy = list(accumulate(squares, initial=0.0))
    return [math.sqrt(max(0.0, energy[at + WINDOW] - energy[at]) / WINDOW) for at in range(0, len(signal), hop)]


def loudness(signal):
    """The level of the loudest tenth of a second, in decibels below full scale."""
    return decibels(max(levels(signal)))


def deepest_dip(signal):
    """How far the quietest tenth of a second lies under the loudest, in decibels: a gap shows as a deep one."""
    tenths = levels(signal, hop=WINDOW)[: len(signal) // WINDOW]
    return decibels(max(tenths)) - decibels(min(tenths))


def seam(signal):
    """How the end leads into the start, against how the loop moves elsewhere: the step across the join over the
    steepest step near it, and the change of level across the join less the largest change between any other two
    tenths of a second that follow each other. A loop without a seam has both at most 0 and 1."""
    samples = signal.samples
    join = abs(samples[0] - samples[-1])
    steepest = max(_steepest(samples[-_SEAM_SPAN:]), _steepest(samples[:_SEAM_SPAN]))
    tenths = [decibels(_rms(samples[at : at + WINDOW])) for at in range(0, len(samples) - WINDOW + 1, WINDOW)]
    across = abs(tenths[0] - decibels(_rms(samples[-WINDOW:])))
    elsewhere = max(abs(after - before) for before, after in zip(tenths, tenths[1:]))
    return join / max(steepest, 1e-9), across - elsewhere


def _steepest(samples):
    return max(abs(after - before) for before, after in zip(samples, samples[1:]))


def _rms(samples):
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples))
