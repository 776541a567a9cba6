"""Tries to break the game, through many launches of the playtest tool: see docs/playtest.md.

Every trial follows from its seed. One that fails leaves the save that it began with and its script in a folder, and
prints the command that plays it again.
"""
import argparse
import random
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

FIRST_DAY = 1_800_000_000
DAY = 86_400
SIZES = ["540x960", "540x1200", "720x960"]
START = ["launch", "autoplay until scene LoadingScene within 30"]
FINISH_A_LEVEL = ["ads watch", "autoplay until won within 1800"]
FINISH_THE_TUTORIAL = ["ads watch", "autoplay until saved AllShopsUnlocked = 1 within 3600"]
# Warnings, the one error that is meant to be logged for a damaged save, and the tool's note that there was an error.
EXCUSED = re.compile("^warning: |^error: LocalActionSaveData is unreadable|: an error was logged$")


class Finding(Exception):
    pass


class Player:
    """One data folder, and the launches on it."""

    def __init__(self, playtest, seed, save=()):
        self.playtest = playtest
        self.random = random.Random(seed)
        self.folder = tempfile.TemporaryDirectory(prefix="brandelor-")
        self.date = FIRST_DAY
        self.save = []
        self.seconds = 0
        if save:
            self.run(save)

    def play(self, lines, ending="kill"):
        """One launch, which must begin with all that the last one had saved. Gives the lines that it printed."""
        self.date += self.random.choice([60, 60, 3600, DAY])
        before = self.save
        printed = self.run(["print save", f"clock at {self.date}", *lines, "print time"], ending)
        found = saves_in(printed)[0]
        if found != before:
            raise Finding(f"a relaunch found another save: {sorted(set(found) ^ set(before))}")
        self.seconds += next(float(line.split()[1]) for line in printed if line.startswith("time "))
        return printed

    def run(self, lines, ending="kill"):
        lines = [*lines, *(["print save", "kill"] if ending == "kill" else ["quit", "print save"])]
        options = ["--seed", str(self.random.randrange(1 << 30)), "--size", self.random.choice(SIZES)]
        run = subprocess.run([self.playtest, "--data", self.folder.name, *options, "-"], input="\n".join(lines),
                             capture_output=True, encoding="utf-8", errors="replace")
        complaints = [line for line in run.stderr.splitlines() if not EXCUSED.search(line)]
        if run.returncode != 0 and (complaints or not run.stderr):
            with tempfile.NamedTemporaryFile("w", prefix="finding-", suffix=".play", delete=False) as script:
                script.write("\n".join([*self.save, *lines, ""]))
            problem = "\n".join(list(dict.fromkeys(complaints))[:20])
            raise Finding(f"{problem}\nagain: {self.playtest} {' '.join(options)} {script.name}")
        printed = run.stdout.splitlines()
        self.save = saves_in(printed)[-1]
        return printed


def saves_in(printed):
    """What each `print save` gave, as lists of `set` lines."""
    saves = []
    for line in printed:
        if line == "# save":
            saves.append([])
        elif line.startswith("set "):
            saves[-1].append(line)
    return saves


def monkey(options, seed):
    """A player's life under the monkey, cut by kills. Wherever it lets go, the bot must be able to finish a level."""
    player = Player(options.playtest, seed)
    while player.seconds < options.minutes * 60:
        antics = f"monkey {player.random.uniform(1, 400):.2f}"
        ending = player.random.choice(["kill", "kill", "kill", "quit"])
        if player.random.random() < 0.3:
            player.play([*START, antics, *FINISH_A_LEVEL], ending)
        else:
            player.play(["launch", antics], ending)
    player.play([*START, *FINISH_A_LEVEL])
    return player.seconds


def tutorial(options, seed):
    """The tutorial is killed again and again, and the bot must get through it all the same."""
    player = Player(options.playtest, seed)
    kills = 0
    while "set AllShopsUnlocked int 1" not in player.save:
        kills += 1
        if kills > 300:
            player.play([*START, *FINISH_THE_TUTORIAL])
            break
        # Most kills come just after a step was saved, when what belongs to it may not be yet.
        if player.random.random() < 0.8:
            moment = ["autoplay until progress within 900"] * player.random.randint(1, options.stride)
            moment.append(f"autoplay for {player.random.expovariate(0.5):.2f}")
        else:
            moment = [f"autoplay for {player.random.uniform(0, 90):.2f}"]
        player.play([*START, "autoplay until scene GameScene within 60", *moment])
    player.play([*START, *FINISH_A_LEVEL])
    print(f"seed {seed}: {kills} kills")
    return player.seconds


def twice(options, seed):
    """The same seed gives the same saved values and events."""
    players = [Player(options.playtest, seed) for _ in range(2)]
    lines = [*START, *FINISH_A_LEVEL, f"monkey {options.minutes * 60}", "print events"]
    first, second = (player.play(lines) for player in players)
    if first != second:
        raise Finding(f"two runs differ: {sorted(set(first) ^ set(second))[:10]}")
    return sum(player.seconds for player in players)


# What becomes of a saved int, float and string.
DAMAGES = {
    "another kind": ("string 3", "int 3", "float 3"),
    "negative": ("int -7", "float -7", 'string {"x":-1e9,"y":-1e9,"z":-1e9}'),
    "past the content": ("int 500", "float 1e9", 'string {"SelectedTasks":[500,-7,1e30]}'),
    "huge": ("int 2147483647", "float 3e38", "string 12/31/9999 23:59:59"),
    "hugely negative": ("int -2147483648", "float -3e38", 'string {"x":[,'),
}
KINDS = ["int", "float", "string"]


def damaged_saves(options):
    """A real save, with each damage done to each share of its keys. Keys that differ in numbers go together."""
    player = Player(options.playtest, options.seed)
    player.play([*START, *FINISH_THE_TUTORIAL, "monkey 300"])
    entries = [re.fullmatch(r'set ("[^"]*"|\S+) (\w+) .*', line).groups() for line in player.save]
    families = sorted({re.sub(r"\d+", "", key) for key, _ in entries})
    player.random.shuffle(families)
    for name, values in DAMAGES.items():
        for share in range(min(options.shares, len(families))):
            chosen = families[share::options.shares]
            damage = [f"set {key} {values[KINDS.index(kind)]}" for key, kind in entries
                      if re.sub(r"\d+", "", key) in chosen]
            yield f"{name}: {' '.join(chosen)[:200]}", [*player.save, *damage]


def damaged(options, save):
    """The game starts on a damaged save, and the bot wins an island, or fights on one far beyond its strength."""
    player = Player(options.playtest, options.seed, save)
    is_far_ahead = any(re.match(r"set (PlayerLevel|MaxOpenedMap\w*) int \d{3}", line) for line in save)
    goal = ["autoplay until fighting within 300"] if is_far_ahead else FINISH_A_LEVEL
    player.play([*START, *goal, "monkey 45"], "quit")
    return player.seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest", help="the playtest program")
    parser.add_argument("trial", choices=["monkey", "tutorial", "twice", "damaged"])
    parser.add_argument("--seed", type=int, default=1, help="the first seed")
    parser.add_argument("--seeds", type=int, default=1, help="how many seeds, each with a player of its own")
    parser.add_argument("--minutes", type=float, default=20, help="game time under the monkey, for each seed")
    parser.add_argument("--stride", type=int, default=1, help="the most saved steps of the tutorial between two kills")
    parser.add_argument("--shares", type=int, default=3, help="into how many shares the damaged keys are split")
    parser.add_argument("--jobs", type=int, default=1)
    options = parser.parse_args()

    if options.trial == "damaged":
        cases = damaged_saves(options)
    else:
        cases = ((f"seed {seed}", seed) for seed in range(options.seed, options.seed + options.seeds))

    def attempt(case):
        name, given = case
        try:
            return globals()[options.trial](options, given)
        except Finding as finding:
            print(f"FAILED {name}\n{finding}\n", flush=True)
            return None

    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(attempt, cases))
    passed = [seconds for seconds in results if seconds is not None]
    print(f"{len(passed)} of {len(results)} held, over {sum(passed) / 3600:.2f} game hours")
    return 0 if len(passed) == len(results) else 1


if __name__ == "__main__":
    sys.exit(main())
