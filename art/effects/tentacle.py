"""The summoned tentacle. Its one clip follows its sequence in the game: it lashes out along +z after 1.2 seconds."""

from kit import vector
from kit.mesh import join
from kit.model import Clip, Model
from kit.registry import asset
from kit.shapes import sphere, torus, tube

LINKS = 6
LINK_LENGTH = 2
HEIGHT = LINKS * LINK_LENGTH
RADII = (1.4, 1.25, 1.05, 0.8, 0.5, 0)

# Seconds, size, and the forward bend in degrees of each link.
POSES = [
    (0.0, 0.05, (0, 20, 30, 40, 40, 40)),
    (0.3, 1.05, (0, -8, 12, 18, 25, 35)),
    (0.7, 1.0, (-8, -14, -10, 15, 35, 45)),
    (1.08, 1.0, (-18, -22, -20, -5, 25, 45)),
    (1.2, 1.1, (58, 32, 6, 0, -4, -4)),
    (1.35, 1.05, (52, 32, 10, -6, -18, -24)),
    (2.1, 1.0, (48, 34, 16, 0, -14, -30)),
    (2.6, 0.9, (8, 10, 18, 25, 35, 40)),
    (3.1, 0.0, (0, 20, 30, 40, 40, 40)),
]


def link(index):
    return f"link_{index}"


def weights_at(point):
    place = vector.clamp(point[1] / LINK_LENGTH - 0.5, 0, LINKS - 1.001)
    return ((link(int(place)), 1 - place % 1), (link(int(place) + 1), place % 1))


def sucker(height):
    radius = RADII[0] * (1 - (height / HEIGHT) ** 1.6)
    return sphere((radius * 0.45, radius * 0.45, 0.3), 6, 3).move(0, height, radius * 0.9)


@asset("models/effects/tentacle.glb")
def tentacle():
    path = [(0, height, 0) for height in range(-1, HEIGHT + 1)]
    arm = tube(path, RADII, 7, (False, False)).gradient("#4a2a86", "#d868c8")
    suckers = join(sucker(2 + 1.4 * index) for index in range(6)).paint("#ffd0e8")
    mound = torus(1.8, 0.7, 8, 4).jitter(0.2, 1).flat().paint("#5a4660")

    model = Model()
    model.add_joint("root", None, vector.ZERO)
    for index in range(LINKS):
        model.add_joint(link(index), link(index - 1) if index else "root", (0, index * LINK_LENGTH, 0))
    model.add_skin((arm + suckers).weigh(weights_at) + mound.bind("root"))

    lash = Clip("lash", POSES[-1][0])
    lash.tracks["root", "scale"] = [(time, vector.triple(size)) for time, size, _ in POSES]
    for index in range(LINKS):
        lash.tracks[link(index), "rotation"] = [(time, vector.euler(x=bends[index])) for time, _, bends in POSES]
    model.add_clip(lash)
    return model
