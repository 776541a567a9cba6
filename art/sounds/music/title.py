"""The start-up screens: a flute over a harp, in D major, gently."""

from .band import bass, flute, pad, piece, pluck
from .sequencer import Part, Section

piece(
    "title",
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
