"""The art tool rebuilds just what changed, writes sound glTF, and gives every creature the clips the game waits on."""

import json
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"
sys.path.insert(0, str(ART))

from kit import catalogue, shapes, vector  # noqa: E402
from kit.model import Model  # noqa: E402


class Pipeline(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(ART / "kit", self.folder / "art/kit")
        shutil.copy(ART / "build.py", self.folder / "art")
        (self.folder / "art/demo").mkdir()
        self.write("words", "WORD = 'one'")
        self.write("first", "from demo import words\ndeclare('first.txt', lambda: words.WORD)")
        self.write("second", "declare('second.txt', lambda: 'two')")
        self.build()

    def write(self, module, source):
        (self.folder / f"art/demo/{module}.py").write_text(f"from kit.registry import declare\n{source}\n")

    def build(self):
        command = [sys.executable, self.folder / "art/build.py", "--out", self.folder / "out"]
        return subprocess.run(command, capture_output=True, text=True)

    def test_only_what_depends_on_a_change_is_made_again(self):
        self.assertEqual(self.build().stdout, "")
        self.write("words", "WORD = 'three'")
        self.assertIn("1 made", self.build().stdout)
        self.assertEqual((self.folder / "out/first.txt").read_text(), "three")

    def test_what_is_no_longer_declared_is_removed(self):
        self.write("second", "")
        self.build()
        self.assertFalse((self.folder / "out/second.txt").exists())

    def test_a_failure_is_reported_until_it_is_mended(self):
        self.write("second", "declare('second.txt', lambda: 1 / 0)")
        self.assertEqual([self.build().returncode, self.build().returncode], [1, 1])


class Gltf(unittest.TestCase):
    def test_x_is_mirrored_and_triangles_still_face_outward(self):
        file = Model(shapes.box(1, 1, 1, bevel=0.2).flip_x().move(x=5)).encode()
        (text_length,) = struct.unpack_from("<I", file, 12)
        document = json.loads(file[20 : 20 + text_length])

        def rows(accessor, layout):
            view = document["bufferViews"][document["accessors"][accessor]["bufferView"]]
            start = 28 + text_length + view["byteOffset"]
            return list(struct.iter_unpack(layout, file[start : start + view["byteLength"]]))

        primitive = document["meshes"][0]["primitives"][0]
        points = rows(primitive["attributes"]["POSITION"], "<3f")
        for triangle in rows(primitive["indices"], "<3H"):
            a, b, c = (points[index] for index in triangle)
            normal = vector.cross(vector.sub(b, a), vector.sub(c, a))
            self.assertGreater(vector.dot(normal, vector.sub(a, (-5, 0, 0))), 0)


class Creatures(unittest.TestCase):
    def test_clips_end_with_their_end_event_and_loops_close(self):
        end_events = {"attack": "EndAttack", "cast": "EndSkill", "skill": "EndSkill", "review": "EndReview"}
        for name, model in catalogue.models("models/creatures/,models/hero/body"):
            for clip in model.clips.values():
                with self.subTest(model=name, clip=clip.name):
                    if end := end_events.get(clip.name.partition("_")[0]):
                        self.assertEqual(clip.events[-1][1], end)
                        self.assertLess(clip.events[-1][0], clip.length)
                    if clip.loop:
                        first, last = (model.matrices(clip.name, time) for time in (0, clip.length))
                        places = ([row[3] for joint in pose.values() for row in joint] for pose in (first, last))
                        self.assertLess(max(abs(a - b) for a, b in zip(*places)), 0.01)


if __name__ == "__main__":
    unittest.main()
