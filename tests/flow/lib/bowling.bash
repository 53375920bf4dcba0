# The input script of a bowl-only quick match in which the player bowls every ball: the
# mode arrow to "Ball Only", `overs_steps` presses of the overs arrow (none: 3 overs, one:
# 5), next through the set-up, the fly-over and the target; then, until `until` seconds,
# the bowling taps below. The computer batsman plays the strokes of his table.
bowling_script() {
    local until=$1 overs_steps=${2:-0}
    {
        echo "f20 tap 730 217"
        echo "f40 tap 588 529"
        for ((i = 0; i < overs_steps; i++)); do echo "f$((45 + 3 * i)) tap 588 429"; done
        echo "f60 tap 930 610"
        bowling_taps "$until"
    }
}

# A tournament from the main menu: TOURNAMENT, next on the team choice (the first team),
# then the bowling taps, which also carry every screen between the matches on with next,
# and a tap on "bat" for a won toss (in the pitch's play area during a match). The
# player's batsman leaves every ball the computer bowls.
tournament_script() {
    local until=$1
    echo "f20 tap 730 342"
    echo "f50 tap 910 604"
    bowling_taps "$until" "364 368"
}

# Until `until` seconds: a tap on next (which also confirms the cursor, stops the pace
# meter and the spin arrow, and carries the bowler screen on) alternating with a drag of
# the pitching cursor toward off stump that ends in the cursor's confirm zone; with a
# second argument "x y", one more tap there after each drag. Then quit.
bowling_taps() {
    python3 - "$1" "${2:-}" <<'PY'
import sys
until = float(sys.argv[1])
extra = sys.argv[2]
lines = []
t = 2.5
while t < until:
    lines.append(f"{t:.2f} tap 930 610")
    lines.append(f"{t + 0.30:.2f} down 480 470")
    lines.append(f"{t + 0.38:.2f} move 470 455")
    lines.append(f"{t + 0.46:.2f} up 470 455")
    if extra:
        lines.append(f"{t + 0.62:.2f} tap {extra}")
    t += 0.8
lines.append(f"{until:.2f} quit")
print("\n".join(lines))
PY
}

# count_of <key> <value>: how many times the state log's value of the key became `value`.
count_of() {
    values_of "$1" | grep -cx "$2" || true
}

# The score stored at the last pitch view must add up: every run is the batsmen's (off
# the bat) or an extra (wides, no-balls, byes and leg byes), and the batsmen's fours and
# sixes are among their runs. Prints the batsmen's runs.
check_bowled_score() {
    local runs extras batted
    runs=$(stored QCurrentMatchRuns)
    extras=$(stored QTotalGameExtras)
    batted=$(python3 - "$DATA/settings.db" <<'PY'
import sqlite3, sys
rows = [v.split("-") for (v,) in sqlite3.connect(sys.argv[1]).execute(
    "select value from prefs where key glob 'Qopponent[0-9]*'")]
runs = sum(int(r[2]) for r in rows)
boundaries = sum(4 * int(r[5]) + 6 * int(r[6]) for r in rows)
if boundaries > runs:
    print(f"boundaries worth {boundaries} in {runs} runs")
    sys.exit(1)
print(runs)
PY
) || fail "$batted"
    ((runs == extras + batted)) || fail "runs $runs are not the batsmen's $batted and $extras extras"
    echo "$batted"
}

# The batting side's balls faced, as saved, add up to the legal balls bowled: a delivery
# counts once however often it bounces, and a wide or a no-ball not at all. The records
# are saved at the pitch view, so this holds between deliveries, not at the result (the
# last ball is not saved into a finished match).
check_balls_faced() {
    local faced legal
    faced=$(python3 - "$DATA/settings.db" <<'PY'
import sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute(
    "select value from prefs where key glob 'Qopponent[0-9]*'")
print(sum(int(value.split("-")[7]) for (value,) in rows))
PY
)
    legal=$(($(stored QNoOfOversDone) * 6 + $(stored QgoodBallCnt)))
    ((faced == legal)) || fail "the batsmen faced $faced balls of $legal legal ones"
}

# played <clip>: fails unless the sound manager started the clip at some point.
played() {
    local heard
    heard=$(values_of sound | sort -u)
    grep -qx "$1" <<<"$heard" || fail "$1 never played (heard: $(tr '\n' ' ' <<<"$heard"))"
}

# Every free hit is called after its no-ball: between two clears of the effects overlay
# the NO BALL picture (8) shows before the FREE HIT picture (7). Prints the no-balls
# called, or what went wrong.
check_no_ball_calls() {
    python3 - "$WORK/state.jsonl" <<'PY'
import json, sys
pictures, calls, last = [], [], {}
for line in open(sys.argv[1]):
    values = json.loads(line)["values"]
    for key, seen in (("effect", pictures), ("umpire", calls)):
        if key in values and values[key] != last.get(key):
            last[key] = values[key]
            seen.append(values[key])
chain = []
for p in pictures + [16]:  # 16: the overlay cleared
    if p != 16:
        chain.append(p)
        continue
    if 7 in chain and 8 not in chain[: chain.index(7)]:
        print(f"a free hit shown before its no-ball call: {chain}")
        sys.exit(1)
    chain = []
if calls.count("FREE_HIT") > calls.count("NO_BALL"):
    print(f"more free hits than no-balls called: {calls}")
    sys.exit(1)
print(calls.count("NO_BALL"))
PY
}
