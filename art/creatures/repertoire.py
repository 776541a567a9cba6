"""Gives a figure the clips, and the clips the events, that the game expects of its role."""

from creatures import gestures, moves
from creatures.motion import Motion

END_MARGIN = 0.05  # an end event comes this long before its clip ends


def as_attack(motion, *leading):
    hits = motion.times_of("hit")
    sound = (max(0.02, hits[0] - 0.12), "AttackSound")
    return _ended(motion, "EndAttack", *leading, sound, *((time, "Attack") for time in hits))


def as_skill(motion, *extra):
    return _ended(motion, "EndSkill", *extra, *((time, "Skill") for time in motion.times_of("hit")))


def _ended(motion, end, *events):
    return motion.with_events(*events, (motion.length - END_MARGIN, end))


def fighter(figure, attack, cast=gestures.BOLT, hit=0.45, release=0.6, pace=0.55):
    """`attack` and `cast` are gestures that land at `hit` and `release`, or whole motions."""

    def performed(move, time):
        return move if isinstance(move, Motion) else moves.strike(figure, move, time)

    figure.motions |= {
        "idle": moves.idle(figure),
        "walk": moves.walk(figure, pace),
        "attack": as_attack(performed(attack, hit)),
        "cast": as_skill(performed(cast, release)),
        "knockback": moves.knockback(figure),
        "death": moves.death(figure),
    }
    return figure


def boss(figure, attack, *skills, roar=gestures.BURST, show=0, pace=0.9):
    """`skills` are motions, in the order of the boss's skill list; its intro is `roar`, then skill `show`."""
    fighter(figure, attack, skills[0], hit=0.6, pace=pace)
    figure.motions |= {f"skill_{index}": as_skill(skill) for index, skill in enumerate(skills)}

    opening = roar if isinstance(roar, Motion) else moves.strike(figure, roar, 0.5, hold=0.6, recover=0.3)
    intro = opening.with_events().then(skills[show])
    casts = ((time, "CastReview") for time in intro.times_of("hit"))
    figure.motions["review"] = _ended(intro, "EndReview", *casts, (intro.length - 0.3, "EndReviewAnimation"))
    return figure


def townsperson(figure):
    figure.motions |= {
        "idle": moves.idle(figure, 2.4),
        "walk": moves.walk(figure, 0.55, 0.85),
        "talk": moves.talk(figure),
        "cheer": moves.cheer(figure),
    }
    return figure


def villager(figure):
    townsperson(figure).motions |= {"help": moves.call_for_help(figure), "hostage": moves.cower(figure)}
    return figure
