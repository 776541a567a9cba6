"""The volcano: big drums under low horns, in D harmonic minor."""

from .band import bass, horn, pad, piece
from .sequencer import Part, Section

piece(
    "volcano",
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
