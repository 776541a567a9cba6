"""Stone and fire that walk."""

from creatures import gestures, rigs, species
from creatures.parts import EMBER, FIRE, FLARE, ball, blaze, cap, fan, flame, gem, glowing, leaf, tinted
from creatures.publish import character
from creatures.repertoire import fighter

MEADOW_MOSS = "#8ee65a"  # the tint that a meadow gives, which the portrait shows


@character("golem", tint=MEADOW_MOSS)
def golem():
    """Its moss and sprouts take the tint of the land that it walks: green, frost, embers."""
    figure = species.stone_brute(1.12, "#9a9fae", "#5c6075", "#7be8ff")
    moss = tinted(cap("#c0c0c0", (0.85, 0.4, 0.7), (0, 1.0, -0.25), 6, 2))
    figure.put("chest", moss, gem("#7be8ff", 0.24, (0, 0.1, 0.88)))
    figure.put("chest", tinted(fan(leaf("#ffffff", (0, 0, 0), (0, 0.7, 0), 0.22), 2, 80, "z")).move(0, 1.3, -0.3))
    return fighter(figure, gestures.SLAM, gestures.BURST, hit=0.65, pace=0.8)


@character("firegolem")
def cinder_golem():
    figure = species.stone_brute(1.08, "#544050", EMBER, FLARE, seed=5)
    figure.put_pair("arm_r", flame((0.3, 0.65, 0), (0.6, 1.9, -0.1), 0.42))
    figure.put("chest", gem(FIRE, 0.34, (0, 0.1, 0.85)), flame((0, 1.0, -0.4), (0, 2.0, -0.7), 0.45))
    return fighter(figure, gestures.PUNCH, gestures.BURST, hit=0.55, pace=0.75)


@character("firespirit")
def fire_spirit():
    figure = rigs.blob(0.8, None, 0.95, 1.7)
    figure.put("head", glowing(ball(FIRE, 0.95).gradient(FLARE, FIRE)), figure.face.angry_eyes("#a82a12", size=1.15))
    figure.put("head", figure.face.grin(-24, 0.35, 2), flame((0, -0.6, -0.1), (0, -1.5, -0.7), 0.45))
    figure.joint("crest", "head", (0, 0.5, -0.2))
    figure.put("crest", blaze(0.66, colors=(FIRE, "#f0381f")).rotate(x=-15))
    figure.sway("crest_size", (-0.06, 0.16, -0.06), 0.3)
    figure.sway("crest", (0, 0, 7), 0.5)
    rigs.add_orbit(figure, "hips", flame((1.45, -0.2, 0), (1.45, 0.6, 0.2), 0.24), 2, period=1.0)
    return fighter(figure, gestures.GORE, gestures.BREATHE, hit=0.4, pace=1.0)
