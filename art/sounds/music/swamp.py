"""The swamp: a low clarinet, frame drum and wood blocks, slowly, in D dorian."""

from .band import clarinet, pad, piece, soft_bass
from .sequencer import Part, Section

piece(
    "swamp",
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
