"""Music from data: a key, a scale, a tempo, a chord for each bar and phrases of scale steps, played into a loop.

A phrase is a line of steps, one token a step: `1` to `7` are the scale's degrees (`'` an octave up, `,` one down, `#`
or `b` before them a half step), `-` holds the note before and `.` is silent. Bass and arpeggio patterns count from the
bar's chord instead: `1` its root, `3` and `5` the notes above it, `8` the root an octave up. Drum patterns mark hits
with `x`, soft ones with `o`. Whatever rings past the end of the piece sounds at its start, so the loop has no seam.
"""

import random
from dataclasses import dataclass, field

from ..instruments import pitch
from ..synth import RATE, Signal

SCALES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "harmonic": (0, 2, 3, 5, 7, 8, 11),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10),
    "lydian": (0, 2, 4, 6, 7, 9, 11),
    "phrygian_major": (0, 1, 4, 5, 7, 8, 10),
}
_CHORD_STEPS = {"1": 0, "2": 1, "3": 2, "4": 3, "5": 4, "6": 5, "7": 6, "8": 7}
_JITTER = 0.004


@dataclass(frozen=True)
class Part:
    """Who plays a line: an instrument of (seconds, hertz), how loud, and where the line sits against the key."""

    instrument: object
    gain: float
    octave: int = 0
    # How long a note rings past its last step, in steps; a struck instrument sets its own end.
    tail: float = 0.5


@dataclass(frozen=True)
class Section:
    # One chord a bar, as scale degrees; `4|5` splits a bar between two.
    chords: str
    # Tokens for the lead, as many steps as the section has (`|` may mark the bars); empty for none.
    melody: str = ""
    # Patterns of one bar, repeated; `None` leaves that part out.
    bass: str | None = None
    arpeggio: str | None = None
    drums: dict = field(default_factory=dict)
    # The drums of the section's last bar, when they differ.
    fill: dict | None = None
    pad: bool = True


@dataclass(frozen=True)
class Piece:
    key: str
    scale: str
    tempo: float
    steps_per_beat: int
    beats: int
    sections: dict
    # The names of the sections in playing order. A section heard again comes back varied.
    form: tuple
    lead: Part | None = None
    pad: Part | None = None
    bass: Part | None = None
    arpeggio: Part | None = None
    drums: dict = field(default_factory=dict)

    @property
    def step_samples(self):
        return round(RATE * 60 / self.tempo / self.steps_per_beat)

    @property
    def bar_steps(self):
        return self.beats * self.steps_per_beat

    def bars(self):
        return sum(len(self.sections[name].chords.split()) for name in self.form)

    def seconds(self):
        return self.bars() * self.bar_steps * self.step_samples / RATE


def render(piece, chance):
    """The whole piece as one signal of exactly its bars' length."""
    score = _Score(piece, chance)
    bar = 0
    for number, name in enumerate(piece.form):
        section = piece.sections[name]
        hearing = piece.form[:number].count(name)
        score.section(section, bar, hearing)
        bar += len(section.chords.split())
    return Signal(score.samples)


class _Score:
    def __init__(self, piece, chance):
        self.piece, self.chance = piece, chance
        self.scale = SCALES[piece.scale]
        self.tonic = pitch(piece.key)
        self.step = piece.step_samples
        self.samples = [0.0] * (piece.bars() * piece.bar_steps * self.step)

    def section(self, section, first_bar, hearing):
        piece, bar_steps = self.piece, self.piece.bar_steps
        chords = [bar.split("|") for bar in section.chords.split()]
        start = first_bar * bar_steps

        def chord_at(step):
            halves = chords[step // bar_steps]
            return int(halves[min(len(halves) - 1, step % bar_steps * len(halves) // bar_steps)]) - 1

        steps = len(chords) * bar_steps
        if section.melody and piece.lead:
            tokens = section.melody.replace("|", " ").split()
            if len(tokens) != steps:
                raise ValueError(f"a melody of {len(tokens)} steps over {len(chords)} bars of {bar_steps}")
            if hearing:
                tokens = self.varied(tokens, chord_at, hearing)
            self.line(piece.lead, tokens, start, lambda _step, token: self.degree(token), jitter=True)
        if section.pad and piece.pad:
            for bar, halves in enumerate(chords):
                for half, degree in enumerate(halves):
                    length = bar_steps // len(halves)
                    at = start + bar * bar_steps + half * length
                    for voice in (0, 2, 4):
                        hertz = self.hertz(int(degree) - 1 + voice, piece.pad.octave)
                        self.note(piece.pad, hertz, at, length, 0.8)
        for part, pattern in ((piece.bass, section.bass), (piece.arpeggio, section.arpeggio)):
            if part and pattern:
                tokens = (pattern.split() * (steps // len(pattern.split()) + 1))[:steps]
                self.line(part, tokens, start, lambda step, token: chord_at(step) + self.chord_step(token))
        for bar in range(len(chords)):
            drums = section.fill if section.fill and bar == len(chords) - 1 else section.drums
            for name, pattern in drums.items():
                for step, mark in enumerate(pattern.replace(" ", "")):
                    if mark in "xo":
                        hit = self.piece.drums[name]
                        gain = hit.gain * (1 if mark == "x" else 0.55) * self.chance.uniform(0.85, 1)
                        self.mix((start + bar * bar_steps + step) * self.step, hit.instrument(self.chance), gain)

    def line(self, part, tokens, start, scale_step, jitter=False):
        """Plays each note of a line for as long as it is held."""
        for step, token in enumerate(tokens):
            if token in "-.":
                continue
            length = 1
            while step + length < len(tokens) and tokens[step + length] == "-":
                length += 1
            hertz = self.hertz(scale_step(step, token), part.octave, _accidental(token))
            self.note(part, hertz, start + step, length, self.chance.uniform(0.8, 1), jitter)

    def note(self, part, hertz, step, length, velocity, jitter=False):
        seconds = (length + part.tail) * self.step / RATE
        offset = round(self.chance.uniform(-_JITTER, _JITTER) * RATE) if jitter else 0
        self.mix(step * self.step + offset, part.instrument(round(seconds, 3), round(hertz, 2)), part.gain * velocity)

    def mix(self, at, sound, gain):
        samples, size = sound.samples, len(self.samples)
        done, at = 0, at % size
        while done < len(samples):
            take = min(len(samples) - done, size - at)
            self.samples[at : at + take] = [
                mine + theirs * gain for mine, theirs in zip(self.samples[at : at + take], samples[done : done + take])
            ]
            done, at = done + take, 0

    def varied(self, tokens, chord_at, hearing):
        """The phrase again, with a few notes off the beat moved to a neighbour and the close answered differently."""
        chance = random.Random(f"{self.piece.key}{''.join(tokens)}{hearing}")
        tokens = list(tokens)
        notes = [i for i, token in enumerate(tokens) if token not in "-." and i % self.piece.steps_per_beat]
        for i in chance.sample(notes, min(len(notes), 1 + len(notes) // 6)):
            tokens[i] = _moved(tokens[i], chance.choice((-1, 1)))
        closing = [i for i, token in enumerate(tokens) if token not in "-."][-1]
        was = self.degree(tokens[closing])
        tones = [chord_at(closing) + tone + 7 * octave for tone in (0, 2, 4) for octave in range(-2, 3)]
        answers = sorted((tone for tone in tones if tone != was), key=lambda tone: abs(tone - was))
        tokens[closing] = _token(answers[hearing % 2])
        return tokens

    def degree(self, token):
        body = token.strip("#b',")
        return int(body) - 1 + 7 * (token.count("'") - token.count(","))

    def chord_step(self, token):
        return _CHORD_STEPS[token]

    def hertz(self, scale_step, octave=0, accidental=0):
        size = len(self.scale)
        semitones = self.scale[scale_step % size] + 12 * (scale_step // size + octave) + accidental
        return self.tonic * 2 ** (semitones / 12)


def _accidental(token):
    return token.count("#") - token.count("b")


def _moved(token, by):
    return _token(int(token.strip("#b',")) - 1 + by + 7 * (token.count("'") - token.count(",")))


def _token(scale_step):
    octave, degree = divmod(scale_step, 7)
    return str(degree + 1) + ("'" * octave if octave > 0 else "," * -octave)
