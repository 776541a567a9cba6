"""Pickups, doors and the other things of a level."""

from .catalogue import LOUD, SOFT, sound
from .instruments import AH, OH, bell, chord, crackle, glitter, melody, metal, pitch, snap, thump, voice, whoosh, wood
from .synth import mixed, noise, saw, scattered, tone


@sound("coin", SOFT, variants=3)
def coin(chance):
    detune = chance.uniform(0.93, 1.1)
    ring = bell(0.26, 1760 * detune) + metal(0.12, 2200 * detune) * 0.3
    return metal(0.08, 1320 * detune) * 0.6 + ring.after(0.045)


@sound("coin_spill")
def coin_spill(chance):
    return scattered(0.7, 20, chance, lambda: metal(0.16, chance.uniform(1300, 2400))).struck(1.2)


@sound("soul_collect", SOFT, variants=3)
def soul_collect(chance):
    hertz = chance.uniform(520, 720)
    return tone(0.16, hertz, hertz * 1.7, hertz * 2, harmonics=(1, 0.15)).struck(2.5, attack=0.015).echoing(0.2)


@sound("soul_sell", SOFT)
def soul_sell(_chance):
    return tone(0.09, 1100, 600).struck(2, attack=0.008) * 0.7 + bell(0.22, pitch("G6")).after(0.06)


@sound("heal")
def heal(_chance):
    return (melody(bell, "F5 A5 C6 F6", 0.08, 0.5) + tone(0.6, 350, 700, vibrato=(7, 0.02)).swelled() * 0.35).echoing()


@sound("power_up")
def power_up(chance):
    rise = tone(0.42, 260, 1050, harmonics=(1, 0.3, 0.25), vibrato=(22, 0.07)).held()
    return (rise * 0.6 + chord(bell, "C6 G6 C7", 0.5).after(0.33) + glitter(0.3, 5, chance).after(0.4) * 0.3).echoing()


@sound("key")
def key(_chance):
    return (metal(0.15, 2500) * 0.6 + melody(bell, "A5 E6 A6", 0.07, 0.5).after(0.04)).echoing()


@sound("door_open")
def door_open(chance):
    grind = noise(0.7, chance).band_pass((380, 210), 2).normalised().trembling(19, 0.6).held()
    return wood(0.1, 260) * 0.7 + grind + crackle(0.6, 14, chance, 900) * 0.2 + thump(0.22, 85).after(0.6) * 0.7


@sound("cage_open")
def cage_open(_chance):
    hinge = saw(0.35, 560, 760, 690, vibrato=(37, 0.03)).band_pass(1700, 3).normalised().swelled()
    return metal(0.2, 950) + hinge.after(0.1) * 0.35 + metal(0.45, 560).after(0.42)


@sound("chest_open")
def chest_open(chance):
    creak = saw(0.28, 55, 120).band_pass((600, 1100), 6).normalised().swelled()
    shine = melody(bell, "G5 C6 E6 G6", 0.06, 0.55) * 0.6 + glitter(0.5, 8, chance) * 0.3
    return (wood(0.09, 420) * 0.8 + creak.after(0.04) * 0.7 + shine.after(0.27)).echoing()


@sound("teleport")
def teleport(chance):
    rise = tone(0.7, 200, 600, 2400, vibrato=(18, 0.1)).swelled(0.6) * 0.6 + whoosh(0.7, chance, 400, 5000, top=0.7)
    return (rise + glitter(0.35, 6, chance).after(0.5) * 0.5).echoing()


@sound("portal")
def portal(chance):
    hum = mixed(tone(1.0, hertz / 2, hertz, hertz) for hertz in (294, 441, 592)).trembling(8, 0.4).swelled()
    return (hum * 0.35 + whoosh(1.0, chance, 200, 1800, 700) * 0.7).echoing()


@sound("anvil")
def anvil(chance):
    return (metal(0.7, 1180) + snap(0.03, chance, 3500) + thump(0.08, 200) * 0.4).echoing(0.3)


@sound("room_clear")
def room_clear(_chance):
    return (melody(bell, "G5 C6 E6", 0.09, 0.35) + chord(bell, "C6 G6 C7", 0.7).after(0.27)).echoing()


@sound("revive", LOUD)
def revive(chance):
    choir = mixed(voice(1.2, chance, (pitch(note),), OH, AH, rasp=0.02) for note in "C4 G4 C5 E5".split()).swelled()
    return (choir * 0.35 + melody(bell, "C5 G5 C6 E6 G6 C7", 0.1, 0.6) * 0.6).echoing(0.6)
