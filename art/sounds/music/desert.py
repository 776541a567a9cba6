"""The desert: a reed over a drone and frame drums, in E with a lowered second."""

from .band import pad, piece, pluck, reed, soft_bass
from .sequencer import Part, Section

piece(
    "desert",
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
