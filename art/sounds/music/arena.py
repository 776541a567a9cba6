"""The arena, and the bonus dungeon: horns, toms and a snare, in E minor."""

from .band import bass, horn, pad, piece
from .sequencer import Part, Section

piece(
    "arena",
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
