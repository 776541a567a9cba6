"""Buttons, rewards and fanfares, all in the key of C so that they can overlap."""

from .catalogue import FAINT, LOUD, SOFT, sound
from .instruments import bell, blast, brass, chord, glitter, melody, metal, pitch, snap, thump, whoosh, wood
from .synth import scattered, tone


@sound("button", SOFT)
def button(_chance):
    return tone(0.08, 420, 820, 900).struck() + wood(0.03, 1500) * 0.35


@sound("toggle", SOFT)
def toggle(_chance):
    return wood(0.04, 900) + wood(0.07, 1350).after(0.05)


@sound("panel_open", SOFT)
def panel_open(chance):
    return whoosh(0.2, chance, 500, 2600, top=0.6) * 0.6 + wood(0.12, pitch("G5")).after(0.12)


@sound("panel_close", SOFT)
def panel_close(chance):
    return whoosh(0.18, chance, 2400, 500) * 0.6 + wood(0.12, pitch("C5")).after(0.1)


@sound("denied", SOFT)
def denied(_chance):
    return melody(brass, "Eb3 C3", 0.12, 0.13)


@sound("popup", SOFT)
def popup(_chance):
    return tone(0.08, 300, 900).struck(2) + bell(0.3, pitch("C6")).after(0.06) * 0.7


@sound("purchase")
def purchase(chance):
    till = snap(0.05, chance, 2400) * 0.7 + chord(bell, "G6 C7", 0.55).after(0.08)
    return till + scattered(0.22, 5, chance, lambda: metal(0.12, chance.uniform(2200, 3200))) * 0.4


@sound("upgrade")
def upgrade(_chance):
    run = melody(bell, "C6 E6 G6 C7", 0.055, 0.35)
    return (metal(0.3, 1050) * 0.7 + thump(0.1, 170) * 0.5 + run.after(0.06)).echoing(0.3)


@sound("unlock")
def unlock(chance):
    latch = metal(0.07, 1400) + metal(0.12, 950).after(0.08)
    run = melody(bell, "F5 C6 G6 C7", 0.08, 0.6)
    return (latch + run.after(0.2) + glitter(0.5, 7, chance).after(0.4) * 0.4).echoing()


@sound("equip", SOFT)
def equip(chance):
    return snap(0.07, chance, 1100) + metal(0.2, 1500).after(0.05) * 0.6 + thump(0.08, 170).after(0.05) * 0.6


@sound("claim")
def claim(chance):
    return (melody(bell, "E6 G6 C7", 0.07, 0.4) + glitter(0.3, 5, chance).after(0.15) * 0.35).echoing(0.3)


@sound("level_up", LOUD)
def level_up(chance):
    finish = chord(brass, "E4 G4 C5 G5", 0.7) * 1.3 + glitter(0.7, 10, chance) * 0.4
    return (melody(brass, "C4 G4 D5", 0.1, 0.13) * 0.7 + finish.after(0.3)).echoing()


@sound("countdown_go")
def countdown_go(_chance):
    return (chord(brass, "C4 G4 C5", 0.4) + thump(0.2, 110) * 0.5).echoing(0.3)


@sound("wheel_tick", SOFT)
def wheel_tick(chance):
    return wood(0.045, 1250) + snap(0.015, chance, 3400) * 0.5


@sound("reel_tick", FAINT)
def reel_tick(chance):
    return wood(0.04, 820) + snap(0.012, chance, 2400) * 0.5


@sound("reel_stop")
def reel_stop(chance):
    return thump(0.12, 160) + snap(0.04, chance, 1800) * 0.6 + bell(0.35, pitch("G6")).after(0.03) * 0.6


@sound("prize", LOUD)
def prize(chance):
    run = melody(bell, "C5 E5 G5 C6 G5 C6 E6 G6", 0.06, 0.3) * 0.7
    return (run + (chord(brass, "C4 G4 E5", 0.7) + glitter(0.8, 12, chance) * 0.5).after(0.48)).echoing()


@sound("versus", LOUD)
def versus(chance):
    clash = blast(0.8, chance) + metal(0.9, 880) * 0.6 + chord(brass, "C3 G3 C4", 0.8) * 0.7
    return (whoosh(0.2, chance, 400, 3500, top=0.85) * 0.6 + clash.after(0.18)).echoing()


@sound("win", LOUD)
def win(chance):
    call = melody(brass, "G4 C5 E5", 0.12, 0.15) * 0.6
    steps = chord(brass, "F3 F4 A4 F5", 0.26).after(0.36) + chord(brass, "G3 G4 B4 D5", 0.26).after(0.62)
    finish = chord(brass, "C3 G4 C5 E5 G5", 1.0) * 1.3 + thump(0.3, 98) * 0.5 + glitter(0.9, 12, chance) * 0.3
    return (call + steps + finish.after(0.88)).echoing(0.6)


@sound("lose")
def lose(_chance):
    return (melody(brass, "G4 F4 D4", 0.26, 0.3) * 0.7 + chord(brass, "C3 G3 C4 Eb4", 1.0).after(0.78)).echoing(0.6)
