"""A canvas that writes the small part of SVG which the game's loader reads: plain paths, strokes and gradients."""

import math
from contextlib import contextmanager
from typing import NamedTuple

from .palette import INK, WHITE, dark, light
from .shapes import Contour, circle, flatten, rims

_LIGHT_DIRECTION = (0.44, 0.898)


class Linear(NamedTuple):
    """A gradient between two points. A stop is (offset, colour) or (offset, colour, opacity)."""
    start: tuple
    end: tuple
    stops: list


class Radial(NamedTuple):
    centre: tuple
    radius: float
    stops: list


def vertical(top, bottom, *colours):
    """A gradient through evenly spaced colours."""
    return Linear((0, top), (0, bottom), [(i / (len(colours) - 1), colour) for i, colour in enumerate(colours)])


def fade(colour, *opacities):
    """Evenly spaced stops of one colour."""
    return [(i / (len(opacities) - 1), colour, opacity) for i, opacity in enumerate(opacities)]


class Picture:
    """Shapes are painted in order. `part` and `cord` paint in the house style: inked, shaded and glossy."""

    def __init__(self, width, height, ink=2.4, silhouette=5.0):
        self.width, self.height = width, height
        self.ink = ink  # The line around each part.
        self.silhouette = silhouette  # The bolder line around all parts together.
        self._place = lambda x, y: (x, y)
        self._scale = 1.0
        self._gradients, self._elements, self._behind = [], [], []
        self._finished = []

    @contextmanager
    def at(self, x, y, scale=1.0, turn=0.0, mirror=False, pivot=(64, 64)):
        """Draws with `pivot` (by default an icon's middle) moved to (x, y), scaled and turned clockwise."""
        outer_place, outer_scale = self._place, self._scale
        cos, sin = math.cos(math.radians(turn)) * scale, math.sin(math.radians(turn)) * scale

        def place(px, py):
            px, py = (px - pivot[0]) * (-1 if mirror else 1), py - pivot[1]
            return outer_place(x + px * cos - py * sin, y + px * sin + py * cos)

        self._place, self._scale = place, outer_scale * scale
        try:
            yield
        finally:
            self._place, self._scale = outer_place, outer_scale

    def new_layer(self):
        """Parts drawn from now on get a silhouette of their own, over what is there already."""
        self._finished += self._behind + self._elements
        self._behind, self._elements = [], []

    def fill(self, path, paint, opacity=1.0):
        self._elements.append(_filled(self._contours(path), self._paint(paint), opacity))

    def stroke(self, path, paint, width, opacity=1.0):
        self._elements.append(_stroked(self._contours(path), self._paint(paint), width * self._scale, opacity))

    def glow(self, x, y, radius, colour, opacity=1.0):
        self.fill(circle(x, y, radius), Radial((x, y), radius, fade(colour, 1, 0.72, 0.36, 0.1, 0)), opacity)

    def part(self, path, colour, bevel=1.0):
        contours = self._contours(path)
        self._outline(contours, 0)
        heights = [y for contour in contours for _, y in contour.points]
        stops = [(0, light(colour, 0.28)), (0.55, colour), (1, dark(colour, 0.1))]
        paint = self._gradient(Linear((0, min(heights)), (0, max(heights)), stops))
        self._elements.append(_filled(contours, paint))
        size = bevel * self._scale ** 0.7
        gloss, shade = rims(contours, _LIGHT_DIRECTION, 4 * size, 8 * size)
        self._elements += [_filled(shade, dark(colour, 0.6), 0.45), _filled(gloss, WHITE, 0.55)]

    def cord(self, path, colour, width):
        """A thick inked line."""
        contours, width = self._contours(path), width * self._scale
        self._outline(contours, width)
        lifted = [Contour([(x - width * 0.05, y - width * 0.13) for x, y in c.points], c.closed) for c in contours]
        self._elements += [_stroked(contours, dark(colour, 0.25), width), _stroked(lifted, colour, width * 0.7)]

    def svg(self):
        body = "\n".join(self._finished + self._behind + self._elements)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n<defs>{"".join(self._gradients)}</defs>\n{body}\n</svg>\n')

    def _outline(self, contours, width):
        if self.silhouette:
            dropped = [Contour([(x, y + self.silhouette * 0.2) for x, y in c.points], c.closed) for c in contours]
            self._behind.append(_stroked(dropped, INK, width + 2 * self.silhouette))
        if self.ink:
            self._elements.append(_stroked(contours, INK, width + 2 * self.ink))

    def _contours(self, path):
        step = max(2.5, max(self.width, self.height) / 300) / self._scale
        return [Contour([self._place(*point) for point in c.points], c.closed) for c in flatten(path, step)]

    def _paint(self, paint):
        if isinstance(paint, Linear):
            return self._gradient(Linear(self._place(*paint.start), self._place(*paint.end), paint.stops))
        if isinstance(paint, Radial):
            return self._gradient(Radial(self._place(*paint.centre), paint.radius * self._scale, paint.stops))
        return paint

    def _gradient(self, gradient):
        name = f"g{len(self._gradients)}"
        if isinstance(gradient, Linear):
            tag = "linearGradient"
            place = 'x1="{:.2f}" y1="{:.2f}" x2="{:.2f}" y2="{:.2f}"'.format(*gradient.start, *gradient.end)
        else:
            tag = "radialGradient"
            place = 'cx="{:.2f}" cy="{:.2f}" r="{:.2f}"'.format(*gradient.centre, gradient.radius)
        stops = "".join('<stop offset="{:.3f}" stop-color="{}" stop-opacity="{:.3f}"/>'.format(*stop, 1)
                        for stop in gradient.stops)
        self._gradients.append(f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {place}>{stops}</{tag}>')
        return f"url(#{name})"


def _path_data(contours):
    return "".join("M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in _corners(c.points)) + ("Z" if c.closed else "")
                   for c in contours)


def _corners(points):
    """Leaves out the points that lie on a straight stretch."""
    kept = points[:1]
    for point, after in zip(points[1:], points[2:]):
        ax, ay, bx, by = point[0] - kept[-1][0], point[1] - kept[-1][1], after[0] - point[0], after[1] - point[1]
        if abs(ax * by - ay * bx) > 1e-4 or ax * bx + ay * by < 0:
            kept.append(point)
    return kept + points[-1:]


def _filled(contours, paint, opacity=1.0):
    return f'<path d="{_path_data(contours)}" fill="{paint}" fill-rule="evenodd" opacity="{opacity:.3f}"/>'


def _stroked(contours, paint, width, opacity=1.0):
    return (f'<path d="{_path_data(contours)}" fill="none" stroke="{paint}" stroke-width="{width:.2f}" '
            f'stroke-linejoin="round" stroke-linecap="round" opacity="{opacity:.3f}"/>')
