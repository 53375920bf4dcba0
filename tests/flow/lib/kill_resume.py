"""Kills the game (SIGKILL) at random frames of a scripted bowl-only quick match and
starts it again on the same data folder, again and again. Every restart must offer the
match back with the score of the last delivery settled before the kill, the store must
hold exactly that score, and YES must resume the match at that score.

usage: kill_resume.py <boundary> <work dir> <first script> <resume script> <kills> <seed>
                      [<slot>: Q (a quick match, the default) or T (a tournament match)]
                      [<last kill frame>: kills fall on frames 1500 to this (default 4500)]

A script given as "autoplay=SETTING" is no script: the game plays itself with
`--autoplay SETTING` (which answers the resume question YES).
"""
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

boundary, work, first_script, resume_script = sys.argv[1:5]
kills, seed = int(sys.argv[5]), int(sys.argv[6])
slot = sys.argv[7] if len(sys.argv) > 7 else "Q"
last_kill = int(sys.argv[8]) if len(sys.argv) > 8 else 4500
mode = {"Q": "QUICK MATCH", "T": "TOURNAMENT"}[slot]
data = os.path.join(work, "data")
rng = random.Random(seed)
runs_started = 0


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def last_frame(log):
    try:
        with open(log, "rb") as f:
            f.seek(0, os.SEEK_END)
            f.seek(max(0, f.tell() - 4096))
            lines = f.read().splitlines()
    except FileNotFoundError:
        return -1
    for line in reversed(lines):
        try:
            return json.loads(line)["frame"]
        except (ValueError, KeyError):
            continue  # the line being written
    return -1


def run(script, kill_at):
    """Runs the game until the state log reaches frame `kill_at`, then kills it. Returns
    the log's entries and whether it was killed (rather than ending by itself)."""
    global runs_started
    runs_started += 1
    log = os.path.join(work, f"state{runs_started}.jsonl")
    out = open(os.path.join(work, f"output{runs_started}.txt"), "w")
    source = (["--autoplay", script.removeprefix("autoplay=")] if script.startswith("autoplay=")
              else ["--script", script])
    game = subprocess.Popen(
        [boundary, "--headless", "--fast", "--seed", str(seed + runs_started), "--data-dir",
         data, *source, "--state-log", log], stdout=out, stderr=subprocess.STDOUT)
    killed = False
    deadline = time.monotonic() + 300
    while game.poll() is None:
        if last_frame(log) >= kill_at:
            game.send_signal(signal.SIGKILL)
            killed = True
            break
        if time.monotonic() > deadline:
            game.kill()
            fail(f"run {runs_started} never reached frame {kill_at}")
        time.sleep(0.005)
    game.wait()
    out.close()
    text = open(out.name, errors="replace").read()
    if "ERROR: AddressSanitizer" in text or "runtime error:" in text:
        fail(f"sanitizer report in run {runs_started}:\n{text[-3000:]}")
    if not killed and game.returncode != 0:
        fail(f"run {runs_started} exited with {game.returncode}:\n{text[-2000:]}")
    entries = []
    if os.path.exists(log):
        for line in open(log):
            try:
                entries.append(json.loads(line))
            except ValueError:
                pass  # the line the kill cut short
    return entries, killed


def history(entries, key):
    """(frame, value) each time the key's published value changed."""
    seen, last = [], object()
    for entry in entries:
        value = entry["values"].get(key, last)
        if value is not last and value != last:
            last = value
            seen.append((entry["frame"], value))
    return seen


def value_at(entries, key, frame):
    value = None
    for entry in entries:
        if entry["frame"] > frame:
            break
        value = entry["values"].get(key, value)
    return value


def stored(*keys):
    """The stored values of `keys` (None where missing), read in one opening of the store;
    a single key gives its value alone."""
    db = sqlite3.connect(os.path.join(data, "settings.db"))
    try:
        values = [(db.execute("select value from prefs where key = ?", (key,)).fetchone()
                   or [None])[0] for key in keys]
    finally:
        db.close()
    return values[0] if len(keys) == 1 else values


def stored_score():
    runs, wickets, overs, balls = stored(slot + "CurrentMatchRunsSET", slot + "WicketCountSET",
                                         slot + "NoOfOversDoneSET", slot + "goodBallCnt")
    return f"{runs}/{wickets} {overs}.{balls}"


def one_delivery_on(logged, stored):
    """Whether `stored` ("45/2 3.4") is the score one delivery after `logged`: a legal ball
    more (or an extra, with the balls as they were), no fewer runs, at most one more wicket."""
    def parse(score):
        rw, overs = score.split(" ")
        runs, wickets = (int(x) for x in rw.split("/"))
        done, balls = (int(x) for x in overs.split("."))
        return runs, wickets, done * 6 + balls
    try:
        (r0, w0, b0), (r1, w1, b1) = parse(logged), parse(stored)
    except ValueError:
        return False
    return (r1, w1, b1) != (r0, w0, b0) and r1 >= r0 and w0 <= w1 <= w0 + 1 and b0 <= b1 <= b0 + 1


def prompt_text(score):
    wickets_runs, overs = score.split(" ")
    return f"{mode} {wickets_runs} IN {overs} OVERS"


expected = None  # the score the last kill left on disk
checked = 0
matches = 1
while checked < kills:
    resuming = expected is not None
    entries, killed = run(resume_script if resuming else first_script,
                          rng.randint(1500, last_kill))
    saved = history(entries, "saved")

    if resuming:
        popups = [v for _, v in history(entries, "popup")]
        if "GAMEDATASAVE_POPUP" not in popups:
            fail(f"run {runs_started}: no resume prompt after the kill (popups {popups}; the "
                 f"kill left {expected}, the store {stored_score()}, match end "
                 f"{stored(slot + 'MatchEnd')})")
        offered = [v for _, v in history(entries, "resume") if v]
        if offered[:1] != [prompt_text(expected)]:
            fail(f"run {runs_started}: the prompt offered {offered[:1]}, "
                 f"the kill left {prompt_text(expected)}")
        if not saved:
            fail(f"run {runs_started}: the resumed match never reached a pitch view")
        if saved[0][1] != expected:
            fail(f"run {runs_started}: resumed at {saved[0][1]}, the kill left {expected}")
        checked += 1

    # The match was decided before the kill, or in the very frame of it (the store has it
    # decided, that frame's state-log line was never written): a fresh one starts.
    decided = os.path.exists(os.path.join(data, "settings.db")) and \
        stored(slot + "MatchEnd") == 1
    if any(v == "GAME_DECISION" for _, v in history(entries, "state")) or not killed or decided:
        shutil.rmtree(data, ignore_errors=True)
        expected = None
        matches += 1
        continue

    if saved:
        frame, expected = saved[-1]
        shown = (f"{value_at(entries, 'runs', frame)}/{value_at(entries, 'wickets', frame)} "
                 f"{value_at(entries, 'overs', frame)}")
        if shown != expected:
            fail(f"run {runs_started}: saved {expected} while the match showed {shown}")
    if expected is not None and one_delivery_on(expected, stored_score()):
        # The kill fell in the frame that settled the next delivery: the store took it, the
        # frame's state-log line was never written. The store is what the game resumes.
        expected = stored_score()
    if expected is not None and stored_score() != expected:
        fail(f"run {runs_started}: the store holds {stored_score()} after the kill, "
             f"the last settled delivery was {expected}")

print(f"{checked} kills resumed over {runs_started} runs and {matches} matches")
