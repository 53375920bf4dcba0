# The input script of a bat-only quick match in which the player bats by swipe from the
# front view: QUICK MATCH, the set-up's control arrow from tap to swipe, next through the
# set-up; then, until `until` seconds, next every 1.1 s (the screens between deliveries,
# and the tap that starts each delivery) while the swipes answer the ball. Each release of
# the ball is met by the next swipe in turn, down the screen and across it (drives, a
# pull), two of every six played late, after the ball has gone by; every other delivery
# the loft is switched on (L) before the ball comes; each time the bat meets the ball the
# run control is pressed, and pressed again for a second run.
batting_script() {
    python3 - "$1" <<'PY'
import sys
until = float(sys.argv[1])
lines = ["f20 tap 730 217", "f32 tap 642 508", "f44 tap 930 610"]
swipes = [(0.14, 480, 560), (0.16, 400, 560), (0.60, 560, 560),
          (0.15, 660, 460), (0.13, 700, 400), (0.65, 480, 560)]
for delay, x, y in swipes:
    lines.append(f"on ball=straight {delay} swipe 480 300 {x} {y} 0.05")
lines.append("on ingame=READY_TO_PLAY 0.3 key l")
lines.append("on ingame=READY_TO_PLAY 0.3 key up")  # its turn off: Up alone plays nothing
lines.append("on ball=bat 0.4 tap 893 323")
lines.append("on ball=bat 1.8 tap 893 323")
t = 2.5
while t < until:
    lines.append(f"{t:.2f} tap 930 610")
    t += 1.1
lines.append(f"{until:.2f} quit")
print("\n".join(lines))
PY
}

# The player's batsmen as the store holds them: "runs fours sixes", summed.
batted_totals() {
    python3 - "$DATA/settings.db" <<'PY'
import sqlite3, sys
rows = [v.split("-") for (v,) in sqlite3.connect(sys.argv[1]).execute(
    "select value from prefs where key glob 'Qplayer[0-9]*'")]
print(sum(int(r[2]) for r in rows), sum(int(r[5]) for r in rows), sum(int(r[6]) for r in rows))
PY
}

# The input script of a bat-only quick match batted with the joystick: the settings' Play
# Controls turned to the joystick and closed, QUICK MATCH, next through the set-up; then,
# until 400 s, next (the screens and the start of each delivery), a tap on the pitch, and
# a drag of the joystick's knob up and to the right that is let go 0.5 s later.
joystick_batting_script() {
    python3 - <<'PY'
lines = ["f20 tap 111 601", "f45 tap 784 281", "f70 tap 823 142", "f110 tap 730 217",
         "f130 tap 930 610"]
t = 4.0
while t < 400:
    lines += [f"{t:.2f} tap 930 610", f"{t + 0.3:.2f} tap 480 420",
              f"{t + 0.6:.2f} down 220 485", f"{t + 0.7:.2f} move 260 440",
              f"{t + 1.2:.2f} up 260 440"]
    t += 1.5
lines.append("400 quit")
print("\n".join(lines))
PY
}
