"""A model: a tree of nodes that show meshes, with an optional skin and clips. `encode()` gives its .glb file."""

from dataclasses import dataclass, field

from kit import gltf, vector
from kit.mesh import Mesh, join


@dataclass
class Node:
    name: str
    parent: str | None
    translation: tuple
    rotation: tuple
    scale: tuple
    mesh: Mesh | None = None
    morphs: dict[str, Mesh] = field(default_factory=dict)
    is_joint: bool = False
    is_skinned: bool = False


@dataclass
class Clip:
    """`tracks` maps (node name, property) to pairs of time and value, between which the game blends linearly.

    Properties are "translation", "rotation" (a quaternion), "scale" and "weights" (one for each morph target).
    """

    name: str
    length: float
    loop: bool = False
    events: list[tuple[float, str]] = field(default_factory=list)
    tracks: dict[tuple[str, str], list] = field(default_factory=dict)

    def value_at(self, node, prop, time, default):
        keys = self.tracks.get((node, prop))
        if not keys:
            return default
        for (start, a), (end, b) in zip(keys, keys[1:]):
            if time <= end:
                return vector.lerp(a, b, vector.clamp((time - start) / (end - start)))
        return keys[-1][1]


class Model:
    def __init__(self, mesh=None):
        self.nodes: dict[str, Node] = {}
        self.clips: dict[str, Clip] = {}
        if mesh:
            self.add(mesh)

    def add(self, mesh, position=vector.ZERO, rotation=vector.ZERO, scale=1.0, name=None, parent=None, morphs=None):
        """Adds a node and returns its name. A mesh object that is added many times is stored once.

        `mesh` may be None. `morphs` maps names to reshaped copies of the mesh (see Mesh.warp).
        """
        name = name or f"part{len(self.nodes)}"
        if name in self.nodes:
            raise ValueError(f"two nodes are called {name}")
        pose = (tuple(position), vector.euler(*rotation), vector.triple(scale))
        self.nodes[name] = Node(name, parent, *pose, mesh, morphs or {})
        return name

    def add_joint(self, name, parent, position):
        """`position` is in the model's space; at rest all joints have the model's axes."""
        offset = vector.sub(position, self.rest_position(parent))
        self.nodes[self.add(None, offset, name=name, parent=parent)].is_joint = True

    def add_skin(self, mesh, morphs=None):
        """Adds a mesh in the model's space, all of it bound to joints (see Mesh.bind)."""
        self.nodes[self.add(mesh, name="skin", morphs=morphs)].is_skinned = True

    def add_clip(self, clip):
        self.clips[clip.name] = clip

    def rest_position(self, joint):
        if joint is None:
            return vector.ZERO
        return vector.add(self.rest_position(self.nodes[joint].parent), self.nodes[joint].translation)

    def matrices(self, clip=None, time=0.0):
        """Every node's transform into the model's space, at rest or at a moment of the named clip."""
        playing = self.clips[clip] if clip else Clip("rest", 0.0)
        placed = {None: vector.matrix()}
        for node in self.nodes.values():
            properties = ("translation", "rotation", "scale")
            position, rotation, scale = (playing.value_at(node.name, p, time, getattr(node, p)) for p in properties)
            local = vector.matrix(position, [part / vector.length(rotation) for part in rotation], scale)
            placed[node.name] = vector.multiply(placed[node.parent], local)
        return placed

    def posed(self, clip=None, time=0.0):
        """The whole model as one mesh, at rest or at a moment of the named clip."""
        placed = self.matrices(clip, time)
        skinning = {
            name: vector.multiply(placed[name], vector.matrix(vector.mul(self.rest_position(name), -1)))
            for name, node in self.nodes.items()
            if node.is_joint
        }

        def follow(point, weights):
            moved = vector.ZERO
            for joint, weight in weights:
                moved = vector.add(moved, vector.mul(vector.transform(skinning[joint], [point])[0], weight))
            return moved

        def pose(node):
            if not node.is_skinned:
                return node.mesh.transform(placed[node.name])
            return Mesh(p._replace(points=list(map(follow, p.points, p.weights))) for p in node.mesh.pieces)

        return join(pose(node) for node in self.nodes.values() if node.mesh)

    def encode(self):
        return gltf.encode(self)
