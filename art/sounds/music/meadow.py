"""The meadow: bright plucks and a glockenspiel in F major."""

from .band import bass, glockenspiel, pad, piece, pluck
from .sequencer import Part, Section

piece(
    "meadow",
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
