"""Bodies to dress, and the limbs that can be added to any of them.

Joints that mean the same are called the same: hips, chest, head, mouth, jaw, hand_r, foot_r, paw_r, wing_r, tail_1...
The head's joint is at its centre. At rest the forearms point forward, so whatever a hand holds stands along +y.
"""

from creatures import moves
from creatures.faces import Face
from creatures.figure import Figure, Limb
from creatures.motion import both
from creatures.parts import INK, MAW, ball, cap, fin, leaf, patch, skirt, spike, strand, teeth, turned, two_tone
from kit.color import darken
from kit.mesh import Mesh, join
from kit.shapes import loft, tube
from kit.vector import ZERO, add, clamp, mul, sub

ARM = Limb("arm_r", "forearm_r", "hand_r", "arm")
LEG = Limb("leg_r", "shin_r", "foot_r", "leg")
FORELEG = Limb("foreleg_r", "foreshin_r", "paw_r", "foreleg")

ANKLE = 0.25
ARMED = both(hand_r_at=(0.45, -0.55, 0.45)) | dict(hand_r=(6, 0, -32), hand_l=(-12, -15, 0))
STAFF = ARMED | dict(hand_r_at=(0.62, -0.35, 0.5), hand_r=(8, 0, -10))
HEAVY = both(hand_r_at=(0.4, -0.75, 0.32), hand_r=(30, 0, -15))
LOOK_UP = dict(head=(-14, 0, 0))  # the camera is high: faces are lifted toward it


def biped(size, skin, shirt, pants, *, shoes=None, sleeves=None, gloves=None, head=0.85, legs=1.0, torso=1.2,
          chest=0.6, waist=0.55, arms=1.05, limbs=0.19, fists=0.29, feet=0.33, hunch=0.0, sides=8, lean=False):
    """Lengths are `legs`, `torso` and `arms`; the other numbers are radii. Without a colour, a part is left out."""
    figure = Figure(size, lean)
    figure.gait = moves.striding
    figure.joint("hips", "root", (0, legs, 0))
    add_torso(figure, "hips", shirt, torso, chest, waist, sides)
    face = add_head(figure, "chest", (0, torso / 2 + Face(head).radii[1] * 0.72 - hunch, 0.05 + hunch), head, skin)
    if lean:  # the neck sinks into the head; the margin lets the head nod
        figure.hide_inside("head", mul(face.radii, 0.85))
    shoulder = (chest * 0.92, torso * 0.28, 0)
    add_arms(figure, shoulder, arms, limbs, sleeves or skin or shirt, fists, gloves or skin or shirt)
    if pants:
        stand = max(waist * 0.6, feet * 1.1)
        points = [(waist * 0.5, 0.05, 0), (stand, (ANKLE - legs) / 2, 0.14), (stand, ANKLE - legs, 0)]
        sides = _limb_sides(figure, limbs, 5)
        figure.limb_pair(LEG, "hips", points, [limbs * 1.4, limbs * 1.15, limbs], pants, sides, _hip_caps(figure))
        shoe = cap(shoes or skin, (feet, feet * 1.25, feet * 1.45), (0, -ANKLE, feet * 0.4), figure.sides(6, 6, 5), 2,
                   base=True)
        figure.put_pair("foot_r", shoe.smooth(85))
    return figure


def brute(size, skin, shirt, pants, **changes):
    """A small head on huge shoulders, with long arms and short legs."""
    build = dict(head=0.62, legs=0.95, torso=1.8, chest=1.15, waist=0.75, arms=1.7, limbs=0.33, fists=0.5, feet=0.45)
    figure = biped(size, skin, shirt, pants, **(build | dict(hunch=0.32) | changes))
    figure.stance |= HEAVY
    return figure


def floater(size, skin, robe, trim=None, *, hem=0.95, ragged=0.35, **changes):
    """Hovers in a robe that ends above the ground."""
    figure = biped(size, skin, robe, None, **(dict(legs=1.65, sleeves=robe) | changes))
    figure.put("hips", skirt(robe, changes.get("waist", 0.55), hem, 1.35, (0, 0.25, 0), 12, ragged, trim))
    hover(figure)
    return figure


def blob(size, color, radii, height):
    """A hovering head and nothing else."""
    figure = Figure(size)
    figure.joint("hips", "root", (0, height, 0))
    figure.joint("chest", "hips", follows={"neck": 0.4})
    add_head(figure, "chest", ZERO, radii, color)
    hover(figure)
    return figure


def quadruped(size, coat, belly, feet, *, length=1.5, girth=0.7, shoulders=0.8, legs=1.2, limbs=0.25, front="chest",
              lean=False):
    """A body on four legs, as yet without a head. `front` names the joint between the shoulders."""
    figure = Figure(size, lean)
    figure.gait = moves.trotting
    figure.joint("hips", "root", (0, legs + girth * 0.3, -length / 2))
    figure.joint(front, "hips", (0, 0, length))
    stations = (-girth, -girth * 0.55, length * 0.15, length * 0.85, length + shoulders * 0.55, length + shoulders)
    radii = [0, girth * 0.8, girth, shoulders, shoulders * 0.8, 0]
    trunk = two_tone(coat, belly)(tube([(0, 0, z) for z in stations], radii, figure.sides(10, 10, 8)).smooth())
    figure.put("hips", trunk)
    drop = ANKLE - figure.positions["hips"][1]
    sides = figure.sides(6, 6, 4 if limbs < 0.2 else 5)  # a lean one's slender legs and their feet are square
    for limb, parent, width, knee in ((LEG, "hips", girth, -0.2), (FORELEG, front, shoulders, 0.16)):
        points = [(width * 0.6, 0, 0), (width * 0.82, drop * 0.55, knee), (width * 0.82, drop, 0)]
        figure.limb_pair(limb, parent, points, [limbs * 1.7, limbs * 1.1, limbs], coat, sides, _hip_caps(figure))
        foot = cap(feet, (limbs * 1.4, 0.45, limbs * 1.7), (0, -ANKLE, 0.08), figure.sides(6, 6, sides), 2, base=True)
        figure.put_pair(limb.end, foot)
    return figure


def crawler(size, color, height, angles, *, body=0.6, reach=1.9, limbs=0.17, lean=False):
    """Pairs of jointed legs that spread at `angles` from straight ahead."""
    figure = Figure(size, lean)
    figure.gait = moves.trotting
    figure.joint("hips", "root", (0, height, 0))
    figure.joint("chest", "hips")
    for number, angle in enumerate(angles, 1):
        outward = Face(1).point(angle, 0, 1)
        spans = ((body, 0), (body + (reach - body) * 0.6, 0.55), (reach, -height))
        points = [add(mul(outward, distance), (0, level, 0)) for distance, level in spans]
        limb = Limb(f"leg{number}_r", f"shin{number}_r", f"foot{number}_r", "foreleg" if angle < 60 else "leg")
        figure.limb_pair(limb, "hips", points, [limbs, limbs * 1.25, 0], color, 4 if size < 1.5 else 6)
    return figure


def serpent(size, back, belly, *, girth=0.5, rise=2.4, tail=3.2, sides=8, lean=False):
    """Rears up from a winding tail; its neck ends in the joint "chest"."""
    figure = Figure(size, lean)
    figure.gait = moves.slithering
    figure.joint("hips", "root", (0, girth, 0))
    skin = two_tone(back, belly, (0, -0.3, 0.95), 0.6)
    figure.put("hips", skin(ball(back, girth * 1.1, sides=sides)))
    neck = [ZERO, (0, rise * 0.33, 0.22), (0, rise * 0.68, -0.08), (0, rise, 0.1)]
    figure.joint("chest", figure.chain("neck", "hips", neck, [girth * 1.05, girth * 0.75], skin, sides))
    if tail:
        bends = ((0, 0, 0), (0.2, -0.05, -0.3), (-0.16, -0.15, -0.56), (0.12, -0.3, -0.8), (-0.04, 0, -1))
        path = [(x * tail, y * girth * 2, z * tail) for x, y, z in bends]
        add_tail(figure, path, [girth * 1.05, girth * 0.9, girth * 0.55, 0], back, sides, swing=5)
    return figure


def hover(figure, period=2.0):
    figure.gait = moves.gliding
    figure.sway("hips_at", (0, 0.13, 0), period)


def add_torso(figure, parent, color, height, chest, waist, sides=8):
    figure.joint("chest", parent, (0, height / 2, 0))
    if color:
        profile = [(0, -0.66), (waist * 0.85, -0.56), (waist, -0.25), (chest, 0.2), (chest * 0.72, 0.47), (0, 0.56)]
        trunk = turned(color, [(radius, y * height) for radius, y in profile], sides=sides).scale(1, 1, 0.88).smooth()
        belt_line = figure.positions["chest"][1] - height * 0.2
        trunk = trunk.move(*figure.positions["chest"])
        figure.mesh += trunk.weigh(lambda point: ((parent if point[1] < belt_line else "chest", 1.0),))


def add_head(figure, parent, offset, radii, color, name="head"):
    """Further heads are called head2, head3... and do as the first does; their mouths are numbered alike."""
    face = figure.face = Face(radii, figure.lean)
    figure.joint(name, parent, offset, None if name == "head" else {"head": 1})
    figure.joint(name.replace("head", "mouth"), name, face.point(0, -20, 1))
    figure.stance |= LOOK_UP
    if color:
        figure.put(name, ball(color, face.radii, sides=figure.sides(10, 12, 8)))
    return face


def add_shell(figure, color, brow=28, nape=-35, **shape):
    """Hair or a helmet (see Face.shell) on the head. A lean head loses the faces beneath it."""
    if figure.lean:
        figure.hide("head", figure.face.covers(brow, nape))
    figure.put("head", figure.face.shell(color, brow, nape, **shape))


def add_muzzle(figure, color, chin, length=0.7, width=0.5, fangs=4, head="head"):
    """A snout over a jaw that opens."""
    _, height, depth = figure.face.radii
    middle, tip = depth * 0.55 + length * 0.35, depth * 0.55 + length * 1.2
    snout = ball(color, (width, width * 0.58, length * 0.9), (0, -height * 0.2, middle), figure.sides(8, 8, 6))
    if figure.lean:  # the head and the back of the snout sink into each other
        figure.hide_inside(head, (width * 0.97, width * 0.56, length * 0.87), (0, -height * 0.2, middle))
        snout = snout.without_inside(mul(figure.face.radii, 0.97))
    nostril = patch(INK, 0.06, 0.07, sides=figure.sides(6, 6, 4)).rotate(x=-50)
    nostril = nostril.move(width * 0.3, width * 0.32 - height * 0.2, tip - length * 0.3)
    figure.put(head, snout, nostril.mirror())
    if fangs:
        lip = (0, -height * 0.2 - width * 0.15, tip - length * 0.18)
        figure.put(head, teeth(fangs, width * 1.5, width * 0.55, lip, length * 0.4))
    name = head.replace("head", "jaw")
    figure.joint(name, head, (0, -height * 0.42, 0), None if name == "jaw" else {"jaw": 1})
    jaw = ball(chin, (width * 0.88, width * 0.36, length * 0.85), (0, -width * 0.25, middle - 0.05), 6)
    if figure.lean:  # its hinge stays in the head however wide it opens
        hinge = figure.positions[name]
        jaw = jaw.without_inside(mul(figure.face.radii, 0.9), sub(figure.positions[head], hinge))
    figure.put(name, jaw.paint_faces(lambda _, normal: MAW if normal[1] > 0.85 else None))
    figure.positions[head.replace("head", "mouth")] = add(figure.positions[head], (0, -height * 0.4, tip))


def add_arms(figure, shoulder, length, radius, color, fist, fist_color):
    points = [add(shoulder, mul(step, length)) for step in (ZERO, (0.3, -0.39, -0.08), (0.42, -0.52, 0.39))]
    figure.limb_pair(ARM, "chest", points, [radius * 1.15, radius, radius], color, _limb_sides(figure, radius, 8))
    if fist:
        figure.put_pair("hand_r", ball(fist_color, fist, sides=figure.sides(6, 8, 5)))
    figure.stance |= ARMED


def _limb_sides(figure, radius, large):
    """A lean figure's thin limbs are square: at its size, nobody sees their corners."""
    return figure.sides(5, large, 4 if radius < 0.15 else 5)


def _hip_caps(figure):
    """A leg starts inside the body: a lean one leaves out the end that nobody sees."""
    return (not figure.lean, False)


def add_tail(figure, path, radii, color, sides=6, swing=11, parent="hips", caps=(True, True), steps=2):
    """Returns the name of the joint at its tip."""
    tip = figure.chain("tail", parent, path, radii, color, sides, steps, caps=caps)
    for link in range(1, len(path)):
        figure.sway(f"tail_{link}", (0, swing, 0), 1.6, link * 0.14)
    return tip


def add_cape(figure, color, width=0.55, length=1.5, at=(0, 0.5, -0.35), hem=None, material=None):
    def row(spread, drop, back, scallop=0.0):
        across = (-1, -0.5, 0, 0.5, 1)
        return [(x * spread, drop - scallop * (i % 2), back + 0.3 * spread * x * x) for i, x in enumerate(across)]

    rows = [row(width * 1.55, -length, -0.62, 0.14), row(width * 1.3, -length * 0.5, -0.45), row(width, 0, -0.1)]
    piece = loft(rows, (False, False), 60).pieces[0]
    cloth = Mesh([piece._replace(faces=[face for index, face in enumerate(piece.faces) if index % 5 != 4])])
    cloth = cloth.paint(color).gradient(hem or darken(color, 0.12), color).two_sided()
    figure.joint("cape", "chest", at)
    figure.put("cape", cloth.material(material) if material else cloth)
    figure.sway("cape", (4, 0, 2), 1.0)


def add_wings(figure, wing, at, pitch=-15, lift=15, beat=14, period=1.0):
    """`wing` spreads along +x with its leading edge up; a `pitch` of 90 lays it flat, as in flight."""
    span = wing.bounds()[1][0]
    figure.joint_pair("wing_r", "chest", at)
    figure.joint_pair("wingtip_r", "wing_r", (span * 0.45, 0, 0))
    origin = figure.positions["wing_r"]
    figure.showing_off |= both(wing_r=(-0.85 * max(pitch, 0), 0, 0))

    def weights(point):
        outer = clamp((point[0] - origin[0]) / span * 2.5 - 0.7)
        return (("wing_r", 1 - outer), ("wingtip_r", outer))

    figure.mesh += wing.rotate(x=pitch).rotate(z=lift).move(*origin).weigh(weights).mirror()
    for side, sign in (("r", 1), ("l", -1)):
        stroke = (0, sign * beat * (1 - pitch / 90), sign * beat * (0.3 + pitch / 130))
        figure.sway(f"wing_{side}", stroke, period)
        figure.sway(f"wingtip_{side}", mul(stroke, 0.7), period, 0.15)


def add_orbit(figure, parent, mesh, count, height=0.0, period=1.2):
    """Copies of a mesh that circle a joint."""
    figure.joint("orbit", parent, (0, height, 0))
    figure.put("orbit", mesh.around(count))
    figure.turn("orbit", (0, 360 / count, 0), period)


def leather_wing(bone, membrane, span, lean=False):
    """A `lean` one's arm is three-sided."""
    wrist, fingers = (0.42, 0.34), ((1, 0.1), (0.72, -0.3), (0.36, -0.4))
    outline = [(0, 0), wrist, fingers[0], (0.73, -0.03), fingers[1], (0.49, -0.17), fingers[2], (0.2, -0.2), (0, -0.28)]
    arm = strand(bone, [ZERO, (*wrist, 0), (*fingers[0], 0)], [0.055, 0.05, 0], 3 if lean else 4, 1)
    ribs = join(spike(bone, (*wrist, 0), (*tip, 0), 0.032, 3) for tip in fingers[1:])
    return (fin(membrane, outline).gradient(darken(membrane, 0.18), membrane, 0) + arm + ribs).scale(span)


def feathered_wing(coverts, flights, span, feathers=6):
    def row(color, count, reach, thickness):
        spots = (index / (count - 1) for index in range(count))
        roots = ((spot, (0.04 + 0.42 * spot, 0.03 + 0.2 * spot, 0)) for spot in spots)
        quill = leaf(color, ZERO, (0, reach, 0), 0.12, thickness)
        return join(quill.place(root, (0, 0, -178 + 98 * spot), 0.8 + 0.3 * spot) for spot, root in roots)

    return (row(flights, feathers, 0.55, 0.02) + row(coverts, feathers - 2, 0.33, 0.07)).scale(span)
