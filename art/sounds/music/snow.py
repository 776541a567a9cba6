"""The snow: sparse bells in three, in E lydian."""

from .band import bells, glockenspiel, pad, piece, soft_bass
from .sequencer import Part, Section

piece(
    "snow",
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
