"""The monkey: a seeded stream of random input (taps, drags, swipes, the back key and the
keyboard's keys anywhere on the 960 x 640 canvas) played into the game headless until
every event is spent. When the game ends itself (YES on the exit question) it is started
again on the same data folder with the events left, so the stream runs on through the
resume question into the saved match. It fails on a crash, a sanitizer report, or a
stall: a screen on which nothing changes for 60 s of game time while the monkey keeps
touching, a match standing still (its state, score and overs the same) for 60 s of play
with no pop-up over it, or a delivery the match itself had to call dead because it stood
still for 6 s.

Half the touches are aimed at where the screens put their controls (next at the bottom
right, the menu's buttons, the set-up's arrows, the pop-ups' YES / NO / close, the pause
menu, the HUD's pause and ready buttons, the toss choice, the pitching cursor): the next
button and the back key, between them, lead on from every screen, so a screen the monkey
cannot leave in a minute is a fault and not bad luck.

usage: monkey.py <boundary> <work dir> <events> <seed>   (prints one line per run)
       monkey.py --script <events> <seed>                (prints the whole stream)
       monkey.py --stalls <state log> <end seconds>      (prints the stalls in a log)
"""
import json
import os
import random
import shutil
import subprocess
import sys

CANVAS_W, CANVAS_H = 960, 640
STALL_SECONDS = 60.0
KEYS = ["left", "right", "up", "down", "space", "l", "escape"]
# The ways on and out, each aimed at on its own so that a screen with one of them is left
# within seconds: next, the back arrow, the settings' close cross (the back key is ignored
# there), the pause menu's, and the pop-ups' YES and NO.
WAYS_ON = [((928, 608), 0.10), ((37, 608), 0.08), ((823, 142), 0.07), ((807, 147), 0.05),
           ((379, 418), 0.04), ((591, 418), 0.04)]
CONTROLS = [
    # main menu: quick match, tournament, help, settings, about, exit
    (730, 212), (730, 338), (40, 598), (110, 598), (180, 598), (900, 598),
    # the pause menu's gear, scoreboard, help, leaderboard, main menu
    (30, 28), (360, 293), (630, 293), (360, 413), (630, 413),
    # the match set-up's arrows (teams, ground, overs, difficulty, mode, control)
    (80, 273), (226, 273), (686, 273), (832, 273), (56, 387), (320, 387),
    (388, 409), (588, 409), (657, 409), (856, 409),
    (388, 508), (588, 508), (641, 508), (874, 508),
    # settings' arrows
    (176, 280), (443, 280), (516, 280), (785, 280), (171, 389), (436, 389),
    (516, 389), (783, 389),
    # the HUD's pause and ready / run, the toss's bat and bowl
    (910, 40), (893, 323), (385, 366), (575, 366),
    # the pitch, the pace meter and the spin arrow; a row of the team lists
    (480, 420), (22, 350), (78, 376), (470, 157), (470, 296),
]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def point(rng):
    # Now and then a little off the canvas, as a finger sliding off its edge is.
    return rng.uniform(-20, CANVAS_W + 20), rng.uniform(-20, CANVAS_H + 20)


def near(rng, spot, spread=10):
    return spot[0] + rng.uniform(-spread, spread), spot[1] + rng.uniform(-spread, spread)


def events(count, seed):
    """[(time, [script lines])]: `count` events from `seed`, each one or more lines."""
    rng = random.Random(seed)
    out, t = [], 1.0
    ways, share = [], 0.0  # the ways on, by their upper bound on the draw
    for spot, weight in WAYS_ON:
        share += weight
        ways.append((spot, share))
    for _ in range(count):
        kind = rng.random()
        lines = []
        way = next((spot for spot, share in ways if kind < share), None)
        if way:
            lines.append("tap %.1f %.1f" % near(rng, way))
            length = 0.02
        elif kind < 0.54:
            lines.append("tap %.1f %.1f" % near(rng, rng.choice(CONTROLS)))
            length = 0.02
        elif kind < 0.64:
            lines.append("tap %.1f %.1f" % point(rng))
            length = 0.02
        elif kind < 0.70:
            length = rng.uniform(0.0, 0.6)
            lines.append("swipe %.1f %.1f %.1f %.1f %.2f" % (*point(rng), *point(rng), length))
        elif kind < 0.76:  # a stroke's swipe through the batting area
            x, y = rng.uniform(300, 660), rng.uniform(280, 580)
            length = rng.uniform(0.03, 0.15)
            lines.append("swipe %.1f %.1f %.1f %.1f %.2f" % (
                x, y, x + rng.uniform(-300, 300), y + rng.uniform(-300, 300), length))
        elif kind < 0.84:  # a drag, half of them from the pitching cursor
            x, y = near(rng, (480, 470), 40) if rng.random() < 0.5 else point(rng)
            steps = rng.randint(1, 4)
            step = rng.uniform(0.03, 0.2)
            lines.append(f"down {x:.1f} {y:.1f}")
            for i in range(steps):
                x, y = x + rng.uniform(-120, 120), y + rng.uniform(-120, 120)
                lines.append((step * (i + 1), f"move {x:.1f} {y:.1f}"))
            lines.append((step * (steps + 1), f"up {x:.1f} {y:.1f}"))
            length = step * (steps + 1)
        elif kind < 0.92:
            lines.append("back")
            length = 0.02
        else:
            lines.append("key " + rng.choice(KEYS))
            length = 0.02
        out.append((t, lines))
        # Mostly quick, now and then a pause that lets timed things run out.
        gap = rng.expovariate(1 / 0.12) + 0.02
        if rng.random() < 0.02:
            gap += rng.uniform(0.5, 3.0)
        t += length + gap
    return out


def script(stream, start):
    """The stream's events from `start` seconds on, retimed to a run that begins then."""
    # Three in four of the questions that end a run or a match (exit the game, return to
    # the main menu) are answered NO at once, so runs and matches go on long enough to
    # reach deep into them; the fourth is left to the monkey.
    lines = []
    for question in ("EXIT_POPUP", "MAIN_MENU_POPUP", "PAUSE_MAIN_MENU_POPUP"):
        lines += [f"on popup={question} 0.05 tap 591 418"] * 3
        lines.append(f"on popup={question} 0.05 move -40 -40")
    for t, parts in stream:
        if t < start:
            continue
        for part in parts:
            offset, text = part if isinstance(part, tuple) else (0.0, part)
            lines.append(f"{t - start + offset:.3f} {text}")
    end = stream[-1][0] - start + 2.0
    lines.append(f"{end:.3f} quit")
    return "\n".join(lines) + "\n", end


def stalls(log, end, seen):
    """The stalls in one run's state log, which ends at `end` seconds; and the time the
    game ended itself (YES on the exit question), or None. Adds the screens and match
    states it went through to `seen`."""
    found = []
    values = {}
    screen_since = match_since = 0.0
    match_idle = 0.0
    last_time = 0.0
    screen = match = None
    asked_exit = -1.0  # when the exit question last showed

    def look(now):
        nonlocal match_idle
        if now - screen_since > STALL_SECONDS:
            found.append(f"{screen} unchanged from {screen_since:.1f} s to {now:.1f} s")
        if match is not None and values.get("popup", "") == "":
            match_idle += now - last_time
        if match_idle > STALL_SECONDS:
            found.append(f"the match stood still at {match} from {match_since:.1f} s "
                         f"({match_idle:.0f} s of play) to {now:.1f} s")

    with open(log) as f:
        for line in f:
            entry = json.loads(line)
            now = entry["time"]
            look(now)
            if found:
                return found, None
            dead_before = values.get("deadBalls", 0)
            values = entry["values"]  # every line holds every published value
            if values.get("deadBalls", 0) > dead_before:
                found.append(f"a delivery stood still and was called dead at {now:.1f} s "
                             f"(on {values.get('state')}, {values.get('ingame')})")
                return found, None
            if values.get("popup") == "EXIT_POPUP":
                asked_exit = now
            seen.add(str(values.get("state")))
            if "ingame" in values:
                seen.add(str(values["ingame"]))
            new_screen = tuple(str(values.get(k)) for k in
                               ("state", "popup", "ingame", "runs", "wickets", "overs"))
            new_match = (tuple(str(values.get(k)) for k in ("ingame", "runs", "wickets", "overs"))
                         if values.get("state") == "INGAME" and "ingame" in values else None)
            if new_screen != screen:
                screen, screen_since = new_screen, now
            if new_match != match:
                match, match_since, match_idle = new_match, now, 0.0
            last_time = now
    # The exit question answered YES ends the run where the log ends (the back key the
    # script sends at the question may still have closed it on the last frame).
    ended = last_time if last_time < end - 1.0 and asked_exit >= last_time - 0.5 else None
    look(ended if ended is not None else end)
    return found, ended


def main():
    if sys.argv[1] == "--script":
        print(script(events(int(sys.argv[2]), int(sys.argv[3])), 0.0)[0], end="")
        return
    if sys.argv[1] == "--stalls":
        print("\n".join(stalls(sys.argv[2], float(sys.argv[3]), set())[0]))
        return
    boundary, work, count, seed = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    stream = events(count, seed)
    data = os.path.join(work, "data")
    start, run = 0.0, 0
    seen = set()
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    while True:
        run += 1
        text, end = script(stream, start)
        base = os.path.join(work, f"run-{run}")
        # The data folder as this run found it, to replay a failed run by hand with its script.
        shutil.rmtree(base + ".data", ignore_errors=True)
        if os.path.isdir(data):
            shutil.copytree(data, base + ".data")
        shutil.rmtree(os.path.join(work, f"run-{run - 1}.data"), ignore_errors=True)
        with open(base + ".txt", "w") as f:
            f.write(text)
        with open(base + ".out", "w") as out:
            status = subprocess.call(
                [boundary, "--headless", "--fast", "--seed", str(seed * 1000 + run),
                 "--data-dir", data, "--script", base + ".txt", "--state-log", base + ".jsonl"],
                stdout=out, stderr=subprocess.STDOUT, env=env)
        output = open(base + ".out", errors="replace").read()
        where = f"seed {seed}, run {run} (from {start:.1f} s of the stream)"
        for mark in ("ERROR: AddressSanitizer", "runtime error:"):
            if mark in output:
                at = output.index(mark)
                fail(f"{where}: sanitizer report:\n{output[max(0, at - 200):at + 3000]}")
        if status != 0:
            fail(f"{where}: the game exited with {status}:\n{output[-3000:]}")
        found, ended = stalls(base + ".jsonl", end, seen)
        if found:
            fail(f"{where}: stalled: {found[0]}")
        spent = sum(1 for t, _ in stream if start <= t <= start + (ended if ended is not None else end))
        print(f"seed {seed} run {run}: {spent} events, "
              f"{'ended at the exit question' if ended is not None else 'all played'}")
        if ended is None:
            print(f"seed {seed}: {len(seen)} screens and match states: {' '.join(sorted(seen))}")
            return
        if spent == 0:
            fail(f"{where}: the game ended before any event of the run")
        start += ended + 0.001


if __name__ == "__main__":
    main()
