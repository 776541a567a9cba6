"""Weapons, wounds, enemies and bosses."""

from .catalogue import FAINT, LOUD, SOFT, sound
from .instruments import AH, EH, OH, blast, brass, chord, crackle, glitter, metal, snap, thump, voice, whoosh
from .synth import mixed, noise, saw, scattered, tone


@sound("sword_swing", SOFT, variants=3)
def sword_swing(chance):
    centre = chance.uniform(1700, 2500)
    return whoosh(0.22, chance, 500, centre, 700) + metal(0.18, centre * 1.2).after(0.06) * 0.05


@sound("sword_swing_heavy", variants=2)
def sword_swing_heavy(chance):
    return whoosh(0.36, chance, 260, chance.uniform(1200, 1600), 320) + whoosh(0.3, chance, 140, 380, 150) * 0.6


@sound("sword_hit", variants=3)
def sword_hit(chance):
    edge = snap(0.13, chance, (4200, 1200)) + metal(0.16, chance.uniform(1300, 1900)) * 0.25
    return (edge + thump(0.14, chance.uniform(130, 170)) * 0.35).driven(1.6)


@sound("critical_hit", LOUD)
def critical_hit(chance):
    impact = snap(0.2, chance, (5000, 900)) + thump(0.25, 110) * 0.55 + metal(0.45, 1750) * 0.5
    return impact.driven(1.8).echoing(0.25)


@sound("enemy_swing", FAINT, variants=2)
def enemy_swing(chance):
    return whoosh(0.2, chance, 350, chance.uniform(900, 1300), 400)


@sound("enemy_hit", SOFT, variants=3)
def enemy_hit(chance):
    return (thump(0.12, chance.uniform(150, 220)) * 0.5 + snap(0.08, chance, (1600, 600)) * 0.9).driven(1.4)


@sound("enemy_death", SOFT, variants=3)
def enemy_death(chance):
    hertz = chance.uniform(300, 460)
    puff = snap(0.3, chance, (1800, 350)) * 0.7 + tone(0.07, 260, 760).struck() * 0.7
    return voice(0.22, chance, (hertz, hertz * 1.15, hertz * 0.55), EH) * 0.6 + puff.after(0.05)


@sound("enemy_spawn", FAINT)
def enemy_spawn(chance):
    return whoosh(0.3, chance, 250, 1300, top=0.7) + tone(0.1, 200, 560).struck().after(0.2)


@sound("player_hurt", variants=2)
def player_hurt(chance):
    hertz = chance.uniform(190, 240)
    return voice(0.2, chance, (hertz, hertz * 0.72), OH) * 0.7 + thump(0.14, 120) * 0.8 + snap(0.06, chance, 1500) * 0.7


@sound("player_death", LOUD)
def player_death(chance):
    fall = thump(0.3, 85) + metal(0.3, 640) * 0.3 + metal(0.3, 910).after(0.11) * 0.2
    return (voice(0.6, chance, (250, 230, 160, 95), AH) * 0.8 + fall.after(0.5)).echoing()


@sound("footstep", FAINT, variants=3)
def footstep(chance):
    return snap(0.08, chance, chance.uniform(550, 900)).low_pass(2200) + thump(0.06, chance.uniform(100, 130)) * 0.4


@sound("arrow_shoot", SOFT, variants=2)
def arrow_shoot(chance):
    hertz = chance.uniform(230, 290)
    twang = saw(0.16, hertz * 1.2, hertz, hertz).low_pass((3500, 400)).struck()
    return twang + whoosh(0.22, chance, 3600, 1400, top=0.2) * 0.5


@sound("explosion", LOUD, variants=2)
def explosion(chance):
    return blast(0.85, chance, chance.uniform(3500, 5000)) + crackle(0.6, 16, chance, 1500).struck(2).after(0.08) * 0.25


@sound("fuse", SOFT)
def fuse(chance):
    return (noise(0.9, chance).band_pass((3500, 6000)) * 0.4 + crackle(0.9, 50, chance, 3800)).held()


@sound("jump")
def jump(chance):
    return whoosh(0.35, chance, 250, 1600) + tone(0.25, 140, 420).struck(2.5) * 0.5


@sound("falling", SOFT)
def falling(chance):
    return tone(0.8, 1700, 1100, 480).swelled(0.6) * 0.5 + whoosh(0.8, chance, 2200, 500, top=0.8)


@sound("dash")
def dash(chance):
    return whoosh(0.5, chance, 300, 1700, 800, 300, top=0.25).trembling(24, 0.35)


@sound("web_shot", SOFT)
def web_shot(chance):
    return whoosh(0.22, chance, 1200, 4200, top=0.15) + tone(0.14, 900, 240, vibrato=(45, 0.2)).struck() * 0.6


@sound("splash")
def splash(chance):
    drops = scattered(0.45, 10, chance, lambda: tone(0.06, chance.uniform(350, 700), 1400).struck())
    return whoosh(0.55, chance, 900, 2400, 1100, top=0.1) + drops.struck(1.5) * 0.6 + thump(0.12, 130) * 0.5


@sound("summon")
def summon(chance):
    drone = chord(brass, "A2 Eb3 A3", 0.9).trembling(11, 0.5).swelled(0.7)
    return (drone + whoosh(0.9, chance, 200, 2200, top=0.8) * 0.6 + thump(0.3, 90).after(0.7)).echoing()


@sound("boss_appear", LOUD)
def boss_appear(chance):
    stabs = chord(brass, "D2 D3 A3", 0.3) + chord(brass, "Eb2 Eb3 Bb3 Eb4", 1.1).after(0.36)
    return (stabs + blast(0.4, chance, 1200) * 0.6 + blast(1.1, chance, 1600).after(0.36) * 0.7).echoing(0.6)


@sound("boss_roar", LOUD, variants=2)
def boss_roar(chance):
    hertz = chance.uniform(80, 110)
    contour = [hertz * ratio for ratio in (0.8, 1.3, 1.15, 0.6)]
    low = voice(1.15, chance, contour, AH, rasp=0.7)
    high = voice(1.15, chance, [step * 1.48 for step in contour], AH, rasp=0.7)
    return (low + high * 0.6).trembling(27, 0.4).low_pass(2600).echoing(0.5)


@sound("boss_screech", LOUD)
def boss_screech(chance):
    return voice(0.85, chance, (480, 820, 760, 400), (1100, 2500), EH, rasp=0.6).trembling(38, 0.4).echoing(0.45)


@sound("boss_slam", LOUD, variants=2)
def boss_slam(chance):
    rubble = crackle(0.55, 22, chance, 900).struck(2).after(0.06)
    return (blast(0.7, chance, 1900) + thump(0.4, chance.uniform(55, 70)) * 0.7 + rubble * 0.5).driven(1.4)


@sound("boss_death", LOUD)
def boss_death(chance):
    blasts = mixed(blast(0.5, chance).after(delay) * 0.6 for delay in (0.0, 0.3, 0.55)) + blast(1.2, chance).after(0.9)
    groan = voice(1.3, chance, (150, 160, 100, 48), AH, rasp=0.7)
    return groan * 0.7 + blasts + glitter(0.7, 9, chance).after(1.1) * 0.2


@sound("telegraph", SOFT)
def telegraph(_chance):
    return tone(0.5, 260, 520, harmonics=(1, 0.4, 0.3)).trembling(14, 0.8).swelled(0.8)
