"""Whole tournaments played headless, and the rules their state logs must follow.

The player's team is the first (CHENNAI TEAM). Every match is three overs of bat and
ball at the easiest difficulty. The player bats by swipe (the store's control scheme is
set to swipe before the first run): each release of the ball is met by the next swipe in
turn, and each stroke that meets the ball is run. He bowls by dragging the pitching
cursor toward off stump into its confirm zone; a tap on next every 0.8 s stops the meters
and carries every screen on (the result, the standings, the set-up, the openers and the
bowlers).
"""
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import time

ROUND_NAMES = ["first group match", "second group match", "third group match",
               "semi-final", "final"]
# The coins a win earns at the easiest difficulty, by the run rate's band.
WIN_COINS = {75, 100, 125}
FIRST_RUN_COINS = 2000


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def script(until, open_tournament=True, carry_on=False):
    """The input script, until `until` seconds (then quit; None: no quit, the game idles
    once the timed lines are spent). With `open_tournament` the main menu's TOURNAMENT
    opens it; with `carry_on` a tournament under way is taken up again (YES to the
    question over the standings), else a new one starts with the first team."""
    lines = []
    if open_tournament:
        lines.append("f20 tap 730 342")
        lines.append("f50 tap 379 420" if carry_on else "f50 tap 910 604")
    lines += ["on ingame=TOSS_RESULT 0.3 tap 364 368",  # bat, when the toss is won
              "on ingame=SET_BALL_CURSOR 0.15 swipe 480 470 470 455 0.15"]
    for delay, x, y in [(0.14, 480, 560), (0.16, 400, 560), (0.15, 660, 460),
                        (0.13, 700, 400)]:
        lines.append(f"on ball=straight {delay} swipe 480 300 {x} {y} 0.05")
    lines.append("on ball=bat 0.4 tap 893 323")
    t = 2.5
    while until is None or t < until:
        if until is None and t > 4000:
            break
        lines.append(f"{t:.2f} tap 940 600")
        t += 0.8
    if until is not None:
        lines.append(f"{until:.2f} quit")
    return "\n".join(lines) + "\n"


def cut(text, frame):
    """The script without its timed lines after `frame` and without its quit: the game
    then stands on whatever screen that frame shows."""
    kept = []
    for line in text.splitlines():
        head = line.split()[0] if line.split() else ""
        if head == "on":
            kept.append(line)
            continue
        when = int(head[1:]) / 60.0 if head.startswith("f") else float(head)
        if when * 60.0 <= frame and not line.endswith("quit"):
            kept.append(line)
    return "\n".join(kept) + "\n"


class Game:
    """Runs of the game on one data folder."""

    def __init__(self, boundary, work, data):
        self.boundary, self.work, self.data = boundary, work, data
        self.runs = 0

    def _start(self, text, seed):
        self.runs += 1
        name = os.path.join(self.work, f"run{self.runs}")
        with open(name + ".txt", "w") as f:
            f.write(text)
        out = open(name + ".out", "w")
        # A text "autoplay=SETTING" is no script: the game plays itself with that setting.
        source = (["--autoplay", text.removeprefix("autoplay=")] if text.startswith("autoplay=")
                  else ["--script", name + ".txt"])
        game = subprocess.Popen(
            [self.boundary, "--headless", "--fast", "--seed", str(seed), "--data-dir",
             self.data, *source, "--state-log", name + ".jsonl"],
            stdout=out, stderr=subprocess.STDOUT)
        return game, out, name

    def _finish(self, game, out, name, killed):
        game.wait()
        out.close()
        text = open(name + ".out", errors="replace").read()
        if "ERROR: AddressSanitizer" in text or "runtime error:" in text:
            fail(f"sanitizer report in {name}:\n{text[-3000:]}")
        if not killed and game.returncode != 0:
            fail(f"{name} exited with {game.returncode}:\n{text[-2000:]}")
        return Log(name + ".jsonl")

    def run(self, text, seed):
        """A run to its quit."""
        game, out, name = self._start(text, seed)
        return self._finish(game, out, name, killed=False)

    def kill_when(self, text, seed, reached, settle=0.2):
        """A run killed with SIGKILL once `reached(log)` holds, a random moment up to
        `settle` seconds later (the game stands on that screen meanwhile, running
        frames)."""
        game, out, name = self._start(text, seed)
        deadline = time.monotonic() + 600
        log = Log(name + ".jsonl")
        while True:
            if game.poll() is not None:
                self._finish(game, out, name, killed=False)
                fail(f"{name} ended before it reached the screen to kill it on")
            if reached(log.read_on()):
                break
            if time.monotonic() > deadline:
                game.kill()
                fail(f"{name} never reached the screen to kill it on")
            # Only the new lines are parsed, but `reached` looks over the whole log.
            time.sleep(0.1)
        time.sleep(random.uniform(0.0, settle))
        game.send_signal(signal.SIGKILL)
        return self._finish(game, out, name, killed=True)

    def stored(self, key):
        db = sqlite3.connect(os.path.join(self.data, "settings.db"))
        row = db.execute("select value from prefs where key = ?", (key,)).fetchone()
        db.close()
        return None if row is None else row[0]

    def store(self, **values):
        db = sqlite3.connect(os.path.join(self.data, "settings.db"))
        for key, value in values.items():
            db.execute("insert or replace into prefs(key, type, value) values (?, 'int', ?)",
                       (key, int(value)))
        db.commit()
        db.close()

    def table(self):
        """The stored points table: row -> [win, lost, tied, points]."""
        return [[int(self.stored(f"GroupTable{r}{c}") or 0) for c in range(4)]
                for r in range(4)]

    def fresh(self, seed=1):
        """A first start (its first-run settings), then the swipe controls chosen."""
        self.run("f10 quit\n", seed)
        self.store(controlCount=0)


class Log:
    """A state log: one entry per frame on which a published value changed."""

    def __init__(self, path):
        self.path = path
        self.entries = []
        self._read_to = 0  # bytes of the file taken in so far
        self._unended = b""
        self.read_on()

    def read_on(self):
        """Takes in the lines written since the last read, so that a log a running game
        is still writing is followed without reading it all again. A line not yet ended
        waits for its end; one a kill cut short is left out."""
        if not os.path.exists(self.path):
            return self
        with open(self.path, "rb") as f:
            f.seek(self._read_to)
            text = self._unended + f.read()
            self._read_to = f.tell()
        lines = text.split(b"\n")
        self._unended = lines.pop()
        for line in lines:
            try:
                self.entries.append(json.loads(line))
            except ValueError:
                pass  # the line a kill cut short
        return self

    def history(self, key):
        """(frame, value) each time the key's value changed."""
        seen, last = [], object()
        for entry in self.entries:
            if key in entry["values"] and entry["values"][key] != last:
                last = entry["values"][key]
                seen.append((entry["frame"], last))
        return seen

    def at(self, key, frame):
        value = None
        for entry in self.entries:
            if entry["frame"] > frame:
                break
            value = entry["values"].get(key, value)
        return value

    def last(self, key):
        history = self.history(key)
        return history[-1][1] if history else None

    def frames_of(self, key, value):
        return [f for f, v in self.history(key) if v == value]


def parse_standings(text):
    """"TEAM W L T P, ..." -> [(team, [w, l, t, p]), ...] in the order shown."""
    rows = []
    for part in text.split(", "):
        words = part.split(" ")
        rows.append((" ".join(words[:-4]), [int(w) for w in words[-4:]]))
    return rows


def check_tournament(log, first_round=0, standings_before=None, complete=True):
    """Checks the steps of a tournament played from `first_round` in one run: each
    match's result, the standings after the first two group matches (the player first,
    his row counting his results, every team one match further on), qualifying with two
    group wins, the semi-final and the final on their screens, and the reset at the end
    (the not-qualified pop-up or the main menu after the final). Returns what became of
    it: a list of (round, result) and how it ended ("won the final", "lost the final",
    "not qualified")."""
    decisions = log.frames_of("state", "GAME_DECISION")
    if not decisions and complete:
        fail("no match reached its result")
    # The player's group record so far: his row of the standings shown before.
    played = []
    record = list(standings_before[0][1][:3]) if standings_before else [0, 0, 0]
    standings = standings_before
    rnd = first_round
    for index, frame in enumerate(decisions):
        result = log.at("result", frame)
        if result not in ("WIN", "LOSE", "TIE"):
            fail(f"the result screen of the {ROUND_NAMES[rnd]} shows '{result}'")
        played.append((rnd, result))
        record[("WIN", "LOSE", "TIE").index(result)] += 1
        after = [(f, v) for f, v in log.history("state") if f > frame]
        next_state = after[0][1] if after else None
        round_after = log.at("round", frame)
        if rnd <= 1:
            if next_state != "GROUP_POINTS_TABLE":
                fail(f"after the {ROUND_NAMES[rnd]}: {next_state}, not the standings")
            if round_after != rnd + 1:
                fail(f"after the {ROUND_NAMES[rnd]} the round is {round_after}")
            shown = parse_standings(log.at("standings", after[0][0]))
            if shown[0][0] != "CHENNAI TEAM":
                fail(f"the standings do not list the player's team first: {shown}")
            if shown[0][1][:3] != record:
                fail(f"the player's row {shown[0][1]} after results {played}")
            for team, (w, l, t, p) in shown:
                if w + l + t != rnd + 1 or p != 2 * w + t:
                    fail(f"{team}'s row {[w, l, t, p]} after {rnd + 1} rounds")
                # Every match won, nobody passes him: the simulated match's winner is
                # one that stays behind him.
                if p > shown[0][1][3] and record[0] == rnd + 1:
                    fail(f"{team} passed the player who won every match: {shown}")
            if standings and [r[0] for r in standings] != [r[0] for r in shown]:
                fail(f"the standings' order changed: {standings} then {shown}")
            standings = shown
        elif rnd == 2:
            if record[0] >= 2:
                if next_state != "SELECT_TEAM" or round_after != 3:
                    fail(f"two group wins ({played}) led to {next_state}, round {round_after}")
            else:
                if "TOURNAMENT_LOSE_POPUP" not in [v for f, v in log.history("popup")
                                                   if f > frame]:
                    fail(f"fewer than two group wins ({played}) and no not-qualified pop-up")
                if round_after != 0:
                    fail(f"not qualified, yet the round is {round_after}")
                return played, "not qualified"
        elif rnd == 3:
            if result == "WIN":
                if next_state != "SELECT_TEAM" or round_after != 4:
                    fail(f"the semi-final won led to {next_state}, round {round_after}")
            else:
                if "TOURNAMENT_LOSE_POPUP" not in [v for f, v in log.history("popup")
                                                   if f > frame]:
                    fail("the semi-final lost without the not-qualified pop-up")
                if round_after != 0:
                    fail(f"the semi-final lost, yet the round is {round_after}")
                return played, "not qualified"
        else:
            if next_state != "MAIN_MENU":
                fail(f"after the final: {next_state}, not the main menu")
            if round_after != 0:
                fail(f"after the final the round is {round_after}, not reset")
            return played, "won the final" if result == "WIN" else "lost the final"
        rnd += 1
    if complete:
        fail(f"the run stopped in the {ROUND_NAMES[min(rnd, 4)]} after {played}")
    return played, "under way"
