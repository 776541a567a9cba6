"""A character being put together: a skeleton, the meshes bound to it, and the motions that become its clips.

All figures are drawn about four units high, so that one set of parts and poses fits them; `size` gives the true one.
"""

import math
from typing import NamedTuple

from creatures.motion import Motion, layered, wave
from kit import vector
from kit.mesh import Mesh, join, other_side
from kit.model import Clip, Model
from kit.shapes import tube
from kit.vector import NO_ROTATION, ONE, ZERO, add, compose, dot, euler, mul, normalize, sub

SAMPLES_PER_SECOND = 30


class Limb(NamedTuple):
    """Three joints that bend to put the last where the pose wants it."""

    upper: str
    lower: str
    end: str
    kind: str  # "arm", "leg" or "foreleg"


class Sway(NamedTuple):
    """Motion that goes on under every clip, such as wing beats."""

    name: str
    amount: tuple
    period: float
    phase: float
    turning: bool


class Figure:
    def __init__(self, size, lean=False):
        self.size = size
        self.lean = lean  # a common enemy, drawn by the dozen: round parts get fewer sides
        self.parents, self.positions = {"root": None}, {"root": ZERO}
        self.shares = {}  # joint -> {pose entry: factor}, for joints that follow entries other than their own
        self.limbs, self.sways = [], []
        self.mesh = Mesh()
        self.carried = []
        self.stance = {}
        self.showing_off = {}  # laid over the stance for the portrait
        self.gait = None
        self.face = None
        self.motions = {}

    def sides(self, normal, large, lean):
        """How many sides a round part gets: `large` for a figure of 1.5 or more, `lean` for a lean one."""
        return large if self.size >= 1.5 else lean if self.lean else normal

    # Skeleton

    def joint(self, name, parent, offset=ZERO, follows=None):
        self.parents[name], self.positions[name] = parent, add(self.positions[parent], offset)
        if follows:
            self.shares[name] = follows
        return name

    def joint_pair(self, name, parent, offset):
        """`name` is the right one's."""
        self.joint(name, parent, offset)
        self.joint(other_side(name), other_side(parent), (-offset[0], offset[1], offset[2]))

    def limb_pair(self, limb, parent, points, radii, color, sides=5, caps=(True, False)):
        """Adds a right limb through three points, given from `parent`, and its mirror image."""
        offsets = (points[0], sub(points[1], points[0]), sub(points[2], points[1]))
        for name, above, offset in zip(limb[:3], (parent, *limb[:2]), offsets):
            self.joint_pair(name, above, offset)
        self.limbs += [limb, Limb(*map(other_side, limb[:3]), limb.kind)]
        piece = tube([self.positions[name] for name in limb[:3]], radii, sides, caps).pieces[0]
        rings = (((limb.upper, 1.0),), ((limb.upper, 0.2), (limb.lower, 0.8)), ((limb.lower, 1.0),))
        skin = Mesh([piece._replace(weights=[rings[index // sides] for index in range(len(piece.points))])])
        self.mesh += _colored(skin, color).mirror()

    def chain(self, name, parent, path, radii, color, sides=6, steps=2, follows=None, caps=(True, True)):
        """A bending tube, with joints <name>_1, <name>_2... at the points of `path`. Returns the last one's name."""
        joints, origin = [], self.positions[parent]
        for index, (before, point) in enumerate(zip([ZERO, *path], path), 1):
            share = {follows or name: 1 / (len(path) - 1)}
            joints.append(self.joint(f"{name}_{index}", joints[-1] if joints else parent, sub(point, before), share))
        piece = tube(vector.curve(path, steps), radii, sides, caps).move(*origin).pieces[0]

        def weights(ring):
            link, between = divmod(ring, steps)
            if between or not link:
                return ((joints[link], 1.0),)
            return ((joints[link - 1], 0.5), (joints[link], 0.5))

        skin = Mesh([piece._replace(weights=[weights(index // sides) for index in range(len(piece.points))])])
        self.mesh += _colored(skin, color)
        return joints[-1]

    def sway(self, name, amount, period, phase=0.0):
        self.sways.append(Sway(name, amount, period, phase, turning=False))

    def turn(self, joint, degrees, period):
        """Turns a joint on and on. What it carries must look the same after `degrees`."""
        self.sways.append(Sway(joint, degrees, period, 0.0, turning=True))

    # Flesh

    def put(self, joint, *meshes):
        """Fixes meshes, given from the joint's position, to it."""
        for mesh in meshes:
            self.mesh += mesh.move(*self.positions[joint]).bind(joint)

    def put_pair(self, joint, *meshes):
        """Fixes meshes to a joint of the right side or the middle line, and their mirror images opposite."""
        for mesh in meshes:
            self.mesh += mesh.move(*self.positions[joint]).bind(joint).mirror()

    def hide(self, joint, is_hidden):
        """Drops the faces whose centres, given from the joint, `is_hidden` says nobody sees."""
        origin = self.positions[joint]
        self.mesh = self.mesh.without(lambda centre, _: is_hidden(sub(centre, origin)))

    def hide_inside(self, joint, radii, at=ZERO):
        """Drops the faces that lie wholly inside an ellipsoid, given from the joint: a head's within its snout."""
        self.mesh = self.mesh.without_inside(radii, add(self.positions[joint], at))

    def carry(self, joint, mesh):
        """Notes a model of its own, at its true size, that the game attaches to the joint. Only portraits show it."""
        self.carried.append((joint, mesh))

    # Baking

    def model(self):
        model = self._unanimated()
        for name, motion in self.motions.items():
            model.add_clip(self._bake(name, motion))
        return model

    def portrait_mesh(self):
        """The figure as it sits for its portrait, with all that it carries."""
        pose = layered(self.stance, self.showing_off)
        model = self._unanimated()
        model.add_clip(self._bake("sitting", Motion(0.1, lambda _: pose)))
        joints = model.matrices("sitting")
        return model.posed("sitting") + join(mesh.transform(joints[joint]) for joint, mesh in self.carried)

    def _unanimated(self):
        model = Model()
        for name, parent in self.parents.items():
            model.add_joint(name, parent, mul(self.positions[name], self.size))
        model.add_skin(self.mesh.grounded(0.22, height=2.6).scale(self.size))
        return model

    def _bake(self, name, motion):
        count = max(2, round(motion.length * SAMPLES_PER_SECOND))
        events = [time for time, _ in motion.events]
        regular = (motion.length * step / count for step in range(1, count))
        times = sorted({0.0, motion.length, *events, *(t for t in regular if all(abs(t - e) > 0.008 for e in events))})
        tracks = {}
        for time in times:
            pose = layered(motion.pose_at(time), self._swaying(time, motion.length, dying=name == "death"))
            for joint, (offset, rotation, scale) in self._solve(pose).items():
                turns = tracks.setdefault((joint, "rotation"), [])
                if turns and sum(a * b for a, b in zip(turns[-1][1], rotation)) < 0:
                    rotation = tuple(-part for part in rotation)
                turns.append((time, rotation))
                tracks.setdefault((joint, "translation"), []).append((time, mul(offset, self.size)))
                tracks.setdefault((joint, "scale"), []).append((time, scale))

        def is_at_rest(joint, prop, keys):
            rest = {"rotation": NO_ROTATION, "scale": ONE, "translation": mul(self._offset(joint), self.size)}[prop]
            return all(math.dist(value, rest) < 1e-4 for _, value in keys)

        moving = {track: _thinned(keys) for track, keys in tracks.items() if not is_at_rest(*track, keys)}
        return Clip(name, motion.length, motion.loop, list(motion.events), moving)

    def _swaying(self, time, length, dying):
        """Every clip holds a whole number of each sway, so loops close and clips start alike."""
        pose, progress = {}, time / length
        for sway in self.sways:
            phase = progress * max(1, round(length / sway.period))
            strength = phase if sway.turning else wave(phase - sway.phase) * (1 - progress if dying else 1)
            pose[sway.name] = add(pose.get(sway.name, ZERO), mul(sway.amount, strength))
        return pose

    def _offset(self, joint):
        return sub(self.positions[joint], self.positions.get(self.parents[joint], ZERO))

    def _solve(self, pose):
        """Each joint's offset, rotation and scale against its parent."""
        local = {}
        for joint in self.parents:
            angles = pose.get(joint, ZERO)
            for entry, factor in self.shares.get(joint, {}).items():
                angles = add(angles, mul(pose.get(entry, ZERO), factor))
            offset = add(self._offset(joint), pose.get(joint + "_at", ZERO))
            rotation = NO_ROTATION if angles == ZERO else euler(*angles)
            local[joint] = (offset, rotation, add(ONE, pose.get(joint + "_size", ZERO)))
        for limb in self.limbs:
            self._bend(limb, pose, local)
        return local

    def _bend(self, limb, pose, local):
        upper, lower = self._offset(limb.lower), self._offset(limb.end)
        span = vector.length(upper) + vector.length(lower)
        asked = mul(pose.get(limb.end + "_at", ZERO), span)
        facing = local[limb.end][1]
        if limb.kind == "arm":
            goal = asked if limb.end + "_at" in pose else add(upper, lower)
        else:
            place, turn = self._in_root(limb.upper, local)
            planted = _rotated(_inverse(turn), sub(add(self.positions[limb.end], asked), place))
            lifted = pose.get("rear", ZERO)[0] if limb.kind == "foreleg" else 0.0
            goal = vector.lerp(planted, add(add(upper, lower), asked), lifted)
            facing = compose(_inverse(turn), facing)

        upper_turn, lower_turn, stretch = _two_bones(upper, lower, goal)
        local[limb.upper] = (local[limb.upper][0], upper_turn, ONE)
        local[limb.lower] = (mul(upper, stretch), lower_turn, ONE)
        local[limb.end] = (lower, compose(_inverse(compose(upper_turn, lower_turn)), facing), local[limb.end][2])

    def _in_root(self, joint, local):
        """Where a joint is and how its parent is turned, seen from the root."""
        place, turn = local[joint][0], NO_ROTATION
        while (joint := self.parents[joint]) != "root":
            offset, rotation, _ = local[joint]
            place, turn = add(offset, _rotated(rotation, place)), compose(rotation, turn)
        return place, turn


def _colored(mesh, color):
    """`color` is a colour, or a function that paints a mesh."""
    return color(mesh) if callable(color) else mesh.paint(color)


def _inverse(rotation):
    return (-rotation[0], -rotation[1], -rotation[2], rotation[3])


def _rotated(rotation, point):
    return compose(compose(rotation, (*point, 0.0)), _inverse(rotation))[:3]


def _two_bones(upper, lower, goal):
    """The turns that bring two bones' end to `goal`, bending as they do at rest, and how far the first must stretch."""
    first, second = vector.length(upper), vector.length(lower)
    distance = max(vector.length(goal), abs(first - second) + 0.05)
    stretch = max(1.0, (distance * 1.01 - second) / first)
    first *= stretch

    at_rest, toward = normalize(add(upper, lower)), normalize(goal)
    swing = vector.rotation_between(at_rest, toward)
    bulge = _rotated(swing, normalize(sub(upper, mul(at_rest, dot(upper, at_rest)))))
    along = (first * first - second * second + distance * distance) / (2 * distance)
    middle = add(mul(toward, along), mul(bulge, math.sqrt(max(0.0, first * first - along * along))))

    upper_turn = compose(vector.rotation_between(_rotated(swing, upper), middle), swing)
    onward = _rotated(_inverse(upper_turn), sub(mul(toward, distance), middle))
    return upper_turn, vector.rotation_between(lower, onward), stretch


def _thinned(keys):
    """Drops the keys in the middle of a stretch where nothing changes."""
    inner = (key for before, key, after in zip(keys, keys[1:], keys[2:]) if not before[1] == key[1] == after[1])
    return [keys[0], *inner, keys[-1]]
