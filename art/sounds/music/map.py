"""The island map: a marimba that travels, in G mixolydian."""

from .band import bass, marimba, pad, piece, pluck
from .sequencer import Part, Section

piece(
    "map",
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
