"""Icons that are signs: ticks, arrows, settings, and things marked with a small sign in the corner."""

from . import items
from .catalogue import icon
from .palette import AMBER, BLUE, GOLD, GREEN, INK, ORANGE, PURPLE, RED, SLATE, STEEL, WHITE, YELLOW
from .shapes import arc, box, circle, cross, polar, polygon, rounded, star


@icon("check")
def check(p):
    p.part(rounded("M9 68L29 48 50 69 99 17 119 37 50 110Z", 7), GREEN)


@icon("close", colour=WHITE)
@icon("cross", colour=RED)
def close(p, colour):
    with p.at(64, 63, turn=45):
        p.part(rounded(cross(64, 64, 55, 15), 8), colour)


@icon("plus")
def plus(p):
    p.part(rounded(cross(64, 63, 50, 17), 8), GREEN)


@icon("arrow_up")
@icon("arrow_down", colour=RED, turn=180)
@icon("arrow_left", colour=WHITE, turn=270)
@icon("arrow_right", colour=WHITE, turn=90)
def arrow(p, colour=GREEN, turn=0):
    with p.at(64, 63, turn=turn):
        p.part(rounded("M64 8L118 68H86V114H42V68H10Z", 8), colour)


@icon("play")
def play(p):
    p.part(rounded("M28 8L120 63 28 118Z", 14), WHITE)


@icon("pause")
def pause(p):
    for x in (24, 72):
        p.part(box(x, 16, x + 32, 110, 10), WHITE)


@icon("ad")
def ad(p):
    p.part(box(10, 22, 118, 104, 18), WHITE)
    for x in (17, 102):
        for y in (37, 57, 77):
            p.fill(box(x, y, x + 9, y + 11, 3), SLATE)
    p.part(rounded("M46 35L92 62 46 89Z", 7), ORANGE, bevel=0.6)


@icon("max")
def maximum(p):
    p.part(rounded(star(64, 63, 57, 45, 12), 4), RED)
    p.cord("M19 78V49L31 67 43 49V78M53 78L64 49 75 78M57 71H71M86 49L108 78M108 49L86 78", YELLOW, 8)


@icon("settings")
def settings(p):
    teeth = [polar(64, 63, radius, turn + offset) for turn in range(0, 360, 45)
             for radius, offset in ((40, -15), (54, -9), (54, 9), (40, 15))]
    p.part(rounded(polygon(teeth), 3) + circle(64, 63, 17), STEEL)


@icon("sound_on", is_on=True)
@icon("sound_off", is_on=False)
def sound(p, is_on):
    p.part(rounded("M11 44H34L68 14V112L34 82H11Z", 7), WHITE)
    if is_on:
        p.cord(arc(64, 63, 26, 52, 128) + arc(64, 63, 48, 46, 134), WHITE, 9)
    else:
        p.cord("M85 48L113 78M113 48L85 78", RED, 10)


@icon("music")
def music(p):
    p.part("M40 26L110 11V84C110 112 66 112 68 90Q72 72 97 75V40L53 50V96C53 124 9 122 11 102Q15 84 40 87Z", WHITE)


@icon("vibration_on", is_on=True)
@icon("vibration_off", is_on=False)
def vibration(p, is_on):
    p.part(box(38, 13, 90, 113, 11), WHITE)
    p.fill(box(45, 24, 83, 94, 4), BLUE if is_on else SLATE)
    p.fill(circle(64, 102, 4), SLATE)
    if is_on:
        p.cord("M22 38L13 50 22 63 13 76 22 88M106 38L115 50 106 63 115 76 106 88", WHITE, 6)
    else:
        p.cord("M24 22L104 104", RED, 11)


@icon("info")
def info(p):
    p.part(circle(64, 63, 52), BLUE)
    p.cord("M64 60V92", WHITE, 15)
    p.part(circle(64, 35, 9), WHITE, bevel=0.3)


@icon("question")
def question(p):
    p.cord("M37 42C38 10 92 12 91 42 90 60 64 60 64 78", GOLD, 19)
    p.part(circle(64, 106, 11), GOLD)


@icon("warning")
def warning(p):
    p.part(rounded("M64 4L124 112H4Z", 16), GOLD)
    p.fill(rounded("M55 40H73L69 80H59Z", 5), INK)
    p.fill(circle(64, 92, 7), INK)


@icon("refresh")
def refresh(p):
    for turn in (0, 180):
        with p.at(64, 63, turn=turn):
            p.cord(arc(64, 64, 40, -72, 40), WHITE, 14)
            p.part(rounded("M108 18L112 58 72 50Z", 4), WHITE, bevel=0.5)


@icon("exit")
def leave(p):
    p.part(box(16, 12, 80, 114, 9), AMBER)
    p.fill(box(26, 22, 70, 114, 4, 0), INK)
    with p.at(84, 66, 0.62):
        arrow(p, WHITE, 90)


@icon("infinity")
def infinity(p):
    p.cord("M64 64C40 22 12 42 12 64 12 86 40 106 64 64 88 22 116 42 116 64 116 86 88 106 64 64", GOLD, 15)


def doubled(p):
    p.cord("M12 58L46 98M46 58L12 98M66 44C70 12 116 16 110 48 106 66 78 78 68 100H112", YELLOW, 17)


def marked(subject, sign):
    """A drawing of `subject` with a small `sign` over its lower right corner."""
    def draw(p):
        with p.at(59, 58, 0.9):
            subject(p)
        p.new_layer()
        p.silhouette = 4
        with p.at(94, 93, 0.5):
            sign(p)
    return draw


def fiery_sword(p):
    items.sword(p, ORANGE)


def long_sword(p):
    items.sword(p, PURPLE)


def spend(p):
    arrow(p, RED, 180)


def close_red(p):
    close(p, RED)


_MARKED = {
    ("boost_unlimited_soul_pack",): (items.soul_bag, infinity),
    ("boost_attack_up",): (fiery_sword, arrow),
    ("boost_speed_up",): (items.swift_sword, arrow),
    ("boost_soul_earning_up",): (items.soul, doubled),
    ("buff_attack",): (fiery_sword, plus),
    ("buff_attack_speed",): (items.swift_sword, plus),
    ("buff_sword_scale",): (long_sword, arrow),
    ("buff_extra_health",): (items.heart, items.shield),
    ("task_kill_enemy", "achievement_kill_enemy"): (items.skull, items.sword),
    ("task_kill_enemy_with_skill",): (items.skull, items.magic_book),
    ("task_gain_gold", "achievement_collect_gold"): (items.gold_pile, plus),
    ("task_spend_gold", "achievement_spend_gold"): (items.gold_bag, spend),
    ("task_upgrade", "achievement_upgrade"): (items.anvil, arrow),
    ("task_task_done", "achievement_complete_daily_task"): (items.tasks, items.big_star),
    ("achievement_sell_soul", "sell_soul"): (items.soul, items.coin),
    ("achievement_clear_room",): (items.crossed_swords, check),
    ("achievement_finish_level",): (items.treasure_map, check),
    ("achievement_power_up",): (items.potion, arrow),
    ("notice_ad_failed",): (ad, close_red),
    ("notice_souls_stolen",): (items.soul, spend),
    ("notice_helper_down",): (items.helper, close_red),
    ("notice_bag_full",): (items.soul_bag, warning),
}
_REUSED = {
    ("task_kill_boss", "achievement_kill_specific"): items.boss,
    ("task_damage",): items.crossed_swords,
    ("task_heal",): items.heal,
    ("task_soul",): items.soul,
    ("task_vendor",): items.shop,
    ("task_special",): items.gift,
    ("achievement_dont_die",): items.revive,
    ("achievement_open_chest",): lambda p: items.chest(p, is_open=True),
    ("achievement_use_skill",): items.magic_book,
}
for _names, (_subject, _sign) in _MARKED.items():
    icon(*_names)(marked(_subject, _sign))
for _names, _draw in _REUSED.items():
    icon(*_names)(_draw)
