"""The building blocks that the sounds share. Each peaks near 1."""

import functools

from .synth import mixed, noise, ringing, saw, scattered, tone

_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

# The two resonances of the mouth that make a vowel.
AH, OH, OO, EH = (760, 1250), (500, 880), (340, 760), (560, 1800)


def pitch(note):
    """The pitch of a note such as "C5" or "Eb4"."""
    return 440 * 2 ** ((_SEMITONES[note[0]] - ("b" in note)) / 12 + int(note[-1]) - 4)


def melody(instrument, notes, beat, length):
    return mixed(instrument(length, pitch(note)).after(i * beat) for i, note in enumerate(notes.split()))


def chord(instrument, notes, length):
    return melody(instrument, notes, 0.008, length).normalised()


def _partials(length, hertz, table):
    """A struck body, from rows of pitch ratio, gain and the share of `length` for which the partial rings."""
    rings = mixed(ringing(length * lasts, hertz * ratio, gain) for ratio, gain, lasts in table)
    return rings.struck(0).normalised()


@functools.cache
def bell(length, hertz):
    return _partials(length, hertz, ((1, 1, 1), (2, 0.3, 0.6), (3.01, 0.12, 0.35)))


def metal(length, hertz):
    return _partials(length, hertz, ((1, 1, 1), (1.51, 0.6, 0.8), (2.32, 0.5, 0.6), (2.76, 0.4, 0.5), (3.9, 0.2, 0.3)))


def wood(length, hertz):
    return _partials(length, hertz, ((1, 1, 1), (2.4, 0.4, 0.45), (3.9, 0.25, 0.25)))


def brass(length, hertz):
    pair = saw(length, hertz, vibrato=(5.5, 0.004)) + saw(length, hertz * 1.005) * 0.5
    return pair.low_pass((hertz * 3, hertz * 5, hertz * 3, hertz * 2)).held(0.02 / length, 0.45).normalised()


def thump(length, hertz):
    """A falling drum, overdriven so that a small loudspeaker can still hint at it."""
    return tone(length, hertz * 2.2, hertz, hertz * 0.7, hertz * 0.55).struck().driven(2.2)


def whoosh(length, chance, *centres, top=0.4):
    return noise(length, chance).band_pass(centres, 2.0).low_pass(7000).swelled(top).normalised()


def snap(length, chance, centre):
    return noise(length, chance).band_pass(centre, 1.0).struck(6, attack=0.0006).normalised()


def blast(length, chance, brightness=3500):
    body = noise(length, chance).low_pass((brightness, brightness / 4, brightness / 9, 140)).normalised()
    return (body.driven(3).struck(3.5) + thump(length * 0.6, 70) * 0.7).normalised()


def crackle(length, count, chance, centre=2600, wrap=False):
    def grain():
        return snap(chance.uniform(0.006, 0.025), chance, centre * chance.uniform(0.5, 1.6))

    return scattered(length, count, chance, grain, wrap).normalised()


def glitter(length, count, chance):
    notes = "C7 D7 E7 G7 A7 A6 G6".split()
    return scattered(length, count, chance, lambda: bell(0.2, pitch(chance.choice(notes)))).struck(1.5).normalised()


def zap(length, chance, hertz=420):
    jumps = [hertz * chance.uniform(0.4, 2.2) for _ in range(round(length * 90))]
    sizzle = noise(length, chance).band_pass(4200).trembling(67, 0.9)
    return (saw(length, *jumps).high_pass(500) + sizzle * 0.8).driven(1.8).low_pass(7000).normalised()


def voice(length, chance, pitches, vowel, closing_vowel=OO, rasp=0.2):
    throat = saw(length, *pitches, vibrato=(31, 0.16 * rasp)) + noise(length, chance) * rasp
    first, second = (throat.band_pass(slide, 4) for slide in zip(vowel, closing_vowel))
    return (first + second * 0.6).normalised().driven(1 + 3 * rasp).held(0.1, 0.55).normalised()
