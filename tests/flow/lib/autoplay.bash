# Autoplayed runs: the game from the main menu with `--autoplay` alone (no input script),
# on several seeds side by side, each in its own folder as the seed sweeps have them.
source "$(dirname "${BASH_SOURCE[0]}")/bowling.bash" # count_of
source "$(dirname "${BASH_SOURCE[0]}")/seeds.bash"   # each_seed_side_by_side

# run_autoplay_seeds <autoplay setting> <seed>...: one run per seed, $SOAK_JOBS at a time;
# each stops by itself once the autoplay has played what it was asked to (at most
# $AUTOPLAY_FRAMES frames, default 600000: under three hours of game time).
run_autoplay_seeds() {
    AUTOPLAY_SETTING=$1
    shift
    each_seed_side_by_side run_autoplay_seed "$@"
}
run_autoplay_seed() {
    set +e
    "$BOUNDARY" --headless --fast --data-dir "$DATA" --autoplay "$AUTOPLAY_SETTING" \
        --seed "$1" --frames "${AUTOPLAY_FRAMES:-600000}" \
        --state-log "$WORK/state.jsonl" >"$WORK/output.txt" 2>&1
    echo $? >"$WORK/status"
    set -e
}

# The autoplay played everything it was asked to and quit the game itself, every delivery
# ended by itself, and each result was called.
check_autoplay_finished() {
    [[ $(values_of autoplay | tail -1) == done ]] ||
        fail "the autoplay never finished: it stood at $(values_of state | tail -1) / $(values_of ingame | tail -1) after $(values_of autoplay | tail -1)"
    check_no_dead_ball
    python3 - "$WORK/state.jsonl" <<'PY' || fail "a delivery did not end"
import json, sys
# Each release of the ball ends with the next pitch view, a wicket's walk off or the end
# of the innings or match.
ends = {"SHOW_PITCH", "BATSMAN_EXIT_GROUND", "INNING_END", "MATCH_END"}
open_release, last = None, {}
for line in open(sys.argv[1]):
    entry = json.loads(line)
    values = entry["values"]
    for key in ("ball", "ingame"):
        if key in values and values[key] != last.get(key):
            last[key] = values[key]
            if key == "ball" and values[key] == "straight":
                open_release = entry["frame"]
            if key == "ingame" and values[key] in ends:
                open_release = None
if open_release is not None:
    print(f"the ball released at frame {open_release} never came to an end")
    sys.exit(1)
PY
    autoplay_match_lines >/dev/null || fail "a result was not called"
}

# The player's side of each match, one line a match: "batted-runs wickets-lost
# conceded-runs won" (won: 1 a win, 0 a loss, t a tie), from the innings totals at the
# innings break and the result. Fails when a result other than a tie was not called.
autoplay_match_lines() {
    python3 - "$WORK/state.jsonl" <<'PY'
import json, sys
last, batting = {}, None
mine = theirs = None
pending = None  # the result screen's scores until the call (none for a tie)

def settle(won):
    m, t = mine or (0, 0), theirs or (0, 0)
    print(m[0], m[1], t[0], won)

for line in open(sys.argv[1]):
    values = json.loads(line)["values"]
    batting = values.get("playerBatting", batting)
    for key in ("state", "sound"):
        if key not in values or values[key] == last.get(key):
            continue
        last[key] = values[key]
        if key == "state" and pending is not None:
            # The result screen went by without a call: only a tie has none.
            runs, target = pending
            if runs != target - 1:
                print(f"no result called at {runs} of {target}", file=sys.stderr)
                sys.exit(1)
            settle("t")
            pending = mine = theirs = None
        if key == "state" and values[key] in ("INNINGS_END", "GAME_DECISION"):
            innings = (values.get("runs", 0), values.get("wickets", 0))
            if batting == 1:
                mine = innings
            else:
                theirs = innings
            if values[key] == "GAME_DECISION":
                pending = (values.get("runs", 0), values.get("target", 0))
        if key == "sound" and values[key] in ("YOU_WIN", "YOU_LOST") and pending is not None:
            settle(1 if values[key] == "YOU_WIN" else 0)
            pending = mine = theirs = None
if pending is not None:
    print("the run ended on a result screen", file=sys.stderr)
    sys.exit(1)
PY
}
