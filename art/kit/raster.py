"""Draws meshes into small anti-aliased pictures, lit much as the game lights them.

Visibility is settled for four samples a pixel; colours are worked out afterwards, once for each triangle that shows.
"""

import math
from dataclasses import dataclass

from kit import png, vector
from kit.color import rgba
from kit.mesh import TINT
from kit.vector import dot

KEY_DIRECTION = vector.normalize((0.45, 0.7, 0.6))
KEY, FILL, RIM = (0.5, 0.46, 0.36), (0.6, 0.62, 0.7), (0.16, 0.19, 0.22)
EMPTY = -math.inf


@dataclass
class Picture:
    width: int
    height: int
    pixels: bytearray

    def paste(self, other, left, top):
        stride = other.width * 4
        for row in range(other.height):
            start = ((top + row) * self.width + left) * 4
            self.pixels[start : start + stride] = other.pixels[row * stride : (row + 1) * stride]

    def encode(self):
        return png.encode(self.width, self.height, self.pixels)


def view(mesh, yaw=0.0, pitch=55.0):
    """Turns a mesh to the viewer, who looks down the z axis at the model's front. A yaw of 180 is the game's view."""
    return mesh.rotate(y=yaw).rotate(x=pitch)


def framing(mesh, margin=0.06):
    """The square (centre x, centre y, side) that holds a viewed mesh."""
    low, high = mesh.bounds()
    return (low[0] + high[0]) / 2, (low[1] + high[1]) / 2, max(high[0] - low[0], high[1] - low[1]) / (1 - 2 * margin)


def render(mesh, size, frame=None, background="#00000000", tint="#ffffff", outline=None):
    """Draws a viewed mesh. `outline` is the colour of a line around it. What is see-through is drawn solid."""
    side = size * 2
    depths = [[EMPTY] * side for _ in range(side)]
    owners = [[0] * side for _ in range(side)]
    shaders = [_plain(background)]
    for corners in _triangles(mesh, frame or framing(mesh), side, rgba(tint)):
        planes = _planes(corners)
        if planes:
            _fill(corners, planes[0], len(shaders), depths, owners)
            shaders.append((*planes[1:], 1.0))
    if outline:
        _surround(owners, len(shaders), max(2, side // 80))
        shaders.append(_plain(outline))
    return Picture(size, size, _resolve(owners, shaders))


def _plain(color):
    *channels, alpha = rgba(color)
    return (*((0.0, 0.0, channel * 255) for channel in channels), alpha)


def _triangles(mesh, frame, side, tint):
    """Corners (column, row, depth, red, green, blue)."""
    centre_x, centre_y, extent = frame
    zoom, middle = side / extent, side / 2
    for piece in mesh.pieces:
        places = [(middle - (x - centre_x) * zoom, middle - (y - centre_y) * zoom, z) for x, y, z in piece.points]
        gain = [255 * part for part in tint[:3]] if piece.material == TINT else (255, 255, 255)
        for face, normals, colors in zip(piece.faces, piece.corner_normals(), piece.colors):
            if all(normal[2] < -0.5 for normal in normals):
                continue
            corners = []
            for index, normal, color in zip(face, normals, colors):
                lit = color if piece.material.unlit else _light(color, normal)
                corners.append((*places[index], *(min(part, 1.0) * most for part, most in zip(lit, gain))))
            for second, third in zip(corners[1:], corners[2:]):
                yield corners[0], second, third


def _light(color, normal):
    facing = max(0.0, dot(normal, KEY_DIRECTION))
    grazing = (1 - abs(normal[2])) ** 3 * (0.6 + 0.4 * normal[1])
    return [part * (fill + key * facing) + rim * grazing for part, key, fill, rim in zip(color, KEY, FILL, RIM)]


def _planes(corners):
    """Depth and each colour channel as (per column, per row, offset); None for a triangle that faces away."""
    a, b, c = corners
    bx, by, cx, cy = b[0] - a[0], b[1] - a[1], c[0] - a[0], c[1] - a[1]
    area = bx * cy - cx * by
    if area < 1e-6:
        return None
    planes = []
    for at_a, at_b, at_c in zip(a[2:], b[2:], c[2:]):
        per_column = ((at_b - at_a) * cy - (at_c - at_a) * by) / area
        per_row = ((at_c - at_a) * bx - (at_b - at_a) * cx) / area
        planes.append((per_column, per_row, at_a - per_column * a[0] - per_row * a[1]))
    return planes


def _fill(corners, depth_plane, owner, depths, owners):
    top, middle, bottom = sorted(corners, key=lambda corner: corner[1])
    per_column, per_row, offset = depth_plane
    side = len(depths)
    for row in range(max(0, math.ceil(top[1])), min(side, math.ceil(bottom[1]))):
        start, end = (top, middle) if row < middle[1] else (middle, bottom)
        left = top[0] + (bottom[0] - top[0]) * (row - top[1]) / (bottom[1] - top[1])
        right = start[0] + (end[0] - start[0]) * (row - start[1]) / (end[1] - start[1])
        if left > right:
            left, right = right, left
        depth_row, owner_row, base = depths[row], owners[row], offset + per_row * row
        for column in range(max(0, math.ceil(left)), min(side, math.ceil(right))):
            depth = base + per_column * column
            if depth > depth_row[column]:
                depth_row[column] = depth
                owner_row[column] = owner


def _surround(owners, owner, reach):
    """Gives `owner` the empty samples within `reach` of a covered one. Each row is handled as one number's bits."""
    side = len(owners)
    covered = [int("".join("1" if sample else "0" for sample in reversed(row)), 2) for row in owners]
    widths = {rise: round(math.sqrt(reach * reach - rise * rise)) for rise in range(-reach, reach + 1)}
    for row in range(side):
        near = 0
        for rise, width in widths.items():
            if 0 <= row + rise < side:
                for shift in range(width + 1):
                    near |= covered[row + rise] << shift | covered[row + rise] >> shift
        near &= ~covered[row] & ((1 << side) - 1)
        while near:
            column = near.bit_length() - 1
            owners[row][column] = owner
            near ^= 1 << column


def _resolve(owners, shaders):
    def shade(owner, column, row):
        r, g, b, alpha = shaders[owner]
        red, green = r[0] * column + r[1] * row + r[2], g[0] * column + g[1] * row + g[2]
        return round(red), round(green), round(b[0] * column + b[1] * row + b[2]), round(alpha * 255)

    background = shade(0, 0, 0)
    pixels = bytearray()
    for row in range(0, len(owners), 2):
        upper, lower = owners[row], owners[row + 1]
        for column in range(0, len(owners), 2):
            owner = upper[column]
            if owner == upper[column + 1] == lower[column] == lower[column + 1]:
                pixels.extend(shade(owner, column + 0.5, row + 0.5) if owner else background)
                continue
            samples = [shade(owners[y][x], x, y) for y in (row, row + 1) for x in (column, column + 1)]
            cover = sum(sample[3] for sample in samples)
            pixels.extend(sum(sample[part] * sample[3] for sample in samples) // cover for part in range(3))
            pixels.append(cover // 4)
    return pixels
