"""Plays the game with the autoplay for a stretch of wall time, at the real frame pace
(SOAK_FAST=1: without the frame cap), and watches it: every delivery ends, no ball is called dead, results keep coming, and the
resident memory at the last match's result has grown by under a limit from the first's.

usage: soak_watch.py <boundary> <work dir> <autoplay setting> <seconds> <growth limit %>
"""
import json
import os
import signal
import subprocess
import sys
import time

boundary, work, setting = sys.argv[1:4]
seconds, limit = float(sys.argv[4]), float(sys.argv[5])
log_path = os.path.join(work, "state.jsonl")
out_path = os.path.join(work, "output.txt")
DELIVERY_ENDS = {"SHOW_PITCH", "BATSMAN_EXIT_GROUND", "INNING_END", "MATCH_END"}


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class Watch:
    """Reads the state log as it grows."""

    def __init__(self):
        self.offset, self.partial = 0, b""
        self.last, self.results, self.dead = {}, 0, 0
        self.released_at = None  # game time of a release not yet ended
        self.time = 0.0

    def read(self):
        try:
            with open(log_path, "rb") as log:
                log.seek(self.offset)
                chunk = log.read()
        except FileNotFoundError:
            return
        self.offset += len(chunk)
        lines = (self.partial + chunk).split(b"\n")
        self.partial = lines.pop()
        for line in lines:
            entry = json.loads(line)
            self.time = entry["time"]
            values = entry["values"]
            self.dead = values.get("deadBalls", self.dead)
            for key in ("ball", "ingame", "state"):
                if key not in values or values[key] == self.last.get(key):
                    continue
                self.last[key] = values[key]
                if key == "ball" and values[key] == "straight":
                    self.released_at = self.time
                if key == "ingame" and values[key] in DELIVERY_ENDS:
                    self.released_at = None
                if key == "state" and values[key] == "GAME_DECISION":
                    self.results += 1


env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
out = open(out_path, "w")
pace = ["--fast"] if os.environ.get("SOAK_FAST") else []  # SOAK_FAST=1: as fast as it goes
game = subprocess.Popen([boundary, "--headless", *pace, "--data-dir", os.path.join(work, "data"),
                         "--autoplay", setting, "--seed", "1", "--state-log", log_path],
                        stdout=out, stderr=subprocess.STDOUT, env=env)
watch = Watch()
start = time.monotonic()
# Memory is compared at the same moment of the cycle, a match's result (the first look
# after it): the end of the time falls anywhere in a match, where a scene's worth more is
# in use than on the result screen.
baseline = None
at_result = None
counted = 0
peak = 0
while time.monotonic() - start < seconds:
    time.sleep(2)
    if game.poll() is not None:
        fail(f"the game ended by itself (status {game.returncode}) after "
             f"{time.monotonic() - start:.0f} s:\n{open(out_path, errors='replace').read()[-3000:]}")
    watch.read()
    rss = rss_kb(game.pid)
    if watch.results > counted:
        counted = watch.results
        at_result = rss
        if baseline is None:
            baseline = rss
            print(f"after the first match: {rss // 1024} MB resident", flush=True)
    if baseline is not None:
        peak = max(peak, rss)
    if watch.released_at is not None and watch.time - watch.released_at > 60:
        fail(f"a ball released at {watch.released_at:.1f} s of game time had not ended "
             f"at {watch.time:.1f} s")
final = rss_kb(game.pid)
game.send_signal(signal.SIGKILL)
game.wait()
out.close()
watch.read()
text = open(out_path, errors="replace").read()
for report in ("ERROR: AddressSanitizer", "runtime error:"):
    if report in text:
        at = text.index(report)
        fail(f"sanitizer report:\n{text[at:at + 3000]}")
if watch.dead:
    fail(f"{watch.dead} deliveries stalled and were called dead")
if counted < 2:
    fail(f"{counted} matches reached their result: too few to compare")
growth = 100.0 * (at_result - baseline) / baseline
print(f"{watch.results} results in {seconds:.0f} s ({watch.time / 60:.0f} min of play); "
      f"resident {baseline // 1024} MB after the first match, {at_result // 1024} MB after "
      f"the last, {final // 1024} MB at the end (peak {peak // 1024} MB): {growth:+.1f} %")
if growth >= limit:
    fail(f"resident memory grew {growth:.1f} % from the first match's result to the last's "
         f"(limit {limit} %)")
