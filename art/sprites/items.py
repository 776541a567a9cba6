"""Icons of things: money, gear and treasure."""

from .catalogue import icon
from .palette import (AMBER, BLUE, BRONZE, CREAM, CYAN, GOLD, GREEN, GREY, INK, PINK, PURPLE, RED, ROYAL, SAND, SKIN,
                      SLATE, STEEL, WHITE, WOOD, YELLOW, dark, light)
from .shapes import box, circle, crescent, cross, ellipse, rounded, sparkle, star


def twinkle(p, x, y, radius):
    p.fill(sparkle(x, y, radius), WHITE)


@icon("gold")
def coin(p):
    p.part(circle(64, 63, 52), GOLD)
    p.fill(circle(64, 63, 38), dark(AMBER, 0.25))
    p.fill(ellipse(64.5, 65, 36.5, 36), AMBER)
    p.fill(rounded(star(65, 69, 31, 15), 4), dark(AMBER, 0.35))
    p.fill(rounded(star(64, 65, 31, 15), 4), light(GOLD, 0.45))
    twinkle(p, 32, 30, 13)


def coin_stack(p, x, bottom, count):
    for i in range(count):
        middle, y = x + (2 if i % 2 else -1), bottom - 11 * i
        p.part(f"M{middle - 22} {y - 19}V{y - 9}C{middle - 22} {y + 3} {middle + 22} {y + 3} {middle + 22} {y - 9}"
               f"V{y - 19}Z", AMBER, bevel=0.3)
        p.fill(ellipse(middle, y - 19, 22, 9), light(GOLD, 0.2))
    p.stroke(ellipse(middle, y - 19, 22.5, 9.5), INK, 2)
    p.fill(ellipse(middle, y - 19, 13, 4.5), AMBER)


@icon("gold_pile")
@icon("gold_pile_large", stacks=((62, 86, 5), (95, 98, 4), (33, 110, 4)))
def gold_pile(p, stacks=((46, 100, 5),)):
    for stack in stacks:
        coin_stack(p, *stack)
    with p.at(82, 89, 0.54):
        coin(p)


def sack(p, colour):
    p.part("M48 40L36 16Q44 8 54 15 64 6 74 15 84 8 92 16L80 40Z", light(colour, 0.15))
    p.part("M48 38C24 52 12 76 16 96 20 120 108 120 112 96 116 76 104 52 80 38Z", colour)
    p.part(box(42, 33, 86, 44, 5), GOLD)


@icon("gold_bag")
def gold_bag(p):
    sack(p, WOOD)
    with p.at(64, 79, 0.46):
        coin(p)


@icon("soul")
def soul(p):
    p.part("M64 116C36 116 20 98 22 74 23 58 32 50 32 36 40 40 44 44 46 49 48 30 62 14 84 10 76 24 80 34 90 44 "
           "100 54 106 64 106 78 106 100 90 116 64 116Z", CYAN)
    p.fill(ellipse(63, 82, 31, 26), WHITE, 0.7)
    for x in (51, 76):
        p.fill(ellipse(x, 79, 6.5, 9.5), INK)
        p.fill(circle(x - 2, 75, 2.6), WHITE)
    p.fill(ellipse(64, 96, 4.5, 4), INK)


@icon("soul_bag")
def soul_bag(p):
    sack(p, PURPLE)
    with p.at(64, 78, 0.5):
        soul(p)


@icon("key")
def key(p):
    with p.at(64, 63, 1.04, turn=-45):
        p.part(rounded("M56 48H72V86H92V98H82V105H92V118H56Z", 3), GOLD)
        p.part(circle(64, 32, 27) + circle(64, 30, 11), GOLD)
        p.part(box(50, 58, 78, 67, 4), AMBER)


@icon("heart")
def heart(p, colour=RED):
    p.part("M64 113C40 96 11 75 11 46 11 14 52 9 64 36 76 9 117 14 117 46 117 75 88 96 64 113Z", colour, bevel=1.3)
    with p.at(34, 38, turn=-40):
        p.fill(ellipse(64, 64, 12, 6.5), WHITE, 0.85)


@icon("shield")
def shield(p, colour=BLUE):
    outline = "M64 10Q86 24 110 24C112 70 100 98 64 117 28 98 16 70 18 24Q42 24 64 10Z"
    p.part(outline, STEEL)
    with p.at(64, 62, 0.72):
        p.part(outline, colour)
        p.fill("M64 10Q86 24 110 24C112 70 100 98 64 117Z", INK, 0.16)
    p.part(star(64, 60, 19, 9), GOLD, bevel=0.5)


def upright_sword(p, blade=STEEL):
    p.part(box(58, 94, 70, 120, 3), WOOD)
    p.part("M64 -6L79 14 76 90H52L49 14Z", blade, bevel=0.5)
    p.fill("M64 -6L79 14 76 90H64Z", ROYAL, 0.28)
    p.part("M36 82Q64 90 92 82 97 90 91 97 64 102 37 97 31 90 36 82Z", GOLD)
    p.part(circle(64, 92, 6.5), RED)
    p.part(circle(64, 123, 8.5), GOLD)


@icon("sword")
def sword(p, blade=STEEL):
    with p.at(64, 63, 0.98, turn=45):
        upright_sword(p, blade)


@icon("attack")
def crossed_swords(p):
    for turn in (-43, 43):
        with p.at(64, 63, 0.94, turn=turn):
            upright_sword(p)


@icon("armour")
def armour(p):
    p.part("M36 22L50 16Q64 30 78 16L92 22 96 66 88 92 94 110Q64 122 34 110L40 92 32 66Z", STEEL)
    p.fill("M64 24Q72 23 78 16L92 22 96 66 88 92H64Z", ROYAL, 0.2)
    p.part(box(37, 86, 91, 98, 3), WOOD)
    p.part(box(55, 83, 73, 101, 4), GOLD)
    p.part("M64 40L76 55 64 71 52 55Z", BLUE)
    for mirror in (False, True):
        with p.at(64, 64, mirror=mirror):
            p.part("M10 56C6 30 22 16 44 20 46 40 34 54 10 56Z", BLUE)
            p.cord("M12 57Q40 54 45 24", GOLD, 5)


@icon("helmet")
def helmet(p):
    p.part("M56 36C46 10 78 2 106 18 94 20 88 26 84 40Z", RED)
    p.part("M20 72C20 16 108 16 108 72V102L78 116H50L20 102Z", STEEL)
    p.fill("M32 68H96V80L76 88V117H52V88L32 80Z", INK)
    p.part(box(17, 56, 111, 68, 5), GOLD)
    p.part("M58 28H70L71 84 64 94 57 84Z", GOLD)


@icon("boots")
def boot(p):
    p.part("M32 28H76V64C88 72 112 74 113 100H26Q24 84 32 68Z", WOOD)
    p.part("M86 70C100 75 112 81 113 100H80Q78 82 86 70Z", STEEL)
    p.part(box(22, 99, 117, 113, 6), SLATE)
    p.part(box(24, 14, 84, 37, 8), STEEL)
    p.part(box(30, 52, 78, 62, 2), dark(WOOD))
    p.part(box(52, 48, 68, 66, 4), GOLD)


@icon("move_speed")
def winged_boot(p):
    with p.at(72, 66, 0.86, turn=10):
        boot(p)
    p.part("M62 76C62 44 36 44 10 26 8 42 14 50 22 54L13 57Q18 70 32 71L27 77Q44 90 62 76Z", WHITE)


@icon("attack_speed")
def swift_sword(p):
    for line in ("M14 46H40", "M26 28H60", "M50 12H76"):
        p.cord(line, CYAN, 8)
    with p.at(68, 68, 0.94):
        sword(p)


def chest(p, body=WOOD, trim=GOLD, is_open=False):
    if is_open:
        p.part("M22 62L14 24Q14 14 26 14H102Q114 14 114 24L106 62Z", trim)
        p.part("M31 60L25 25H103L97 60Z", dark(body, 0.55), bevel=0)
        p.glow(64, 56, 44, YELLOW)
        for x, y in ((64, 48), (46, 56), (82, 55), (32, 65), (64, 64), (96, 65)):
            p.part(circle(x, y, 11), GOLD)
        twinkle(p, 88, 36, 12)
    else:
        p.part("M12 66V50Q12 22 40 22H88Q116 22 116 50V66Z", body)
        p.stroke("M16 43H112", dark(body, 0.6), 2)
        for x in (25, 89):
            p.part(box(x, 20, x + 14, 66, 4, 0), trim)
    p.part(box(15, 68, 113, 112, 0, 8), body)
    p.stroke("M17 93H111", dark(body, 0.6), 2)
    for x in (25, 89):
        p.part(box(x, 68, x + 14, 114, 0, 3), trim)
    p.part(box(10, 64, 118, 75, 4), trim)
    # The lock rides over the rim while the lid is down; with the lid up only the keyhole plate on the body is left,
    # and the coins show whole.
    lock_top = 73 if is_open else 58
    p.part(box(51, lock_top, 77, lock_top + 32, 6, 12), light(trim, 0.2))
    p.fill(f"M62 {lock_top + 16}L60.5 {lock_top + 25}H67.5L66 {lock_top + 16}Z", INK)
    p.fill(circle(64, lock_top + 13, 5), INK)


def chest_ajar(p):
    """Light breaks out from under the lid."""
    chest(p)
    p.fill("M14 60L4 46 30 58 36 40 48 59H80L92 40 98 58 124 46 114 60V64H78V57H50V64H14Z", YELLOW)
    p.glow(64, 62, 40, YELLOW)
    twinkle(p, 104, 40, 12)
    twinkle(p, 22, 36, 9)


for _suffix, _body, _trim in (("", WOOD, GOLD), ("_wood", WOOD, GREY), ("_silver", BLUE, STEEL), ("_gold", RED, GOLD),
                              ("_magic", PURPLE, GOLD)):
    icon(f"chest{_suffix}", body=_body, trim=_trim)(chest)
    icon(f"chest{_suffix}_open", body=_body, trim=_trim, is_open=True)(chest)


@icon("trophy")
def trophy(p):
    p.cord("M34 28H16Q14 58 42 62M94 28H112Q114 58 86 62", AMBER, 8)
    p.part("M57 72H71V88L82 100H46L57 88Z", AMBER)
    p.part("M31 18H97C99 56 86 78 64 78 42 78 29 56 31 18Z", GOLD)
    p.part(box(27, 11, 101, 22, 5), GOLD)
    p.part(box(34, 99, 94, 116, 5), WOOD)
    p.fill(star(64, 47, 17, 8), WHITE)


@icon("crown")
def crown(p):
    p.part("M22 96L14 42 42 62 64 26 86 62 114 42 106 96Z", GOLD)
    for x, y in ((17, 39), (64, 23), (111, 39)):
        p.part(circle(x, y, 8), GOLD)
    p.part(box(18, 90, 110, 108, 6), AMBER)
    p.part("M64 58L74 72 64 85 54 72Z", RED)


@icon("star")
@icon("star_empty", colour=SLATE)
def big_star(p, colour=GOLD):
    p.part(rounded(star(64, 68, 62, 31), 9), colour, bevel=1.3)


@icon("skull")
def skull(p, eyes=None):
    p.part("M64 13C98 13 113 36 112 60 112 76 104 86 92 90V104Q92 114 82 114H46Q36 114 36 104V90C24 86 16 76 16 60 "
           "15 36 30 13 64 13Z", "#f3f0f7")
    for mirror in (False, True):
        with p.at(64, 64, mirror=mirror):
            p.fill("M30 52L57 60C58 84 24 84 30 52Z" if eyes else ellipse(44, 63, 13, 14), INK)
            if eyes:
                p.fill(circle(44, 66, 5.5), eyes)
            p.stroke("M55 100V113", INK, 4)
    p.fill(rounded("M64 74L72 90H56Z", 3), INK)


@icon("boss")
def boss(p):
    for mirror in (False, True):
        with p.at(64, 64, mirror=mirror):
            p.part("M34 64C8 56 6 30 20 10 22 28 32 34 50 38Z", RED)
    with p.at(64, 73, 0.84):
        skull(p, RED)


@icon("grave")
def grave(p):
    p.part("M26 106V50C26 0 102 0 102 50V106Z", GREY)
    p.fill(sparkle(64, 52, 24, 0.2), dark(GREY, 0.6))
    p.stroke("M46 85H82M88 26L80 36 85 42", dark(GREY, 0.6), 4)
    p.part("M12 115Q12 98 28 101L32 92 39 100Q64 95 88 100L96 91 100 101Q116 98 116 115Z", GREEN)


@icon("revive")
def revive(p):
    for mirror in (False, True):
        with p.at(64, 64, mirror=mirror):
            p.part("M48 62Q26 60 9 40 6 58 14 66L10 70Q14 82 24 84L23 90Q36 100 52 88Z", WHITE)
    with p.at(64, 80, 0.68):
        heart(p)
    p.cord(ellipse(64, 25, 25, 9), YELLOW, 7)


@icon("heal")
def heal(p):
    heart(p, GREEN)
    p.part(rounded(cross(64, 64, 23, 8), 3), WHITE, bevel=0.4)


@icon("potion")
def potion(p):
    p.part(box(53, 10, 75, 30, 4), WOOD)
    p.part("M51 30H77V44C116 58 110 117 64 117 18 117 12 58 51 44Z", "#d8f3ff")
    p.fill("M31 72Q48 64 64 72 80 80 97 72C102 124 26 124 31 72Z", RED)
    p.fill(cross(64, 92, 11, 4), WHITE)
    p.part(box(45, 25, 83, 35, 5), STEEL)


@icon("dice")
def dice(p):
    with p.at(64, 63, turn=14):
        p.part(box(19, 19, 109, 109, 22), "#f3f0f7", bevel=1.3)
        for x, y in ((42, 41), (85, 41), (42, 84), (85, 84)):
            p.fill(circle(x, y, 9), INK)
        p.fill(circle(63.5, 62.5, 10), RED)


@icon("pencil")
def pencil(p):
    with p.at(64, 63, turn=45):
        p.part(box(48, 2, 80, 26, 9, 0), PINK)
        p.part("M48 98H80L64 130Z", SAND)
        p.fill("M57 116H71L64 130Z", INK)
        p.part(box(48, 26, 80, 98), GOLD)
        p.stroke("M59 32V96M70 32V96", AMBER, 2.5)
        p.part(box(47, 20, 81, 31, 2), STEEL)


@icon("paw")
def paw(p):
    pad = "M64 60C82 60 86 76 96 86 108 104 92 118 76 111Q64 107 52 111C36 118 20 104 32 86 42 76 46 60 64 60Z"
    p.part(pad, BRONZE)
    for x, y, turn in ((22, 58, -25), (48, 31, -8), (80, 31, 8), (106, 58, 25)):
        with p.at(x, y, turn=turn):
            p.part(ellipse(64, 64, 12, 17), BRONZE)


@icon("anvil")
def anvil(p):
    p.part("M50 74H88Q84 94 104 100V114H32V100Q54 94 50 74Z", SLATE)
    p.part("M9 56H40V52H117V68Q104 80 88 82H48Q18 78 9 56Z", light(SLATE, 0.35))
    p.cord("M66 26L108 16", WOOD, 9)
    with p.at(58, 28, turn=-14):
        p.part(box(51, 46, 77, 82, 5), STEEL)
    p.part(sparkle(26, 34, 13, 0.2), YELLOW, bevel=0)


@icon("magic_book")
def magic_book(p):
    with p.at(64, 63, 0.96, turn=-8):
        p.part(box(22, 80, 104, 116, 10), dark(PURPLE))
        p.part(box(31, 96, 102, 109, 5), CREAM, bevel=0.3)
        p.part(box(22, 12, 106, 98, 10, 4), PURPLE)
        p.fill(box(33, 12, 37, 98), INK, 0.4)
        p.stroke(circle(70, 54, 24), GOLD, 4)
        p.part(sparkle(70, 54, 27, 0.2), CYAN, bevel=0.4)
        p.part("M76 100H90V120L83 114 76 120Z", RED, bevel=0.3)


@icon("helper")
def helper(p):
    p.part("M18 116C18 76 110 76 110 116Z", BLUE)
    p.part("M64 9C92 18 104 40 102 62 100 84 82 94 64 94 46 94 28 84 26 62 24 40 36 18 64 9Z", GREEN)
    p.part(ellipse(64, 60, 27, 26), SKIN)
    p.part("M36 56C36 24 92 24 92 56Q76 52 70 42 58 54 36 56Z", WOOD, bevel=0.5)
    for x in (53, 75):
        p.fill(ellipse(x, 64, 3.8, 5.5), INK)
    p.stroke("M58 75Q64 80 70 75", INK, 2.6)
    p.part(circle(64, 99, 7), GOLD)


@icon("teleport")
def teleport(p):
    p.part(circle(64, 63, 52), SLATE)
    p.part(circle(64, 63, 40), PURPLE, bevel=0)
    p.glow(64, 63, 36, CYAN)
    for turn in (0, 120, 240):
        with p.at(64, 63, turn=turn):
            p.fill(crescent(64, 50, 22, 8, -150, 60), WHITE, 0.9)
    for turn in range(0, 360, 90):
        with p.at(64, 63, turn=turn):
            p.part("M64 10L71 19 64 28 57 19Z", CYAN, bevel=0.3)


@icon("cave")
def cave(p):
    p.part(rounded("M8 112L16 62 36 28 70 14 100 32 114 66 120 112Z", 7), SLATE)
    p.fill("M36 113C30 36 98 36 92 113Z", INK)
    p.glow(64, 92, 26, GOLD)
    with p.at(64, 92, 0.3):
        coin(p)


@icon("clock")
def clock(p):
    p.part(box(52, 9, 76, 24, 5), GOLD)
    p.part(circle(64, 70, 46), BLUE)
    p.part(circle(64, 70, 34), WHITE, bevel=0.4)
    p.stroke("M64 47V70L79 80", INK, 7)
    p.fill(circle(64, 70, 5.5), RED)


@icon("lock")
def lock(p):
    p.cord("M41 60V42C41 10 87 10 87 42V60", STEEL, 13)
    p.part(box(22, 54, 106, 115, 15), GOLD)
    p.fill(circle(64, 78, 10), INK)
    p.fill("M60 80H68L71 101H57Z", INK)


@icon("map")
def treasure_map(p):
    p.part("M12 26L46 16 82 26 116 16V100L82 110 46 100 12 110Z", SAND)
    p.fill("M22 60C22 36 50 30 62 44 76 36 106 30 106 56 108 92 80 100 62 88 40 98 22 88 22 60Z", GREEN, 0.8)
    p.fill("M46 16L82 26V110L46 100Z", INK, 0.14)
    for x, y in ((31, 80), (42, 71), (54, 74), (66, 70)):
        p.fill(circle(x, y, 3.6), INK)
    p.cord("M80 46L98 64M98 46L80 64", RED, 7)


@icon("home")
def home(p):
    p.part("M26 60L64 26 102 60V114H26Z", CREAM)
    p.part(box(84, 18, 99, 46, 2), SLATE)
    p.part(rounded("M64 9L121 62 108 75 64 35 20 75 7 62Z", 5), RED)
    p.part(box(50, 74, 78, 114, 14, 0), WOOD)


@icon("tasks")
def tasks(p):
    p.part(box(20, 18, 108, 117, 11), WOOD)
    p.part(box(29, 28, 99, 107, 4), CREAM, bevel=0.4)
    p.part(box(44, 10, 84, 31, 7), STEEL)
    for y in (50, 71, 92):
        p.stroke(f"M37 {y}L43 {y + 6} 53 {y - 6}", dark(GREEN, 0.2), 6)
        p.stroke(f"M63 {y}H89", SLATE, 6)


@icon("arena")
def arena(p):
    crossed_swords(p)
    with p.at(64, 66, 0.66):
        shield(p, RED)


@icon("leaderboard")
def leaderboard(p):
    p.part(box(11, 74, 46, 114, 5), STEEL)
    p.part(box(82, 86, 117, 114, 5), BRONZE)
    p.part(box(44, 56, 84, 114, 5), GOLD)
    p.stroke("M58 77L66 70V100", dark(AMBER, 0.5), 7)
    with p.at(64, 29, 0.46):
        crown(p)


@icon("shop")
def shop(p):
    p.part(box(21, 50, 107, 112, 4), dark(WOOD, 0.5))
    p.part(box(15, 92, 113, 114, 5), WOOD)
    with p.at(64, 88, 0.36):
        coin(p)
    for i in (0, 4, 1, 3, 2):
        top, low = 24 + i * 16, 10 + i * 21.6
        p.part(f"M{top} 16H{top + 16}L{low + 21.6} 52C{low + 21.6} 69 {low} 69 {low} 52Z", WHITE if i % 2 else RED, 0.6)


@icon("gift")
def gift(p):
    for mirror in (False, True):
        with p.at(64, 64, mirror=mirror):
            p.part("M64 40C50 0 16 14 34 38Z", GOLD)
    p.part(box(22, 58, 106, 115, 0, 8), RED)
    p.part(box(14, 39, 114, 62, 6), RED)
    p.part(box(54, 37, 74, 115, 2), GOLD)


@icon("medal")
def medal(p, colour=GOLD, digit=None):
    p.part("M34 70L22 112 40 107 50 119 64 80Z", BLUE)
    p.part("M94 70L106 112 88 107 78 119 64 80Z", RED)
    p.part(rounded(star(64, 53, 47, 39, 12), 4), colour)
    p.fill(circle(64, 53, 31), dark(colour, 0.3))
    if digit:
        p.cord(digit, WHITE, 8)
    else:
        p.part(star(64, 54, 24, 11), light(colour), bevel=0.5)
