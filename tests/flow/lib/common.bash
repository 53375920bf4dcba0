# Shared by the flow tests: run the real game headless in a scratch data folder and read
# what it left behind. Each test script is run as `bash script <boundary binary> <source dir>`.
set -euo pipefail

BOUNDARY=${1:?usage: script <boundary binary> <source dir>}
SOURCE_DIR=${2:?usage: script <boundary binary> <source dir>}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# On a sanitizer build the game runs without the leak check: the software GL's one-time
# allocations come from code already unloaded, which no suppression can name. Memory
# errors are still caught.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
DATA="$WORK/data"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The script lines from the main menu to a quick match's opening: QUICK MATCH, then next
# on each set-up screen.
QUICK_MATCH_OPENING="f20 tap 730 217
f40 tap 930 610
2.5 tap 930 610
4.0 tap 930 610
5.5 tap 930 610
7.0 tap 930 610"

# run_game <script text> [extra options...]: runs the game with the script and a state
# log; sets GAME_STATUS to its exit status.
run_game() {
    local script_text=$1
    shift
    printf '%s\n' "$script_text" >"$WORK/input.txt"
    set +e
    "$BOUNDARY" --headless --fast --data-dir "$DATA" --script "$WORK/input.txt" \
        --state-log "$WORK/state.jsonl" "$@" >"$WORK/output.txt" 2>&1
    GAME_STATUS=$?
    set -e
}

# stored <key>: the value the settings store holds for the key (empty when absent).
stored() {
    python3 - "$DATA/settings.db" "$1" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute(
    "select value from prefs where key = ?", (sys.argv[2],)).fetchone()
print("" if row is None else row[0])
PY
}

# values_of <key>: every value the state log published for the key, in order, one a line
# (repeats collapsed).
values_of() {
    python3 - "$WORK/state.jsonl" "$1" <<'PY'
import json, sys
last = object()
for line in open(sys.argv[1]):
    values = json.loads(line)["values"]
    if sys.argv[2] in values and values[sys.argv[2]] != last:
        last = values[sys.argv[2]]
        print(last)
PY
}

# frame_of <key> <value>: the first frame at which the state log published the value.
frame_of() {
    python3 - "$WORK/state.jsonl" "$1" "$2" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    entry = json.loads(line)
    if str(entry["values"].get(sys.argv[2])) == sys.argv[3]:
        print(entry["frame"])
        break
else:
    print(-1)
PY
}
