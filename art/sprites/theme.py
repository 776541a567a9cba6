"""Panels, buttons, bars and the other controls."""

from .catalogue import sprite
from .palette import (AMBER, BLUE, CREAM, GOLD, GREEN, GREY, INK, NAVY, ORANGE, PURPLE, RED, ROYAL, SAND, SLATE, WHITE,
                      dark, light, mix)
from .picture import Linear, Radial, fade, vertical
from .shapes import box, circle, crescent, ellipse, polar, ring, rounded

COLOURS = {"green": GREEN, "blue": BLUE, "grey": GREY, "orange": ORANGE, "red": RED, "purple": PURPLE}
WELL = "#232663"


def slab(p, colour, radius, lip, line=6, shadow=6, sheen=0.22):
    """Fills the picture with an inked, raised block, and returns the edges of its face."""
    right, bottom = p.width - 1, p.height - 1 - shadow
    p.fill(box(1, 1 + shadow, right, bottom + shadow, radius), INK, 0.3)
    p.fill(box(1, 1, right, bottom, radius), INK)
    left, top, right, bottom, radius = 1 + line, 1 + line, right - line, bottom - line, radius - line
    p.fill(box(left, top + 2, right, bottom, radius), dark(colour, 0.42))
    bottom -= lip
    p.fill(box(left, top, right, bottom, radius), vertical(top, bottom, light(colour, 0.6), light(colour, 0.12)))
    p.fill(box(left + 2, top + 4, right - 2, bottom - 2, radius - 2),
           vertical(top, bottom, light(colour, sheen), colour))
    return left, top, right, bottom


def hollow(p, left, top, right, bottom, radius, colour, depth=7):
    p.fill(box(left, top, right, bottom, radius), dark(colour, 0.25) if colour in (SAND, CREAM, WHITE) else
           mix(colour, "#0c0826", 0.45))
    p.fill(box(left, top + depth, right, bottom, radius), colour)


@sprite("ui/panel", 256, 256, (80, 80, 80, 96), face="#3d47a8")
@sprite("ui/panel_light", 256, 256, (80, 80, 80, 96), face=CREAM)
def panel(p, face):
    left, top, right, bottom = slab(p, "#6f8cf5", 60, 12, line=7, shadow=10)
    p.fill(box(left + 13, top + 13, right - 13, bottom - 11, 40), dark(ROYAL, 0.6))
    hollow(p, left + 16, top + 16, right - 16, bottom - 14, 37, face)
    for x in (left + 21, right - 21):
        for y in (top + 21, bottom - 19):
            p.fill(circle(x, y + 1, 13), INK)
            p.fill(circle(x, y, 9), vertical(y - 9, y + 9, light(GOLD), AMBER))
            p.fill(circle(x - 3, y - 3, 3), WHITE, 0.9)


@sprite("ui/panel_dark", 160, 160, 56)
def panel_dark(p):
    p.fill(box(1, 1, 159, 159, 42), INK, 0.94)
    p.fill(box(7, 7, 153, 153, 36), NAVY, 0.8)
    p.stroke(box(9, 9, 151, 151, 34), light(ROYAL, 0.1), 3, 0.7)


@sprite("ui/panel_inset", 128, 128, 44)
def panel_inset(p):
    p.fill(box(1, 5, 127, 127, 30), WHITE, 0.22)
    hollow(p, 1, 1, 127, 123, 30, WELL)


@sprite("ui/card", 160, 160, (48, 48, 48, 60), colour="#6279e8")
@sprite("ui/card_light", 160, 160, (48, 48, 48, 60), colour="#ffe9c2")
@sprite("ui/card_highlight", 160, 160, (48, 48, 48, 60), colour="#ffb92e")
@sprite("ui/card_green", 160, 160, (48, 48, 48, 60), colour="#4dbb5a")
@sprite("ui/card_grey", 160, 160, (48, 48, 48, 60), colour=SLATE)
def card(p, colour):
    slab(p, colour, 34, 8, line=5, shadow=5, sheen=0.16)


def button(p, colour):
    left, top, right, bottom = slab(p, colour, 38, 13, sheen=0.1)
    p.fill(box(left + 8, top + 8, right - 8, (top + bottom) / 2, 24, 12), WHITE, 0.2)
    with p.at(left + 22, top + 19, turn=-35, pivot=(0, 0)):
        p.fill(ellipse(0, 0, 10, 5.5), WHITE, 0.85)


def round_button(p, colour):
    p.fill(circle(72, 76, 67), INK, 0.3)
    p.fill(circle(72, 70, 68), INK)
    p.fill(circle(72, 70, 62), dark(colour, 0.42))
    p.fill(ellipse(72, 65, 60.5, 57), vertical(8, 122, light(colour, 0.6), light(colour, 0.1)))
    p.fill(ellipse(72, 66, 58, 54), vertical(12, 120, light(colour, 0.25), colour))
    p.fill(crescent(72, 68, 51, 8, -70, -10), WHITE, 0.75)


def slot(p, colour):
    left, top, right, bottom = slab(p, colour, 36, 4, line=5, shadow=4)
    p.fill(box(left + 8, top + 9, right - 8, bottom - 7, 23), dark(colour, 0.7))
    p.fill(box(left + 10, top + 13, right - 10, bottom - 9, 21),
           Radial((80, 80), 84, [(0, light(colour, 0.25)), (1, dark(colour, 0.45))]))


def ribbon(p, colour):
    p.ink, p.silhouette = 6, 0
    for mirror in (False, True):
        with p.at(256, 0, mirror=mirror, pivot=(256, 0)):
            p.part(rounded("M8 44H110V148H8L36 96Z", 7), dark(colour, 0.25))
            p.part("M70 116H110V148Z", dark(colour, 0.75), bevel=0)
    p.part(box(66, 8, 446, 120, 18), colour, bevel=1.3)
    p.stroke("M86 23H426M86 102H426", GOLD, 4, 0.9)


for _name, _colour in COLOURS.items():
    sprite(f"ui/button_{_name}", 192, 128, (52, 46, 52, 58), colour=_colour)(button)
    sprite(f"ui/button_round_{_name}", 144, 144, colour=_colour)(round_button)
    sprite(f"ui/slot_{_name}", 160, 160, 48, colour=_colour)(slot)
sprite("ui/slot", 160, 160, 48, colour=ROYAL)(slot)
sprite("ui/slot_gold", 160, 160, 48, colour=GOLD)(slot)
for _name, _colour in {"ribbon": RED, "ribbon_blue": BLUE, "ribbon_green": GREEN, "ribbon_purple": PURPLE}.items():
    sprite(f"ui/{_name}", 512, 160, (130, 0, 130, 0), colour=_colour)(ribbon)


@sprite("ui/slot_empty", 160, 160, 48)
def slot_empty(p):
    p.fill(box(1, 1, 159, 155, 36), INK)
    hollow(p, 6, 6, 154, 150, 31, WELL)
    p.stroke(box(18, 22, 142, 138, 20), ROYAL, 4, 0.6)


@sprite("ui/slot_selected", 160, 160, 52)
def slot_selected(p):
    for width, opacity in ((22, 0.15), (16, 0.3), (10, 1)):
        p.stroke(box(12, 12, 148, 148, 30), GOLD, width, opacity)
    p.stroke(box(12, 12, 148, 148, 30), WHITE, 3, 0.9)


@sprite("ui/tab_active", 160, 112, (48, 48, 48, 16), colour="#ffb92e")
@sprite("ui/tab_inactive", 160, 112, (48, 48, 48, 16), colour=ROYAL)
def tab(p, colour):
    p.fill(box(1, 1, 159, 112, 38, 0), INK)
    p.fill(box(7, 7, 153, 106, 32, 0), vertical(7, 106, light(colour, 0.6), colour))
    p.fill(box(9, 12, 151, 106, 30, 0), vertical(12, 106, light(colour, 0.2), colour, dark(colour, 0.2)))


@sprite("ui/pill", 128, 72, (36, 35, 36, 35))
def pill(p):
    p.fill(box(1, 1, 127, 71, 35), INK, 0.82)
    p.stroke(box(6, 6, 122, 66, 30), light(ROYAL, 0.3), 3, 0.65)


@sprite("ui/bar_frame", 96, 48, (24, 23, 24, 23), line=6)
@sprite("ui/bar_frame_thin", 48, 24, (12, 11, 12, 11), line=3)
def bar_frame(p, line):
    p.fill(box(0, 0, p.width, p.height, p.height * 0.46), INK)
    hollow(p, line, line, p.width - line, p.height - line, p.height * 0.46 - line, "#383670", line * 0.8)


@sprite("ui/bar_fill", 72, 36, (18, 17, 18, 17))
@sprite("ui/bar_fill_thin", 36, 18, (9, 8, 9, 8))
@sprite("ui/slider_fill", 72, 36, (18, 17, 18, 17), colour=GREEN)
def bar_fill(p, colour=WHITE):
    width, height = p.width, p.height
    p.fill(box(0, 0, width, height, height * 0.44), mix(colour, "#000000", 0.3))
    p.fill(box(0, 0, width, height * 0.82, height * 0.41), mix(colour, "#000000", 0.1))
    p.fill(box(height * 0.25, height * 0.1, width - height * 0.25, height * 0.4, height * 0.15), light(colour, 0.3))


sprite("ui/slider_track", 96, 48, (24, 23, 24, 23), line=6)(bar_frame)


@sprite("ui/slider_knob", 80, 80, colour=GOLD)
@sprite("ui/toggle_knob", 80, 80, colour=CREAM)
@sprite("ui/badge", 64, 64, (31, 31, 31, 31), colour=RED)
@sprite("ui/dot_on", 40, 40, colour=GOLD)
@sprite("ui/dot_off", 40, 40, colour=SLATE)
def bead(p, colour):
    middle = p.width / 2
    p.ink, p.silhouette = 3 + p.width / 40, 0
    p.part(circle(middle, middle, middle - p.ink - 1), colour, bevel=p.width / 90)


@sprite("ui/toggle_on", 160, 80, colour=GREEN, knob=120)
@sprite("ui/toggle_off", 160, 80, colour=SLATE, knob=40)
@sprite("ui/toggle_track", 160, 80, (40, 39, 40, 39), colour=WELL, knob=None)
def toggle(p, colour, knob):
    p.fill(box(1, 3, 159, 77, 37), INK)
    hollow(p, 7, 9, 153, 71, 31, colour)
    if knob:
        p.ink, p.silhouette = 5, 0
        p.part(circle(knob, 40, 33), CREAM)


@sprite("ui/checkbox_off", 80, 80)
@sprite("ui/input_field", 128, 96, 32)
def field(p):
    p.fill(box(2, 2, p.width - 2, p.height - 2, 24), INK)
    p.fill(box(7, 7, p.width - 7, p.height - 7, 19), "#c4c6e2")
    p.fill(box(7, 14, p.width - 7, p.height - 7, 19), "#fbfaff")


@sprite("ui/checkbox_on", 80, 80)
def checkbox_on(p):
    field(p)
    p.ink, p.silhouette = 3.5, 0
    p.cord("M22 41L35 55 60 24", GREEN, 13)


@sprite("ui/bubble", 160, 144, 52)
def bubble(p):
    p.fill(box(1, 1, 159, 143, 44), INK)
    p.fill(box(7, 7, 153, 137, 38), "#d5d3ee")
    p.fill(box(7, 7, 153, 129, 38), WHITE)


@sprite("ui/bubble_tail", 64, 56)
def bubble_tail(p):
    """Its top 16 pixels lie over the bubble's lower edge."""
    p.fill("M2 10H62L36 52Q32 57 28 52Z", INK)
    p.fill("M4 2H60L32 46Z", "#d5d3ee")
    p.fill("M3 0H61L56 2 32 35 8 2Z", WHITE)


@sprite("ui/rounded", 96, 96, 32, radius=28)
@sprite("ui/rounded_small", 32, 32, 12, radius=10)
@sprite("ui/square", 8, 8, radius=0)
@sprite("ui/circle", 128, 128, radius=64)
@sprite("ui/disc", 256, 256, radius=128)
def plain(p, radius):
    p.fill(box(0, 0, p.width, p.height, radius), WHITE)


@sprite("ui/ring", 256, 256)
def radial_ring(p):
    p.fill(ring(128, 128, 121, 95), WHITE)


@sprite("ui/ring_frame", 256, 256)
def ring_frame(p):
    p.fill(ring(128, 128, 127, 89), INK)
    p.fill(ring(128, 128, 121, 95), "#383670")


@sprite("ui/fade", 8, 128)
def edge_fade(p):
    p.fill(box(0, 0, 8, 128), Linear((0, 0), (0, 128), fade(WHITE, 0, 0.2, 0.65, 1)))


@sprite("ui/vignette", 256, 256)
def vignette(p):
    p.fill(box(0, 0, 256, 256), Radial((128, 128), 180, fade(WHITE, 0, 0, 0, 0.1, 0.45, 0.85, 1)))


@sprite("ui/joystick_base", 320, 320)
def joystick_base(p):
    p.fill(circle(160, 160, 154), Radial((160, 160), 154, fade(INK, 0.1, 0.18, 0.42)))
    p.stroke(circle(160, 160, 152), INK, 14, 0.35)
    p.stroke(circle(160, 160, 152), WHITE, 7, 0.85)
    for turn in range(0, 360, 90):
        with p.at(*polar(160, 160, 120, turn), turn=turn, pivot=(0, 0)):
            p.fill(rounded("M0 -16L22 12H-22Z", 6), WHITE, 0.75)


@sprite("ui/joystick_knob", 144, 144)
def joystick_knob(p):
    round_button(p, "#dfe9ff")
    p.fill(circle(72, 66, 32), vertical(34, 98, "#aebfec", WHITE))
