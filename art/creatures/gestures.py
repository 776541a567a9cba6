"""The two telling poses of each blow or spell: the wind-up, and the moment that it lands."""

from typing import NamedTuple

from creatures.motion import both, squash


class Gesture(NamedTuple):
    windup: dict
    blow: dict


_CROUCH = dict(hips_at=(0, -0.25, -0.1), root_size=squash(0.06))
_LEAN_BACK = dict(hips_at=(0, -0.08, -0.22), foot_r_at=(0.08, 0, -0.3))
_LUNGE = dict(hips_at=(0, -0.22, 0.42), foot_l_at=(-0.05, 0, 0.7), foot_r_at=(0.08, 0, -0.25), jaw=(22, 0, 0))
_SHIELD_UP = dict(hand_l_at=(-0.25, -0.2, 0.7))
_SHIELD_BACK = dict(hand_l_at=(-0.65, -0.45, 0.05), hand_l=(0, -40, 0))

# With arms

SLASH = Gesture(
    _LEAN_BACK | _SHIELD_UP
    | dict(chest=(-8, 55, 0), head=(-8, -40, 0), hand_r_at=(0.9, 0.2, 0), hand_r=(58, 105, 0)),
    _LUNGE | _SHIELD_BACK
    | dict(chest=(14, -50, 0), head=(-18, 38, 0), hand_r_at=(0.1, -0.1, 1.15), hand_r=(76, -5, 0)),
)
BACKHAND = Gesture(
    _LEAN_BACK | _SHIELD_BACK
    | dict(chest=(8, -62, 0), head=(-12, 45, 0), hand_r_at=(-0.35, -0.05, 0.85), hand_r=(68, -60, 0)),
    _LUNGE | _SHIELD_UP
    | dict(chest=(4, 42, 0), head=(-12, -32, 0), hand_r_at=(0.9, 0.05, 0.7), hand_r=(82, 40, 0)),
)
CHOP = Gesture(
    _LEAN_BACK | _SHIELD_UP
    | dict(chest=(-18, 25, 0), hand_r_at=(0.55, 0.95, -0.05), hand_r=(-60, 0, -10), root_size=squash(-0.07)),
    _LUNGE | _SHIELD_BACK
    | dict(chest=(26, -25, 0), head=(-25, 18, 0), hand_r_at=(0.4, 0, 1.15), hand_r=(72, 20, 0), root_size=squash(0.07)),
)
# From over the shoulder and across the body, so that its arc shows from above.
CLEAVE = Gesture(
    SLASH.windup | dict(chest=(-14, 60, 10), hand_r_at=(0.85, 0.7, -0.1), hand_r=(28, 115, 0)),
    SLASH.blow | dict(chest=(22, -58, -8), hand_r_at=(0.05, -0.2, 1.15), hand_r=(74, -18, 0)),
)
THRUST = Gesture(
    _LEAN_BACK | _SHIELD_UP
    | dict(chest=(-6, 45, 0), head=(-8, -38, 0), hand_r_at=(0.65, -0.25, -0.35), hand_r=(88, -45, 0)),
    _LUNGE | _SHIELD_BACK
    | dict(chest=(12, -35, 0), head=(-20, 30, 0), hand_r_at=(0.55, 0.05, 1.15), hand_r=(80, 30, 0)),
)
PUNCH = Gesture(THRUST.windup | dict(hand_r=(0, 0, 0)), THRUST.blow | dict(hand_r=(0, 25, 0)))
SLAM = Gesture(
    both(hand_r_at=(0.2, 1.05, 0.05), hand_r=(-60, 0, 0), chest=(-22, 0, 0), root_size=squash(-0.09), jaw=(15, 0, 0)),
    both(hand_r_at=(-0.12, -0.1, 1.1), hand_r=(45, 0, 0), chest=(38, 0, 0), head=(-35, 0, 0), jaw=(28, 0, 0))
    | dict(hips_at=(0, -0.3, 0.25), root_size=squash(0.1)),
)
THROW = Gesture(
    CHOP.windup | dict(chest=(-12, 45, 0), head=(-5, -35, 0)),
    CHOP.blow | dict(chest=(14, -35, 0), hand_r_at=(0.4, 0.25, 1.1), hand_r=(45, 25, 0)),
)
BOLT = Gesture(
    _LEAN_BACK | both(hand_r_at=(0.55, 0.3, 0.1), hand_r=(-25, 0, -15), chest=(-16, 0, 0)),
    _LUNGE | both(hand_r_at=(0.05, 0.15, 1.1), hand_r=(35, 0, 0), chest=(16, 0, 0), head=(-24, 0, 0)),
)
INVOKE = Gesture(
    _CROUCH | both(hand_r_at=(-0.05, -0.4, 0.7), hand_r=(25, 0, 0), chest=(22, 0, 0), head=(5, 0, 0)),
    both(hand_r_at=(0.75, 0.8, 0.25), hand_r=(5, 0, -15), chest=(-14, 0, 0), head=(-20, 0, 0), jaw=(28, 0, 0))
    | dict(hips_at=(0, 0.2, 0), root_size=squash(-0.08), wing_r=(0, 0, 20), wing_l=(0, 0, -20)),
)
RAISE = Gesture(
    _CROUCH | dict(chest=(16, 25, 0), hand_r_at=(0.45, -0.7, 0.1), hand_r=(80, 0, 0)),
    dict(chest=(-10, -15, 10), head=(-22, 10, 0), hand_r_at=(0.6, 1.0, 0.3), hand_r=(5, 0, -12), jaw=(20, 0, 0))
    | _SHIELD_BACK | dict(hips_at=(0, 0.1, 0), root_size=squash(-0.08)),
)
BURST = Gesture(
    INVOKE.windup | dict(root_size=squash(0.16)),
    both(hand_r_at=(1.1, 0.2, 0.15), hand_r=(0, 0, -50), chest=(-16, 0, 0), head=(-18, 0, 0), jaw=(35, 0, 0))
    | both(foot_r_at=(0.2, 0, 0), root_size=(0.08, 0.1, 0.08)),
)
WHIRL = Gesture(
    SLASH.windup | _CROUCH | dict(hips=(0, 30, 0)),
    both(hand_r_at=(1.05, -0.05, 0.15), hand_r=(85, 90, 0), foot_r_at=(0.15, 0, 0), hips_at=(0, -0.12, 0)),
)
BARGE = Gesture(
    _LEAN_BACK | dict(chest=(-10, -30, 0), head=(-5, 25, 0), hand_l_at=(-0.5, -0.1, 0.2)),
    dict(chest=(24, 28, 0), head=(-15, -25, 0), hand_l_at=(-0.05, 0.1, 0.95), hand_l=(-20, -28, 0), jaw=(20, 0, 0))
    | dict(hips_at=(0, -0.2, 0.2), hand_r_at=(0.6, -0.4, -0.3)),
)
PINCH = Gesture(
    both(hand_r_at=(0.9, 0.45, 0.2), hand_r=(-30, 35, 0), hips=(-14, 0, 0), hips_at=(0, 0.15, -0.3)),
    both(hand_r_at=(-0.15, 0, 1.1), hand_r=(5, -30, 0), hips=(8, 0, 0), hips_at=(0, -0.1, 0.55)),
)
POUND = Gesture(
    both(hand_r_at=(0.5, 0.95, 0.1), hand_r=(-75, 0, 0), hips=(-20, 0, 0), hips_at=(0, 0.3, -0.2)),
    both(hand_r_at=(0.15, 0, 1.1), hand_r=(0, -10, 0), hips=(6, 0, 0), hips_at=(0, -0.15, 0.3)),
)
SHOOT = Gesture(
    dict(chest=(0, 55, 0), head=(-10, -50, 0), hand_l_at=(-0.65, 0.15, 0.8), hand_l=(-12, -55, 0))
    | dict(hand_r_at=(-0.45, 0.1, 0.55), foot_r_at=(0.1, 0, -0.35), foot_l_at=(0, 0, 0.25)),
    dict(chest=(-8, 62, 0), head=(-12, -55, 0), hand_l_at=(-0.75, 0.25, 0.75), hand_l=(-12, -60, 0))
    | dict(hand_r_at=(0.7, 0.3, 0.3), foot_r_at=(0.1, 0, -0.35), foot_l_at=(0, 0, 0.25)),
)

# With jaws and hooves

_REARING = dict(hips=(-38, 0, 0), rear=(1, 0, 0), head=(12, 0, 0), jaw=(25, 0, 0)) | both(
    paw_r_at=(0.05, 0.3, 0.35), wing_r=(0, 0, 35)
)
BITE = Gesture(
    dict(hips_at=(0, 0.05, -0.4), neck=(-35, 0, 0), head=(5, 0, 0), jaw=(40, 0, 0), tail=(25, 0, 0)),
    dict(hips_at=(0, -0.12, 0.6), neck=(48, 0, 0), head=(-34, 0, 0), head_size=(0.12, 0.12, 0.12), jaw=(0, 0, 0)),
)
BREATHE = Gesture(
    BITE.windup | both(head=(-15, 0, 0), jaw=(5, 0, 0), head_size=(0.18, 0.18, 0.1), wing_r=(0, 0, 30)),
    dict(hips_at=(0, -0.15, 0.3), neck=(36, 0, 0), head=(-30, 0, 0), jaw=(45, 0, 0), tail=(30, 0, 0)),
)
GORE = Gesture(
    dict(hips_at=(0, -0.1, -0.45), hips=(5, 0, 0), neck=(22, 0, 0), head=(18, -15, 0)),
    dict(hips_at=(0, 0.05, 0.7), hips=(-10, 0, 0), neck=(-15, 0, 0), head=(-22, 18, 12), jaw=(20, 0, 0)),
)
RAM = Gesture(
    dict(hips_at=(0, 0, -0.4), hips=(-12, 0, 0), head=(-20, 0, 0), paw_r_at=(0, 0.35, -0.3), jaw=(25, 0, 0)),
    dict(hips_at=(0, -0.1, 0.2), hips=(4, 0, 0), neck=(15, 0, 0), head=(20, 0, 0), tail=(50, 0, 0)),
)
STOMP = Gesture(
    SLAM.windup | _REARING | dict(chest=(0, 0, 0)),
    SLAM.blow | dict(hips=(7, 0, 0), chest=(14, 0, 0), head=(-15, 0, 0)) | both(paw_r_at=(0.12, 0, 0.35)),
)
HOWL = Gesture(
    _CROUCH | dict(neck=(22, 0, 0), head=(10, 0, 0)),
    INVOKE.blow | _REARING | dict(hips=(-22, 0, 0), chest=(0, 0, 0), head=(-5, 0, 0), jaw=(45, 0, 0)),
)
LASH = Gesture(dict(hips=(0, 35, 0), tail=(15, -70, 0), head=(-8, -25, 0)), dict(tail=(0, 35, 0), jaw=(25, 0, 0)))
