"""Motions that all figures share. Each starts from and returns to the figure's own stance."""

import math

from creatures import gestures
from creatures.motion import blend, both, cycle, keyed, settle, smooth, snap, squash, wave
from kit.vector import clamp

BLOW_TIME = 0.1


# Standing and walking


def idle(figure, length=2.0):
    def breathe(phase):
        rise, lag = wave(phase), wave(phase - 0.15)
        body = dict(hips_at=(0, 0.045 * rise - 0.045, 0), chest=(-2.5 * lag, 0, 0), neck=(5 * lag, 0, 0))
        head = dict(head=(2 * wave(phase - 0.3), 7 * wave(phase + 0.25), 0), jaw=(3 + 3 * rise, 0, 0))
        return body | head | _arms(figure, both(hand_r_at=(0, 0.05 * lag, 0), hand_r=(3 * lag, 0, 0)))

    return cycle(figure.stance, length, breathe)


def walk(figure, length=0.55, vigour=1.0):
    return cycle(figure.stance, length, lambda phase: figure.gait(figure, phase, vigour))


def striding(figure, phase, vigour):
    swing, bounce = wave(phase + 0.25) * vigour, wave(2 * phase - 0.5) * vigour
    arms = dict(hand_r_at=(0, -0.08 * swing, -0.36 * swing), hand_l_at=(0, 0.08 * swing, 0.42 * swing))
    arms |= dict(hand_r=(10 * vigour + 14 * swing, 0, 0), hand_l=(-8 * swing, 0, 0))
    return _step("foot_r", phase, 0.62 * vigour) | _step("foot_l", phase + 0.5, 0.62 * vigour) | _arms(figure, arms) | {
        "hips_at": (0, 0.1 * bounce - 0.04, 0),
        "hips": (6 * vigour, -8 * swing, 3 * wave(phase) * vigour),
        "chest": (6 * vigour, 20 * swing, 0),
        "head": (-10 * vigour + 3 * bounce, -10 * swing, 0),
        "cape": (30 * vigour + 6 * bounce, 0, 0),
    }


def trotting(figure, phase, vigour):
    """For four legs or more: neighbours step in turn."""
    pose = dict(hips_at=(0, 0.07 * wave(2 * phase) * vigour, 0), hips=(0, 3 * wave(phase), 3 * wave(phase + 0.25)))
    pose |= dict(neck=(7 * wave(2 * phase - 0.2), 0, 0), head=(-4 * wave(2 * phase - 0.2), 0, 0))
    legs = [limb.end for limb in figure.limbs if limb.kind != "arm"]
    reach = (0.5 if len(legs) <= 4 else 0.22) * vigour
    for index, foot in enumerate(legs):
        pose |= _step(foot, phase + (index // 2 + index % 2) / 2, reach)
    return pose


def slithering(figure, phase, vigour):
    pose = {f"tail_{link}": (0, 20 * vigour * wave(phase - link * 0.2), 0) for link in range(1, 8)}
    return pose | dict(hips=(0, 0, 7 * wave(phase)), neck=(14, 0, -16 * wave(phase)), head=(-12, 0, 9 * wave(phase)))


def gliding(figure, phase, vigour):
    arms = both(hand_r_at=(0.05, 0.04 * wave(phase), -0.18))
    return _arms(figure, arms) | dict(hips=(14, 0, 3 * wave(phase)), head=(-12, 0, 0), cape=(22, 0, 0))


def _step(foot, phase, reach):
    """On the ground a foot moves back at a steady pace; then it is lifted and brought forward."""
    on_ground, phase = 0.4, phase % 1
    if phase < on_ground:
        return {f"{foot}_at": (0, 0, reach * (1 - 2 * phase / on_ground))}
    swing = (phase - on_ground) / (1 - on_ground)
    lift = math.sin(math.pi * swing)
    return {f"{foot}_at": (0, reach * 0.62 * lift, reach * (2 * smooth(swing) - 1)), foot: (40 * wave(swing), 0, 0)}


def _arms(figure, pose):
    return pose if "hand_r_at" in figure.stance else {}


# Fighting. These mark each landing blow with the event "hit", which a repertoire renames.


def strike(figure, gesture, hit, hold=0.12, recover=0.38):
    return combo(figure, [(gesture, hit)], hold, recover)


def combo(figure, blows, hold=0.12, recover=0.38):
    """`blows` are pairs of gesture and the time at which it lands."""
    keys, start = [], 0.0
    for gesture, hit in blows:
        windup, blow = figure.stance | gesture.windup, figure.stance | gesture.blow
        drawn = hit - BLOW_TIME
        keys += [(start + (drawn - start) * 0.7, blend(figure.stance, windup, 0.9)), (drawn, windup)]
        keys += [(hit, blow, snap), (hit + 0.06, blend(windup, blow, 1.08), settle)]
        start = hit + 0.06
    motion = keyed(figure.stance, *keys, (hit + hold, blow), (hit + hold + recover, {}))
    if hold > 0.4:
        motion = motion.trembling(hit, hit + hold)
    return motion.with_events(*((time, "hit") for _, time in blows))


def spin(figure, hit, duration=0.35, turns=1, gesture=gestures.WHIRL):
    def whirl(time):
        progress = clamp((time - hit + BLOW_TIME) / (duration + BLOW_TIME))
        return dict(root=(0, -360 * turns * (1 - (1 - progress) ** 1.4), 0))

    return strike(figure, gesture, hit, duration).plus(whirl)


def leap(figure, takeoff, hit, height=1.6, gesture=gestures.SLAM, recover=0.55):
    crouch = gestures.INVOKE.windup | dict(root_size=squash(0.14))
    airborne = gesture.windup | both(root_at=(0, height, 0), foot_r_at=(0.05, 0.3, -0.2))
    keys = [(takeoff * 0.8, crouch), (takeoff, crouch), (max(hit - 0.14, takeoff + 0.05), airborne, settle)]
    keys += [(hit, gesture.blow, snap), (hit + recover * 0.45, gesture.blow), (hit + recover * 1.3, {})]
    return keyed(figure.stance, *keys).with_events((hit, "hit"))


def charge(figure, gesture, hit, duration):
    def run(progress):
        legs = figure.gait(figure, progress * round(duration / 0.36), 1.2)
        return blend({}, {name: value for name, value in legs.items() if name.startswith(("foot", "paw", "hips"))},
                     min(1.0, 8 * progress, 8 * (1 - progress)))

    return strike(figure, gesture, hit, duration).during(hit, hit + duration, run)


def sweep(figure, gesture, hit, duration, angle=28):
    """Holds the blow while the head swings from side to side."""
    return strike(figure, gesture, hit, duration).during(
        hit, hit + duration, lambda progress: dict(neck=(0, angle * wave(progress), 0))
    )


def knockback(figure):
    reeling = dict(hips_at=(0, -0.1, -0.3), hips=(-10, 0, 0), chest=(-18, 0, 6), neck=(-25, 0, 0), head=(-16, 12, 0))
    reeling |= both(hand_r_at=(0.7, 0.15, 0.6), hand_r=(-20, 0, -35), jaw=(30, 0, 0), foot_r_at=(0, 0.1, 0.2))
    eased = blend(figure.stance, figure.stance | reeling, 0.6)
    return keyed(figure.stance, (0.07, reeling | dict(root_size=squash(0.12)), settle), (0.4, eased))


def death(figure):
    """Those who stand upright fall on their backs, the others roll over."""
    upright = figure.gait in (striding, gliding)
    limp = both(hand_r_at=(0.95, 0.1, 0), hand_r=(0, 0, -60), jaw=(30, 0, 0), head=(-5, 25, 0))

    def fallen(angle, height):
        tipped = (-angle, 0, 0) if upright else (0, 0, angle)
        return limp | dict(root=tipped, root_at=(0 if upright else angle / 90, height, angle / 150 if upright else 0))

    struck = knockback(figure).pose_at(0.07)
    keys = [(0.08, struck, settle), (0.3, fallen(45, 0.9), settle), (0.48, fallen(90, 0.6), snap)]
    keys += [(0.6, fallen(82, 0.8), settle), (0.74, fallen(88, 0.6), snap), (1.0, fallen(88, 0.6))]
    return keyed(figure.stance, *keys)


# Town life


def talk(figure):
    def explain(phase):
        hand = dict(hand_l_at=(-0.15 + 0.15 * wave(phase), 0.35 + 0.12 * wave(3 * phase), 0.15))
        return hand | dict(head=(5 * wave(3 * phase), 6 * wave(phase), 4 * wave(phase)), chest=(2, 6 * wave(phase), 0))

    return cycle(figure.stance, 2.0, explain)


def cheer(figure):
    def hop(phase):
        height = wave(phase)
        air = dict(root_at=(0, 0.8 * max(0.0, height), 0), hips_at=(0, 0.25 * min(0.0, height), 0))
        return air | both(hand_r_at=(0, 0.25 * height, 0), root_size=squash(-0.07 * height))

    arms_up = both(hand_r_at=(0.75, 0.6, 0.25), hand_r=(0, 0, -18), head=(-22, 0, 0))
    return cycle(figure.stance | arms_up, 0.6, hop)


def call_for_help(figure):
    arms_up = both(hand_r_at=(0.7, 0.75, 0.3), hand_r=(0, 0, -15), head=(-20, 0, 0))

    def flail(progress):
        swing = wave(3 * progress)
        return both(hand_r_at=(0.25 * swing, -0.15 * swing, 0), root_at=(0, 0.3 * abs(swing), 0))

    return keyed(figure.stance, (0.2, arms_up), (1.4, arms_up), (1.7, {})).during(0.2, 1.4, flail)


def cower(figure):
    huddled = both(hand_r_at=(-0.05, 0.3, 0.65), hips_at=(0, -0.3, 0), chest=(10, 0, 0), head=(-18, 0, 0))

    def shiver(phase):
        return dict(chest=(0, 0, 2 * wave(12 * phase)), head=(0, 25 * wave(phase), 0))

    return cycle(figure.stance | huddled, 2.0, shiver)
