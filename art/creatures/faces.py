"""Heads, and what goes on them. A Face places features on its oval by compass: yaw to the right, pitch upward."""

import math

from creatures.parts import INK, MAW, WHITE, ball, block, glowing, leaf, patch, spike, teeth
from kit.color import darken
from kit.mesh import join
from kit.shapes import lathe, sheet, tube
from kit.vector import triple


class Face:
    def __init__(self, radii, lean=False):
        """A `lean` face, a common enemy's, draws its small features with fewer sides."""
        self.radii = triple(radii)
        self.unit = sum(self.radii) / 3
        self.lean = lean

    def sides(self, normal, lean):
        return lean if self.lean else normal

    def point(self, yaw, pitch, lift=0.96):
        yaw, pitch = math.radians(yaw), math.radians(pitch)
        direction = (math.sin(yaw) * math.cos(pitch), math.sin(pitch), math.cos(yaw) * math.cos(pitch))
        return tuple(part * radius * lift for part, radius in zip(direction, self.radii))

    def on(self, yaw, pitch, mesh, lift=0.96):
        """Sets a forward-facing mesh, drawn for a head of radius 1, on the surface."""
        return mesh.place(self.point(yaw, pitch, lift), (-pitch, yaw, 0), self.unit)

    def kind_eyes(self, brow=None, size=1.0, spread=24, pitch=2, slant=0):
        eye = patch(INK, 0.14, 0.2, sides=self.sides(8, 6)) + patch(WHITE, 0.055, 0.065, (0.03, 0.07, 0.085), 0.04, 4)
        if brow:
            eye += block(brow, (0.32, 0.08, 0.1)).rotate(z=slant).move(0, 0.3, 0)
        return self.on(spread, pitch, eye.scale(size)).mirror()

    def eye(self, color=WHITE, iris=None):
        round_, small = self.sides(8, 6), self.sides(6, 4)
        eye = patch(color, 0.25, 0.25, depth=0.14, sides=round_)
        if iris:
            eye += patch(iris, 0.16, 0.16, (0, 0, 0.1), 0.06, round_)
            eye += patch(WHITE, 0.03, 0.03, (0.05, 0.05, 0.17), 0.02, 4)
        pupil = (0.08, 0.11, (0, 0, 0.135)) if iris else (0.12, 0.14, (0, 0, 0.11))
        return eye + patch(INK, *pupil, 0.06, small)

    def angry_eyes(self, brow, color=WHITE, size=1.0, spread=25, pitch=10):
        frown = block(brow, (0.6, 0.17, 0.24))
        if self.lean:  # its back is in the head, and the camera is high
            frown = frown.without(lambda _, normal: normal[2] < -0.9 or normal[1] < -0.9)
        frown = frown.rotate(z=22).move(0, 0.2, 0.06)
        return self.on(spread, pitch, (self.eye(color) + frown).scale(size)).mirror()

    def glowing_eyes(self, color, size=1.0, spread=24, pitch=8, socket=None):
        outline = [(-0.19, -0.02), (-0.08, -0.15), (0.12, -0.13), (0.23, 0.02), (0.22, 0.17)]
        eye = glowing(sheet(outline).paint(color)).move(z=0.1)
        if socket:
            eye = patch(socket, 0.33, 0.33, depth=0.08, sides=self.sides(8, 6)) + eye.scale(0.75, 0.75, 1)
        return self.on(spread, pitch, eye.scale(size, size, 1)).mirror()

    def nose(self, color, size=0.14, pitch=-12, length=1.0):
        return self.on(0, pitch, patch(color, size, size, depth=size * 1.4 * length, sides=self.sides(7, 5)))

    def smile(self, pitch=-27, width=0.2, color=MAW):
        outline = [(-width, 0.03), (-width * 0.55, -0.08), (0, -0.12), (width * 0.55, -0.08), (width, 0.03)]
        return self.on(0, pitch, sheet(outline).paint(color), 1.0)

    def grin(self, pitch=-26, width=0.45, fangs=4):
        mouth = patch(MAW, width, 0.17, depth=0.09, sides=self.sides(8, 6))
        mouth += teeth(fangs, width * 1.3, 0.2, (0, 0.12, 0.08), 0.04)
        return self.on(0, pitch, mouth, 0.93)

    def cheeks(self, color="#f59a86"):
        return self.on(42, -16, patch(color, 0.14, 0.1, depth=0.06)).mirror()

    def round_ears(self, color, pitch=-4, size=0.2):
        return self.on(90, pitch, ball(color, (size * 0.7, size, size * 0.8), sides=self.sides(None, 5))).mirror()

    def pointed_ears(self, color, length=0.9, rise=0.35, width=0.3, inner=None):
        """`inner` colours the hollow of the ear; False leaves it out."""

        def ear(shade, scale, forward):
            blade = leaf(shade, (0, 0, 0), (0, length * scale, 0), width * scale, 0.13)
            blade = blade.move(0, length * (1 - scale) / 3, forward)
            return blade.rotate(-15, 0, math.degrees(math.atan2(rise, length)) - 90).move(*self.point(88, 8, 0.8))

        ears = ear(color, 1.2, 0)
        if inner is not False:
            ears += ear(inner or darken(color, 0.2), 0.75, 0.08)
        return ears.mirror()

    def shell(self, color, brow=28, nape=-35, lift=1.08, sides=None):
        """Hair or a helmet: covers the head down to pitch `brow` in front and `nape` behind. A lean one leaves out
        the lip turned in under its border, which faces away from the high camera."""
        sides = sides or self.sides(10, 8)
        reach = 90 - (brow + nape) / 2
        angles = [math.radians(reach * step / 4) for step in (4, 3, 2, 1)]
        profile = [(math.sin(angle), math.cos(angle)) for angle in angles]
        lip = [] if self.lean else [(profile[0][0] * 0.8, profile[0][1])]
        cover = lathe([*lip, *profile, (0, 1)], sides, (False, False))
        return cover.rotate(x=(nape - brow) / 2).scale(*(radius * lift for radius in self.radii)).paint(color)

    def covers(self, brow=28, nape=-35, margin=20):
        """Whether a point inside the head, given from its centre, lies under a `shell` with these angles, at least
        `margin` degrees in from its border."""
        tilt = math.radians((brow - nape) / 2)
        axis = (0, math.cos(tilt), -math.sin(tilt))
        reach = math.cos(math.radians(90 - (brow + nape) / 2 - margin))

        def is_covered(point):
            inside = [part / radius for part, radius in zip(point, self.radii)]
            distance = math.hypot(*inside)
            return 0 < distance < 1 and sum(a * b for a, b in zip(axis, inside)) > reach * distance

        return is_covered

    def rim(self, color, brow=28, nape=-35, lift=1.1, thickness=0.1, sides=None):
        """The border of a `shell` with the same angles. A lean one is only the outer face: the camera is high, and
        the shell fills the band's top."""
        sides = sides or self.sides(10, 8)
        reach = math.radians(90 - (brow + nape) / 2)
        radius, level = math.sin(reach), math.cos(reach)
        section = [(-0.1, -1), (0.7, -1), (0.7, 1), (-1.5, 1.3)]
        section = section[1:3] if self.lean else section
        edge = lathe([(radius + x * thickness, level + y * thickness) for x, y in section], sides, (False, False))
        return edge.rotate(x=(nape - brow) / 2).scale(*(r * lift for r in self.radii)).paint(color)

    def hood(self, color, trim=None):
        width, height, depth = self.radii
        peak = spike(color, (0, height * 0.5, -depth * 0.5), (0, height * 1.0, -depth * 1.75), width * 0.62, 6)
        cowl = self.shell(color, 42, -105, 1.14) + peak
        return cowl + self.rim(trim, 42, -105, 1.14, 0.07) if trim else cowl

    def tufts(self, color, spots, length=0.55, radius=0.3, sweep=(0, 0.1, -0.2), sides=4):
        """Spikes of hair or fur at pairs (yaw, pitch)."""
        tips = (tuple(p + s for p, s in zip(self.point(*spot, 1 + length), sweep)) for spot in spots)
        width = radius * self.unit
        return join(spike(color, self.point(*spot, 0.85), tip, width, sides) for spot, tip in zip(spots, tips))

    def beard(self, color, length=0.9, width=0.6):
        path = [self.point(0, -62, 0.5), self.point(0, -54, 1.2)]
        path.append((0, path[1][1] - length * 0.7, path[1][2] + 0.3))
        whisker = leaf(color, self.point(0, -22, 1.08), self.point(42, -32, 1.3), 0.14, 0.14)
        return tube(path, [width, width * 0.85, 0], 6, (False, False)).paint(color) + whisker.mirror()
