"""Poses and motions, free of any one skeleton: a figure follows the entries it has joints for.

A pose maps names to three numbers:
    "<joint>"        a rotation in degrees; "neck" and "tail" are spread along their chains
    "<joint>_at"     a shift. For a hand it is the place to reach, in arm lengths from the shoulder; for a foot,
                     the step from where it stands, in leg lengths
    "<joint>_size"   growth, 0 being the size at rest
    "rear"           (amount, 0, 0): how far forefeet leave the ground and go with the body
"""

import math
from dataclasses import dataclass, replace
from typing import Callable

from kit.mesh import other_side
from kit.vector import ZERO, add, clamp, lerp, mul


def smooth(t):
    return t * t * (3 - 2 * t)


def snap(t):
    """Gathers speed right up to the key: for blows."""
    return t * t


def settle(t):
    return 1 - (1 - t) ** 3


def wave(phase):
    return math.sin(math.tau * phase)


def squash(amount):
    """A "_size" entry that flattens and widens; a negative amount stretches."""
    return (amount / 2, -amount, amount / 2)


def blend(a, b, t):
    return {name: lerp(a.get(name, ZERO), b.get(name, ZERO), t) for name in a.keys() | b.keys()}


def layered(a, b):
    return {name: add(a.get(name, ZERO), b.get(name, ZERO)) for name in a.keys() | b.keys()}


def mirrored(pose):
    flipped = {}
    for name, (x, y, z) in pose.items():
        if name.endswith("_at"):
            flipped[other_side(name.removesuffix("_at")) + "_at"] = (-x, y, z)
        else:
            flipped[other_side(name)] = (x, y, z) if name.endswith("_size") else (x, -y, -z)
    return flipped


def both(**pose):
    """A pose given for the right side, taken by both."""
    return mirrored(pose) | pose


@dataclass(frozen=True)
class Motion:
    length: float
    pose_at: Callable[[float], dict]
    events: tuple = ()
    loop: bool = False

    def with_events(self, *events):
        return replace(self, events=tuple(sorted(events, key=lambda event: event[0])))

    def looped(self):
        return replace(self, loop=True)

    def times_of(self, name):
        return [time for time, event in self.events if event == name]

    def plus(self, extra_at):
        """Lays `extra_at(time)` over the motion."""
        return replace(self, pose_at=lambda time: layered(self.pose_at(time), extra_at(time)))

    def during(self, start, end, extra_at):
        """Lays `extra_at(progress)` over one stretch of the motion."""
        return self.plus(lambda time: extra_at((time - start) / (end - start)) if start <= time <= end else {})

    def trembling(self, start, end, amount=2.5):
        def shudder(progress):
            angle = amount * wave(progress * (end - start) * 7.5) * math.sin(math.pi * progress)
            return {"head": mul((0.3, 1.5, 1.0), angle), "chest": (0, 0, angle * 0.6)}

        return self.during(start, end, shudder)

    def then(self, other):
        def pose_at(time):
            return self.pose_at(time) if time < self.length else other.pose_at(time - self.length)

        later = tuple((time + self.length, name) for time, name in other.events)
        return Motion(self.length + other.length, pose_at, self.events + later)


def keyed(stance, *keys):
    """Leaves `stance` through keys (time, pose) or (time, pose, easing). What a pose leaves out stays as in stance."""
    frames = [(0.0, stance, smooth), *((time, stance | pose, (*ease, smooth)[0]) for time, pose, *ease in keys)]

    def pose_at(time):
        for (start, a, _), (end, b, ease) in zip(frames, frames[1:]):
            if time < end:
                return blend(a, b, ease(clamp((time - start) / (end - start))))
        return frames[-1][1]

    return Motion(frames[-1][0], pose_at)


def cycle(stance, length, extra_at):
    """A loop that lays `extra_at(phase)` over `stance`, the phase running from 0 to 1."""
    return Motion(length, lambda time: layered(stance, extra_at(time / length)), loop=True)
