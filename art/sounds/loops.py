"""Sounds that repeat without a seam. What pulses in them does so a whole number of times."""

from .catalogue import FAINT, loop
from .instruments import AH, EH, OH, crackle, metal, pitch, snap, thump, voice, whoosh, wood, zap
from .synth import noise, scattered, tone


@loop("loop_fire")
def fire(chance):
    roar = noise(2.25, chance).band_pass(420, 0.7).low_pass(1800).normalised().trembling(6.5, 0.3).looped()
    return roar + crackle(2.0, 44, chance, wrap=True) * 0.7


@loop("loop_wind")
def wind(chance):
    gusts = noise(3.25, chance).band_pass((520, 980, 640, 1250, 560, 520), 4).low_pass(3500).normalised()
    return (gusts + noise(3.25, chance).low_pass(350).normalised() * 0.4).looped()


@loop("loop_electricity")
def electricity(chance):
    hum = tone(1.5, 110, harmonics=(0.5, 0.5, 0.4, 0.3, 0.3, 0.2, 0.2))
    arcs = scattered(1.5, 11, chance, lambda: zap(chance.uniform(0.06, 0.18), chance).swelled(0.2), wrap=True)
    return hum * 0.15 + arcs + crackle(1.5, 40, chance, 4000, wrap=True) * 0.4


@loop("loop_blades")
def blades(chance):
    return noise(1.75, chance).band_pass(1300, 2).low_pass(4000).trembling(6, 0.92).trembling(6, 0.6).looped()


@loop("loop_crowd_walk", FAINT)
def crowd_walk(chance):
    def step():
        return snap(0.08, chance, chance.uniform(400, 900)).low_pass(2000) + thump(0.07, chance.uniform(90, 130)) * 0.5

    return scattered(3.0, 40, chance, step, wrap=True)


@loop("loop_crowd_fight")
def crowd_fight(chance):
    def blow():
        return thump(0.1, chance.uniform(120, 190)) + snap(0.07, chance, 1300)

    clashes = scattered(4.0, 13, chance, lambda: metal(0.2, chance.uniform(700, 1700)), wrap=True)
    swings = scattered(4.0, 11, chance, lambda: whoosh(0.2, chance, 400, chance.uniform(1000, 1800), 500), wrap=True)
    blows = scattered(4.0, 15, chance, blow, wrap=True)
    return clashes * 0.5 + swings * 0.7 + blows * 0.6


@loop("loop_crowd_voices", FAINT)
def crowd_voices(chance):
    def grunt():
        hertz = chance.uniform(110, 300)
        return voice(chance.uniform(0.15, 0.4), chance, (hertz, hertz * 1.2, hertz * 0.8), chance.choice((AH, OH, EH)))

    return scattered(4.0, 26, chance, grunt, wrap=True)


@loop("loop_countdown")
def countdown(_chance):
    silence = tone(1.0, 440) * 0
    return silence + wood(0.1, pitch("A5")).after(0.02) + wood(0.1, pitch("D5")).after(0.52) * 0.6
