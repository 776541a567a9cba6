"""The crypt: an organ and slow bells, in A harmonic minor."""

from .band import bells, organ, piece, soft_bass
from .sequencer import Part, Section

piece(
    "crypt",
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
