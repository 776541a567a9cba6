"""Mono signals and what can be done to them. Times are in seconds, pitches in hertz."""

import math
import operator
from itertools import accumulate, chain

RATE = 32000


def glide(values, count):
    """`count` steps along a number, or along evenly spaced positive numbers, moving by equal ratios as pitch does."""
    if not isinstance(values, (tuple, list)):
        return [values] * count
    steps = []
    for span, (start, end) in enumerate(zip(values, values[1:]), 1):
        length = count * span // (len(values) - 1) - len(steps)
        steps += [start * (end / start) ** (i / length) for i in range(length)]
    return steps


class Signal:
    """Every operation gives a new signal. `+` mixes two, `*` scales one."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        shorter, longer = sorted((self.samples, other.samples), key=len)
        return Signal(chain(map(operator.add, shorter, longer), longer[len(shorter):]))

    def __mul__(self, gain):
        return Signal(sample * gain for sample in self.samples)

    def peak(self):
        return max(map(abs, self.samples))

    def normalised(self):
        return self * (1 / self.peak())

    def after(self, delay):
        return Signal([0.0] * round(delay * RATE) + self.samples)

    def shaped(self, gain):
        """Scaled by `gain` of the share of the signal that has passed."""
        count = len(self)
        return Signal(sample * gain(i / count) for i, sample in enumerate(self.samples))

    def struck(self, decay=4.0, attack=0.002):
        """A sharp start that dies away."""
        rise = attack * RATE / len(self)
        return self.shaped(lambda t: min(1.0, t / rise) * math.exp(-decay * t) * (1 - t ** 4))

    def swelled(self, top=0.4):
        """Loudest at the share `top`, silent at both ends."""
        return self.shaped(lambda t: math.sin(math.pi / 2 * (t / top if t < top else (1 - t) / (1 - top))) ** 2)

    def held(self, attack=0.08, release=0.35):
        """Level between a rise and a fall, both given as shares of the length."""
        return self.shaped(lambda t: min(1.0, t / attack, (1 - t) / release))

    def trembling(self, rate, depth):
        step = math.tau * rate / RATE
        return Signal(sample * (1 - depth * (0.5 + 0.5 * math.sin(i * step))) for i, sample in enumerate(self.samples))

    def driven(self, amount):
        return Signal(math.tanh(sample * amount) for sample in self.samples)

    def low_pass(self, cutoff, resonance=0.7):
        return self._filtered(cutoff, resonance, band=False)

    def band_pass(self, centre, resonance=1.5):
        return self._filtered(centre, resonance, band=True)

    def high_pass(self, cutoff):
        pull, level, samples = 1 - math.exp(-math.tau * cutoff / RATE), 0.0, []
        for sample in self.samples:
            level += (sample - level) * pull
            samples.append(sample - level)
        return Signal(samples)

    def echoing(self, tail=0.4, amount=0.25):
        """With a soft room around it that rings for `tail`."""
        dull = self.low_pass(4500).samples + [0.0] * round(tail * RATE)
        room = Signal()
        for delay in (0.0293, 0.0379, 0.0431, 0.0539):
            lag, feedback = round(delay * RATE), 0.002 ** (delay / tail)
            line = [0.0] * lag + dull[:-lag]
            for i in range(lag, len(line)):
                line[i] += line[i - lag] * feedback
            room += Signal(line)
        return self + room * (amount / 2)

    def looped(self, overlap=0.25):
        """Shorter by `overlap`: the end is faded into the start, so that it repeats without a seam."""
        count = round(overlap * RATE)
        samples = self.samples[:-count]
        for i, last in enumerate(self.samples[-count:]):
            angle = math.pi / 2 * i / count
            samples[i] = samples[i] * math.sin(angle) + last * math.cos(angle)
        return Signal(samples)

    def _filtered(self, frequency, resonance, band):
        """A state-variable filter, which stays stable while its frequency glides."""
        damping, first, second, samples = 1 / resonance, 0.0, 0.0, []
        for sample, hertz in zip(self.samples, glide(frequency, len(self))):
            g = math.tan(math.pi * hertz / RATE)
            middle = (first + g * (sample - second)) / (1 + g * (g + damping))
            low = second + g * middle
            first, second = 2 * middle - first, 2 * low - second
            samples.append(middle if band else low)
        return Signal(samples)


def tone(length, *pitches, harmonics=(1.0,), vibrato=(0.0, 0.0)):
    """A tone gliding through the pitches. `vibrato` is a rate and a depth (a share of the pitch)."""
    phases = [math.tau * turn for turn in accumulate(_steps(length, pitches, vibrato))]
    partials = [(number, gain) for number, gain in enumerate(harmonics, 1) if gain and number * max(pitches) < RATE / 2]
    return mixed(Signal(gain * math.sin(number * phase) for phase in phases) for number, gain in partials)


def ringing(length, hertz, gain):
    """A pure tone that dies away. One that is too high for the sample rate is left out."""
    count = round(length * RATE) if hertz < RATE / 2 else 0
    step, decay = math.tau * hertz / RATE, -5.5 / (length * RATE)
    return Signal([gain * math.sin(step * i) * math.exp(decay * i) for i in range(count)])


def saw(length, *pitches, vibrato=(0.0, 0.0)):
    """A buzzing tone. Its jump is rounded off, which would otherwise fold back as whistles."""
    phase, samples = 0.0, []
    for step in _steps(length, pitches, vibrato):
        phase = (phase + step) % 1
        sample = 2 * phase - 1
        if phase < step:
            sample += (phase / step - 1) ** 2
        elif phase > 1 - step:
            sample -= ((phase - 1) / step + 1) ** 2
        samples.append(sample)
    return Signal(samples)


def noise(length, chance):
    return Signal(chance.random() * 2 - 1 for _ in range(round(length * RATE)))


def mixed(signals):
    return sum(signals, Signal())


def scattered(length, count, chance, grain, wrap=False):
    """`count` results of `grain()`, unevenly spread; with `wrap`, what overhangs the end sounds at the start."""
    size = round(length * RATE)
    samples = [0.0] * size
    for number in range(count):
        start, gain = int((number + chance.random()) / count * size), chance.uniform(0.4, 1)
        piece = grain().samples
        if not wrap:
            samples += [0.0] * (start + len(piece) - len(samples))
        for i, sample in enumerate(piece, start):
            samples[i % len(samples)] += sample * gain
    return Signal(samples)


def _steps(length, pitches, vibrato):
    rate, depth = vibrato
    hertz = glide(pitches if len(pitches) > 1 else pitches[0], round(length * RATE))
    return [pitch * (1 + depth * math.sin(math.tau * rate * i / RATE)) / RATE for i, pitch in enumerate(hertz)]
