"""A cast and an impact for each element."""

from .catalogue import LOUD, SOFT, sound
from .instruments import bell, blast, crackle, glitter, melody, metal, snap, thump, whoosh, zap
from .synth import noise, saw, scattered, tone


@sound("steel_cast")
def steel_cast(chance):
    return whoosh(0.36, chance, 700, 4200, 1400) + metal(0.5, 2100).after(0.1) * 0.35


@sound("steel_impact")
def steel_impact(chance):
    return (metal(0.3, 1050) * 0.7 + snap(0.12, chance, (4500, 1200)) + thump(0.15, 130) * 0.7).driven(1.4)


@sound("fire_cast")
def fire_cast(chance):
    flare = whoosh(0.55, chance, 200, 1100, 600, 250, top=0.25)
    return flare.trembling(31, 0.35) + crackle(0.5, 14, chance).held() * 0.3


@sound("fire_impact")
def fire_impact(chance):
    return blast(0.5, chance, 2800) + crackle(0.55, 20, chance).struck(2) * 0.4


@sound("frost_cast")
def frost_cast(chance):
    return (whoosh(0.45, chance, 1800, 6000) * 0.6 + melody(bell, "E6 B6 E7 B7", 0.055, 0.3) * 0.5).echoing(0.3)


@sound("frost_impact")
def frost_impact(chance):
    splinters = scattered(0.24, 12, chance, lambda: metal(0.14, chance.uniform(1900, 3900))).struck(2)
    return snap(0.14, chance, 4600) + splinters * 0.7 + thump(0.1, 190) * 0.5


@sound("lightning_cast")
def lightning_cast(chance):
    return zap(0.38, chance).held(0.05, 0.7) + tone(0.18, 400, 2600).swelled() * 0.3


@sound("lightning_impact")
def lightning_impact(chance):
    return snap(0.1, chance, 3600) + zap(0.28, chance, 300).struck(3) + thump(0.14, 130) * 0.5


@sound("thunder", LOUD)
def thunder(chance):
    rumble = noise(1.3, chance).low_pass((900, 300, 130)).normalised().trembling(9, 0.5).struck(2.5, attack=0.06)
    return (snap(0.2, chance, 3200) + zap(0.18, chance).struck() * 0.7 + blast(0.6, chance, 6000) + rumble).driven(1.3)


@sound("magic_cast", SOFT)
def magic_cast(chance):
    rise = tone(0.35, 420, 1400, vibrato=(24, 0.05))
    return (rise.swelled(0.3) + glitter(0.3, 6, chance).after(0.08) * 0.5).echoing(0.3)


@sound("magic_impact", SOFT)
def magic_impact(chance):
    fall = tone(0.22, 1100, 240, vibrato=(35, 0.08))
    return fall.struck() + snap(0.14, chance, 2200) * 0.6 + glitter(0.2, 4, chance) * 0.3


@sound("dark_cast")
def dark_cast(chance):
    moan = saw(0.6, 210, 105, vibrato=(9, 0.05)) + saw(0.6, 297, 148)
    return (moan.low_pass((400, 1800, 300), 3).swelled(0.3) * 0.4 + whoosh(0.6, chance, 1600, 300) * 0.6).echoing()
