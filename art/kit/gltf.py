"""Writes a Model as binary glTF. The game's space is left-handed and glTF's is not, so x is mirrored here."""

import json
import struct
from array import array
from itertools import chain

from kit.color import to_linear
from kit.vector import NO_ROTATION, ONE, UP, ZERO, sub

MAX_JOINTS = 48
COMPONENT_TYPES = {"B": 5121, "H": 5123, "I": 5125, "f": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


def encode(model):
    return _Writer(model).file()


def _mirrored(vector):
    return (-vector[0], vector[1], vector[2])


def _mirrored_rotation(rotation):
    return (rotation[0], -rotation[1], -rotation[2], rotation[3])


def _chunk(kind, content, padding):
    content += padding * (-len(content) % 4)
    return struct.pack("<I4s", len(content), kind) + content


class _Writer:
    def __init__(self, model):
        self._model = model
        self._document = {"asset": {"version": "2.0", "generator": "Brandelor art tool"}, "scene": 0}
        self._binary = bytearray()
        self._node_index = {name: index for index, name in enumerate(model.nodes)}
        self._joints = [name for name, node in model.nodes.items() if node.is_joint]
        self._accessors, self._materials, self._meshes = {}, {}, {}

    def file(self):
        nodes = self._model.nodes.values()
        written = self._document["nodes"] = [self._node(node) for node in nodes]
        for index, node in enumerate(nodes):
            if node.parent:
                written[self._node_index[node.parent]].setdefault("children", []).append(index)
        self._append("scenes", {"nodes": [index for index, node in enumerate(nodes) if not node.parent]})
        if self._joints:
            self._skin()
        for clip in self._model.clips.values():
            self._animation(clip)
        self._append("buffers", {"byteLength": len(self._binary)})

        text = json.dumps(self._document, separators=(",", ":")).encode()
        body = _chunk(b"JSON", text, b" ") + _chunk(b"BIN\0", bytes(self._binary), b"\0")
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body

    def _append(self, section, entry):
        entries = self._document.setdefault(section, [])
        entries.append(entry)
        return len(entries) - 1

    def _accessor(self, rows, code="f", target=None, bounded=False):
        width = len(rows[0])
        values = array(code, chain.from_iterable(rows))
        content = values.tobytes()
        key = (content, code, width, target, bounded)
        if key not in self._accessors:
            view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": len(content)}
            self._binary += content + b"\0" * (-len(content) % 4)
            accessor = {
                "bufferView": self._append("bufferViews", (view | {"target": target}) if target else view),
                "componentType": COMPONENT_TYPES[code],
                "count": len(rows),
                "type": ELEMENT_TYPES[width],
            }
            if bounded:
                accessor["min"] = [min(values[axis::width]) for axis in range(width)]
                accessor["max"] = [max(values[axis::width]) for axis in range(width)]
            self._accessors[key] = self._append("accessors", accessor)
        return self._accessors[key]

    def _node(self, node):
        entry = {"name": node.name}
        if node.translation != ZERO:
            entry["translation"] = _mirrored(node.translation)
        if node.rotation != NO_ROTATION:
            entry["rotation"] = _mirrored_rotation(node.rotation)
        if node.scale != ONE:
            entry["scale"] = node.scale
        if node.mesh and node.mesh.triangle_count:
            if node.mesh not in self._meshes:
                self._meshes[node.mesh] = self._mesh(node)
            entry["mesh"] = self._meshes[node.mesh]
        if node.is_skinned:
            entry["skin"] = 0
        return entry

    def _material(self, material):
        if material not in self._materials:
            entry = {"name": material.name, "pbrMetallicRoughness": {"metallicFactor": 0}}
            if material.blended:
                entry["alphaMode"] = "BLEND"
            if material.unlit:
                entry["extensions"] = {"KHR_materials_unlit": {}}
                self._document["extensionsUsed"] = ["KHR_materials_unlit"]
            self._materials[material] = self._append("materials", entry)
        return self._materials[material]

    def _mesh(self, node):
        by_material = {}
        for piece, *morphed in zip(node.mesh.pieces, *(mesh.pieces for mesh in node.morphs.values()), strict=True):
            if piece.faces:
                by_material.setdefault(piece.material, []).append((piece, morphed))
        entry = {"primitives": [self._primitive(node, material, pieces) for material, pieces in by_material.items()]}
        if node.morphs:
            entry |= {"weights": [0] * len(node.morphs), "extras": {"targetNames": list(node.morphs)}}
        return self._append("meshes", entry)

    def _primitive(self, node, material, pieces):
        vertices, indices = {}, []
        for piece, morphed in pieces:
            for face, normals, colors in zip(piece.faces, piece.corner_normals(), piece.colors):
                corners = []
                for index, normal, color in zip(face, normals, colors):
                    point = piece.points[index]
                    # Light ignores the normals of what glows, so there all faces can share their vertices.
                    facing = UP if material.unlit or normal == ZERO else tuple(round(part, 4) for part in normal)
                    weights = piece.weights[index] if node.is_skinned else ()
                    shifts = tuple(sub(target.points[index], point) for target in morphed)
                    corners.append(vertices.setdefault((point, facing, color, weights, shifts), len(vertices)))
                for second, third in zip(corners[1:], corners[2:]):
                    indices += (corners[0],), (third,), (second,)

        points, normals, colors, weights, shifts = zip(*vertices)
        attributes = {
            "POSITION": self._positions(points),
            "NORMAL": self._accessor(list(map(_mirrored, normals)), target=VERTEX_BUFFER),
            "COLOR_0": self._accessor(list(map(to_linear, colors)), target=VERTEX_BUFFER),
        }
        if node.is_skinned:
            numbered = [[(self._joints.index(joint), weight) for joint, weight in pairs] for pairs in weights]
            joints, shares = zip(*(zip(*(pairs + [(0, 0.0)] * (4 - len(pairs)))) for pairs in numbered))
            attributes["JOINTS_0"] = self._accessor(joints, "B", VERTEX_BUFFER)
            attributes["WEIGHTS_0"] = self._accessor(shares, "f", VERTEX_BUFFER)
        primitive = {
            "attributes": attributes,
            "indices": self._accessor(indices, "H" if len(vertices) < 0xFFFF else "I", INDEX_BUFFER),
            "material": self._material(material),
        }
        if node.morphs:
            primitive["targets"] = [{"POSITION": self._positions(target)} for target in zip(*shifts)]
        return primitive

    def _positions(self, points):
        return self._accessor(list(map(_mirrored, points)), target=VERTEX_BUFFER, bounded=True)

    def _skin(self):
        if len(self._joints) > MAX_JOINTS:
            raise ValueError(f"{len(self._joints)} joints, but the game draws at most {MAX_JOINTS}")
        rest = (_mirrored(self._model.rest_position(joint)) for joint in self._joints)
        inverses = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1) for x, y, z in rest]
        joints = [self._node_index[joint] for joint in self._joints]
        self._append("skins", {"joints": joints, "inverseBindMatrices": self._accessor(inverses)})

    def _animation(self, clip):
        channels, samplers = [], []
        for (node, prop), keys in clip.tracks.items():
            # A clip is as long as its longest track.
            if keys[-1][0] < clip.length:
                keys = [*keys, (clip.length, keys[-1][1])]
            times, values = zip(*keys)
            if prop == "weights":
                values = [(weight,) for weight in chain.from_iterable(values)]
            elif prop != "scale":
                values = list(map(_mirrored if prop == "translation" else _mirrored_rotation, values))
            channels.append({"sampler": len(samplers), "target": {"node": self._node_index[node], "path": prop}})
            timing = self._accessor([(time,) for time in times], bounded=True)
            samplers.append({"input": timing, "output": self._accessor(values), "interpolation": "LINEAR"})
        events = [{"time": round(time, 4), "name": name} for time, name in clip.events]
        extras = {"loop": clip.loop, "events": events}
        self._append("animations", {"name": clip.name, "channels": channels, "samplers": samplers, "extras": extras})
