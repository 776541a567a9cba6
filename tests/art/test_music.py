"""The built music loops join without a seam, never clip and sit well under the effects. Takes the sounds folder."""

import math
import sys
import unittest
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"
sys.path.insert(0, str(ART))

from sounds import measures  # noqa: E402
from sounds.synth import RATE, Signal  # noqa: E402

SOUNDS = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else ART.parent / "build/assets/sounds"
COMMON_EFFECTS = ("sword_hit", "enemy_hit", "coin", "soul_collect")
LOOPS = ("title", "map", "arena", "meadow", "swamp", "desert", "snow", "volcano", "crypt")


def sine(seconds, hertz):
    return Signal(math.sin(math.tau * hertz * i / RATE) * 0.5 for i in range(round(seconds * RATE)))


class Measures(unittest.TestCase):
    def test_find_a_click_a_jump_and_a_gap_but_not_a_whole_number_of_cycles(self):
        whole = sine(1, 400)
        self.assertLessEqual(measures.seam(whole)[0], 1)
        self.assertLessEqual(measures.seam(whole)[1], 0.5)
        self.assertLess(measures.deepest_dip(whole), 1)
        cut = Signal(whole.samples[: len(whole) - 20])
        self.assertGreater(measures.seam(cut)[0], 1, "a loop cut mid-cycle clicks")
        fading = whole.shaped(lambda t: 1 - 0.9 * t)
        self.assertGreater(measures.seam(fading)[1], 10, "a loop that fades out jumps back to full level")
        gap = Signal(whole.samples + [0.0] * (RATE // 5))
        self.assertGreater(measures.deepest_dip(gap), 40, "a loop that ends in silence has a gap")


class Loops(unittest.TestCase):
    def test_each_loop_is_long_clean_and_under_the_effects(self):
        # The quietest of them, as the music must sit under each.
        effects = min(measures.loudness(measures.read_wav(SOUNDS / f"{name}.wav")) for name in COMMON_EFFECTS)
        for name in LOOPS:
            with self.subTest(name):
                signal = measures.read_wav(SOUNDS / f"music_{name}.wav")
                self.assertTrue(40 <= len(signal) / RATE <= 90, f"{len(signal) / RATE:.1f} s")
                self.assertLessEqual(measures.decibels(signal.peak()), -1)
                self.assertLessEqual(measures.loudness(signal), effects - 10)
                step, level_change = measures.seam(signal)
                self.assertLessEqual(step, 1, "the join steps further than the music near it")
                self.assertLessEqual(level_change, 0.5, "the level changes more across the join than anywhere else")
                self.assertLess(measures.deepest_dip(signal), 40, "a gap")


if __name__ == "__main__":
    unittest.main()
