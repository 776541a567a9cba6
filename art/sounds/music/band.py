"""The instruments and drums that the pieces choose from. Each is made once for each pitch and length."""

import functools
import random

from ..catalogue import MUSIC, loop
from ..instruments import bell, pitch, snap, thump, wood
from ..synth import noise, saw, tone
from .sequencer import Part, Piece, render


@functools.cache
def flute(seconds, hertz):
    breath = noise(seconds, random.Random(hertz)).band_pass(hertz * 2, 3).normalised() * 0.04
    body = tone(seconds, hertz, harmonics=(1, 0.22, 0.07, 0.03), vibrato=(4.8, 0.004)) + breath
    return body.held(min(0.4, 0.05 / seconds), 0.45).normalised()


@functools.cache
def clarinet(seconds, hertz):
    body = tone(seconds, hertz, harmonics=(1, 0.04, 0.45, 0.03, 0.22, 0, 0.1), vibrato=(4.2, 0.005))
    return body.held(min(0.4, 0.06 / seconds), 0.4).normalised()


@functools.cache
def reed(seconds, hertz):
    body = saw(seconds, hertz, vibrato=(5.5, 0.006)).low_pass(hertz * 3.2, 0.9)
    return body.held(min(0.4, 0.04 / seconds), 0.4).normalised()


@functools.cache
def horn(seconds, hertz):
    body = saw(seconds, hertz, vibrato=(5, 0.003)) + saw(seconds, hertz * 1.004) * 0.6
    return body.low_pass((hertz * 2, hertz * 4, hertz * 2.5), 0.8).held(min(0.4, 0.05 / seconds), 0.45).normalised()


@functools.cache
def pluck(seconds, hertz):
    return tone(seconds, hertz, harmonics=(1, 0.5, 0.3, 0.16, 0.08)).struck(4.5, attack=0.003).normalised()


@functools.cache
def marimba(seconds, hertz):
    return wood(max(seconds, 0.5), hertz)


@functools.cache
def bells(seconds, hertz):
    return bell(max(seconds, 1.6), hertz)


@functools.cache
def glockenspiel(seconds, hertz):
    return bell(0.7, hertz * 2)


@functools.cache
def pad(seconds, hertz):
    pair = tone(seconds, hertz, harmonics=(1, 0.3, 0.12, 0.05)) + tone(seconds, hertz * 1.003, harmonics=(1, 0.2)) * 0.7
    return pair.held(0.25, 0.4).normalised()


@functools.cache
def organ(seconds, hertz):
    body = tone(seconds, hertz, harmonics=(1, 0.5, 0.3, 0.02, 0.15, 0, 0.06)) + tone(seconds, hertz * 0.5) * 0.4
    return body.trembling(5, 0.15).held(0.2, 0.35).normalised()


@functools.cache
def bass(seconds, hertz):
    return tone(seconds, hertz, harmonics=(1, 0.5, 0.22, 0.08)).struck(3, attack=0.006).normalised()


@functools.cache
def soft_bass(seconds, hertz):
    return tone(seconds, hertz, harmonics=(1, 0.25, 0.08)).held(min(0.3, 0.04 / seconds), 0.35).normalised()


def _hits(make, count=3):
    """A drum of a few variants, drawn at random from those made."""
    made = [make(random.Random(number)) for number in range(count)]
    return lambda chance: chance.choice(made)


def _drums():
    return {
        "kick": Part(_hits(lambda _: thump(0.25, 55), 1), 0.9),
        "snare": Part(_hits(lambda r: snap(0.15, r, 1900) + tone(0.1, 240, 170).struck() * 0.4), 0.45),
        "hat": Part(_hits(lambda r: snap(0.04, r, 7500)), 0.22),
        "shaker": Part(_hits(lambda r: noise(0.09, r).band_pass(5200, 1.2).swelled(0.3).normalised()), 0.18),
        "tom": Part(_hits(lambda r: thump(0.3, 120) * 0.8 + snap(0.05, r, 900) * 0.3), 0.55),
        "taiko": Part(_hits(lambda r: thump(0.5, 62) + snap(0.08, r, 450) * 0.4), 1.0),
        "frame": Part(_hits(lambda r: thump(0.22, 150) * 0.7 + snap(0.04, r, 1200) * 0.4), 0.6),
        "tek": Part(_hits(lambda r: snap(0.05, r, 3200) + wood(0.05, 1500) * 0.5), 0.3),
        "block": Part(_hits(lambda _: wood(0.09, 880), 1), 0.35),
        "chime": Part(_hits(lambda _: bell(1.5, pitch("B6")), 1), 0.2),
    }


DRUMS = _drums()


def piece(name, *, sections, form, **fields):
    """Declares the loop music_NAME, played by the band's drums and the instruments named in `fields`."""
    made = Piece(sections=sections, form=tuple(form.split()), drums=DRUMS, **fields)
    loop(f"music_{name}", MUSIC)(lambda chance: render(made, chance))
    return made


