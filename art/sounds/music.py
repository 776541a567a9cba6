"""The music: one loop for the start-up screens, the island map, the arena and each land, written as data.

Each piece has a key, a tempo and a band of its own; `sequencer` plays it. Instruments are made once for each pitch and
length and mixed wherever they sound.
"""

import functools
import random

from .catalogue import MUSIC, loop
from .instruments import bell, pitch, snap, thump, wood
from .sequencer import Part, Piece, Section, render
from .synth import noise, saw, tone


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


def _piece(*, sections, form, **fields):
    return Piece(sections=sections, form=tuple(form.split()), drums=DRUMS, **fields)


TITLE = _piece(
    key="D4", scale="major", tempo=84, steps_per_beat=2, beats=4,
    lead=Part(flute, 0.5, octave=1), pad=Part(pad, 0.12, tail=2), bass=Part(bass, 0.5, octave=-2),
    arpeggio=Part(pluck, 0.22, octave=-1),
    sections={
        "intro": Section("1 5 6 4", arpeggio="1 5 8 5 3 5 8 5", bass="1 - - - 5 - - -", drums={"shaker": ".o.o.o.o"}),
        "theme": Section(
            "1 5 6 4 1 4 5 1",
            "3 - 5 - 1' - 7 - | 6 - 5 - 2 - - - | 3 - 5 - 6 - 5 4 | 3 - - - 4 3 2 - |"
            "3 - 5 - 1' - 2' - | 1' - 6 - 4 - 6 - | 5 - 4 3 2 - 7, - | 1 - - - - - . .",
            arpeggio="1 5 8 5 3 5 8 5", bass="1 - - - 5 - - -",
            drums={"kick": "x...x...", "shaker": ".o.o.o.o"}, fill={"kick": "x...x.x.", "shaker": ".o.ooooo"}),
        "bridge": Section(
            "6 4 1 5",
            "6 - 7 - 1' - 6 - | 4 - 5 - 6 - 4 - | 3 - 5 - 1' - 5 - | 2 - 3 4 5 - - -",
            arpeggio="1 . 5 . 8 . 5 .", bass="1 - - - - - 5 -", drums={"shaker": ".o.o.o.o"}),
    },
    form="intro theme bridge theme")

MAP = _piece(
    key="G4", scale="mixolydian", tempo=96, steps_per_beat=2, beats=4,
    lead=Part(marimba, 0.5, octave=1), pad=Part(pad, 0.1, tail=2), bass=Part(bass, 0.5, octave=-2),
    arpeggio=Part(pluck, 0.2, octave=-1),
    sections={
        "travel": Section(
            "1 7 4 1 1 7 4 5",
            "5 - 3 5 1' - 5 - | 7 - 6 5 4 - 2 - | 3 - 4 5 6 - 5 4 | 3 - - - 1 . . . |"
            "5 - 3 5 1' - 2' - | 3' - 2' 1' 7 - 6 - | 6 - 5 4 3 - 4 - | 5 - - - 2 . . .",
            arpeggio="1 . 5 . 8 . 5 .", bass="1 - . 1 5 - . 5",
            drums={"kick": "x...x...", "hat": ".o.o.o.o"},
            fill={"kick": "x...x.x.", "hat": ".o.o.ooo", "block": "......xx"}),
        "view": Section(
            "6 4 1 7 6 4 5 5",
            "3 - - 5 6 - - - | 1' - 7 6 5 - - - | 5 - 3 - 1 - 3 - | 4 - - - 2 - 4 - |"
            "6 - 7 - 1' - 3' - | 2' - 1' - 6 - 4 - | 5 - 6 - 7 - 2' - | 1' - - - 7 - . .",
            arpeggio="8 . 5 . 3 . 5 .", bass="1 - - - 5 - - -", drums={"hat": ".o.o.o.o", "block": "x......."}),
    },
    form="travel view travel")

ARENA = _piece(
    key="E4", scale="minor", tempo=120, steps_per_beat=2, beats=4,
    lead=Part(horn, 0.42), pad=Part(pad, 0.08, tail=2), bass=Part(bass, 0.55, octave=-2),
    sections={
        "call": Section("1 1 6 7", bass="1 . 1 . 1 5 8 5",
                        drums={"kick": "x..x.x..", "snare": "....x...", "tom": "......oo"}),
        "charge": Section(
            "1 1 6 7 1 1 6 7",
            "5, - 1 - 2 - 3 - | 5 - 4 3 2 - 1 - | 3 - - - 1 - 6, - | 7, - 1 - 2 - - - |"
            "5, - 1 - 2 - 3 - | 5 - 6 5 4 - 3 - | 1' - 7 6 5 - 3 - | 2 - - - 7, - . .",
            bass="1 . 1 . 1 5 8 5", drums={"kick": "x..xx...", "snare": "..x...x.", "hat": "oooooooo"},
            fill={"kick": "x..xx...", "snare": "..x.....", "tom": "....xxoo"}),
        "clash": Section(
            "4 5 1 1 4 5 6 7",
            "4 - 3 4 6 - - - | 5 - 4 5 7 - - - | 1' - 7 - 5 - 3 - | 5 - - - - - . . |"
            "6 - 5 6 1' - - - | 7 - 6 7 2' - - - | 3' - 2' 1' 7 - 6 - | 7 - - - 5 - 7 -",
            bass="1 1 . 1 5 5 . 5",
            drums={"kick": "x...x...", "snare": "..x...x.", "tom": ".......o", "hat": "o.o.o.o."},
            fill={"kick": "x...x...", "tom": "..x.xxxx"}),
    },
    form="call charge clash charge")

MEADOW = _piece(
    key="F4", scale="major", tempo=108, steps_per_beat=2, beats=4,
    lead=Part(pluck, 0.5, octave=1), pad=Part(pad, 0.1, tail=2), bass=Part(bass, 0.5, octave=-2),
    arpeggio=Part(glockenspiel, 0.12),
    sections={
        "field": Section(
            "1 4 1 5 1 4 5 1",
            "1 - 2 3 5 - 3 - | 4 - 6 - 1' - 6 - | 5 - 3 - 1 - 3 5 | 2 - - - 5, - . . |"
            "1 - 2 3 5 - 1' - | 6 - 1' 6 4 - 6 - | 5 - 4 - 2 - 7, - | 1 - - - . . . .",
            arpeggio=". 5 . 8 . 5 . 3", bass="1 - 5 - 1 - 5 -",
            drums={"kick": "x...x...", "shaker": "o.o.o.o."}, fill={"kick": "x...x.x.", "shaker": "o.o.oooo"}),
        "breeze": Section(
            "4 5 3 6 4 5 1 1",
            "6 - 4 - 6 - 1' - | 7 - 5 - 2' - 7 - | 1' - 7 - 5 - 3 - | 6 - - - 4 - 2 - |"
            "4 - 6 - 1' - 2' - | 3' - 2' 1' 7 - 5 - | 1' - 5 - 3 - 5 - | 1' - - - - - . .",
            arpeggio=". 3 . 5 . 8 . 5", bass="1 - - 1 5 - - -", drums={"shaker": "o.o.o.o.", "block": "....x..."}),
    },
    form="field breeze field")

SWAMP = _piece(
    key="D3", scale="dorian", tempo=76, steps_per_beat=2, beats=4,
    lead=Part(clarinet, 0.55, octave=1), pad=Part(pad, 0.12, tail=2), bass=Part(soft_bass, 0.5, octave=-1),
    sections={
        "mire": Section(
            "1 4 1 7",
            "1 - - 3 2 - 1 - | 6, - - - 7, 1 2 - | 3 - 4 3 2 - 1 - | 7, - - - - - . .",
            bass="1 - - - . . 5 -", drums={"frame": "x.......", "block": "...o..x."}),
        "fog": Section(
            "3 7 4 5",
            "3 - 5 - 6 - 5 - | 5 - 3 - 2 - 1 - | 2 - 4 - 6 - 7 - | 5 - - - 3 - 2 -",
            bass="1 - - - 1 - - -", drums={"frame": "x...o...", "block": ".x....o."}),
    },
    form="mire fog mire fog")

DESERT = _piece(
    key="E4", scale="phrygian_major", tempo=92, steps_per_beat=2, beats=4,
    lead=Part(reed, 0.45), pad=Part(pad, 0.08, tail=2), bass=Part(soft_bass, 0.5, octave=-2),
    arpeggio=Part(pluck, 0.22, octave=-1),
    sections={
        "dunes": Section(
            "1 1 2 1 1 4 2 1",
            "1 - 2 - 3 - 2 1 | 2 - - - 1 - 7, - | 1 - 2 3 4 - 3 2 | 3 - - - . . . . |"
            "5 - 6 5 4 - 3 2 | 3 - 4 - 3 2 1 - | 2 - 3 - 2 - 1 7, | 1 - - - - - . .",
            arpeggio="1 . . 5 . . 8 .", bass="1 - - - - - 1 -",
            drums={"frame": "x..o..x.", "tek": "...x...x"}, fill={"frame": "x..o..xx", "tek": "...x.xxx"}),
        "oasis": Section(
            "4 4 1 1 7 7 2 1",
            "4 - 5 - 6 - 5 4 | 3 - 4 5 6 - - - | 5 - 6 5 4 3 2 - | 3 - - - . . . . |"
            "7 - 1' - 2' - 1' 7 | 6 - 7 1' 7 - 6 - | 6 - 5 4 3 - 2 - | 1 - - - - - . .",
            arpeggio="1 . 5 . 8 . 5 .", bass="1 - - - 5 - - -", drums={"frame": "x.....x.", "tek": ".x.x.x.x"}),
    },
    form="dunes oasis dunes")

SNOW = _piece(
    key="E4", scale="lydian", tempo=72, steps_per_beat=2, beats=3,
    lead=Part(bells, 0.5, octave=1), pad=Part(pad, 0.14, tail=2), bass=Part(soft_bass, 0.4, octave=-1),
    arpeggio=Part(glockenspiel, 0.08),
    sections={
        "frost": Section(
            "1 2 1 5 6 2 5 1",
            "5 - - 3 - - | 4 - - 6 - - | 5 - 1' - 7 - | 2' - - - . . |"
            "3 - - 1 - - | 2 - - 4 - 6 | 5 - - 7 - - | 1' - - - . .",
            bass="1 - - - - -"),
        "drift": Section(
            "6 5 2 1 6 5 2 2",
            "6 - 5 - 3 - | 5 - 7 - 2' - | 2' - 1' - 6 - | 5 - - - . . |"
            "3' - 2' - 1' - | 7 - 5 - 2 - | 6 - - 4 - - | 2 - - - - -",
            arpeggio="8 . . 5 . .", bass="1 - - 5 - -", drums={"chime": "....o."}),
    },
    form="frost drift frost")

VOLCANO = _piece(
    key="D4", scale="harmonic", tempo=100, steps_per_beat=2, beats=4,
    lead=Part(horn, 0.4), pad=Part(pad, 0.08, tail=2), bass=Part(bass, 0.55, octave=-2),
    sections={
        "rumble": Section("1 1 1 5", bass="1 . 1 . 1 . 5 .", drums={"taiko": "x..x..x.", "tom": "....o..."},
                          fill={"taiko": "x.x.xxxx"}),
        "forge": Section(
            "1 1 6 5 1 1 6 5",
            "1 - - - 5, - 1 - | 3 - 2 - 1 - 2 - | 3 - - - 1 - 6, - | 7, - - - 5, - . . |"
            "1 - - - 5 - 4 - | 3 - 4 - 5 - 3 - | 6 - 5 - 4 - 3 - | 2 - - - 7, - . .",
            bass="1 . 1 . 1 . 5 .", drums={"taiko": "x...x.x.", "tom": "..o...o.", "hat": "o.o.o.o."},
            fill={"taiko": "x.x.xxxx", "tom": "....oooo"}),
        "eruption": Section(
            "4 4 1 1 6 6 5 5",
            "4 - - - 5 - 6 - | 5 - 4 - 2 - 4 - | 5 - - - 3 - 1 - | 3 - 2 - 1 - . . |"
            "6 - - - 1' - 6 - | 5 - 4 - 3 - 1 - | 2 - 3 - 4 - 5 - | 7, - - - - - . .",
            bass="1 1 . 1 5 . 5 .", drums={"taiko": "x..x..x.", "tom": "...o...o", "snare": "....x..."},
            fill={"taiko": "xxxxx.x.", "tom": "xxoo...."}),
    },
    form="rumble forge eruption rumble")

CRYPT = _piece(
    key="A3", scale="harmonic", tempo=70, steps_per_beat=2, beats=4,
    lead=Part(bells, 0.45, octave=1), pad=Part(organ, 0.14, tail=2), bass=Part(soft_bass, 0.45, octave=-1),
    sections={
        "tomb": Section(
            "1 6 4 5",
            "5 - - 3 - - 1 - | 6 - - 1' - - 6 - | 4 - - 6 - - 5 4 | 2 - - - 7, - . .",
            bass="1 - - - - - - -", drums={"kick": "x.o....."}),
        "vault": Section(
            "6 3 4 5",
            "1' - - 6 - - 3 - | 3 - - 5 - - 7, - | 6 - - 4 - - 2 - | 7, - - - - - . .",
            bass="1 - - - 5 - - -", drums={"kick": "x.o.....", "chime": "......o."}),
    },
    form="tomb vault tomb vault")

# The loops by name: music_title and so on.
PIECES = {"title": TITLE, "map": MAP, "arena": ARENA, "meadow": MEADOW, "swamp": SWAMP, "desert": DESERT,
          "snow": SNOW, "volcano": VOLCANO, "crypt": CRYPT}


for _name, _piece_ in PIECES.items():
    loop(f"music_{_name}", MUSIC)(lambda chance, piece=_piece_: render(piece, chance))
