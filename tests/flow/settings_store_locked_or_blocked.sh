# The settings store under another program's lock, or with something that is not a file in
# its place: the game starts, keeps its frame pace, and says so once.
source "$(dirname "$0")/lib/common.bash"

# run_timed <frames>: a paced (not --fast) headless run; sets GAME_STATUS and SECONDS_TAKEN.
run_timed() {
    local start=$(date +%s.%N)
    set +e
    timeout 60 "$BOUNDARY" --headless --data-dir "$DATA" --frames "$1" \
        --state-log "$WORK/state.jsonl" >"$WORK/output.txt" 2>&1
    GAME_STATUS=$?
    set -e
    SECONDS_TAKEN=$(python3 -c "import sys; print(float(sys.argv[2]) - float(sys.argv[1]))" \
        "$start" "$(date +%s.%N)")
}

# A first start writes many keys, so every frame has a save to make.
forget_everything() {
    python3 - "$DATA/settings.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("delete from prefs")
db.commit()
PY
}

mkdir -p "$DATA"
run_timed 240
[[ $GAME_STATUS -eq 0 ]] || fail "the first start exited with $GAME_STATUS: $(cat "$WORK/output.txt")"
forget_everything
run_timed 240
baseline=$SECONDS_TAKEN

# Another program holds the write lock for the first 1.5 s of the run.
forget_everything
rm -f "$WORK/locked"
python3 - "$DATA/settings.db" "$WORK/locked" <<'PY' &
import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("begin immediate")
open(sys.argv[2], "w").close()
time.sleep(1.5)
db.execute("rollback")
PY
locker=$!
for _ in $(seq 100); do [[ -e "$WORK/locked" ]] && break; sleep 0.05; done
[[ -e "$WORK/locked" ]] || fail "the lock was never taken"
run_timed 240
wait "$locker"
[[ $GAME_STATUS -eq 0 ]] || fail "the locked run exited with $GAME_STATUS: $(cat "$WORK/output.txt")"
# A store that tried again on every frame of the 1.5 s lock would wait its 100 ms busy
# time some 90 times (9 s more); backing off, it waits once or twice. The margin is wide
# because a loaded machine (a sanitizer build beside other builds) slows both runs unevenly.
python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) < float(sys.argv[2]) + 6 else 1)" \
    "$SECONDS_TAKEN" "$baseline" ||
    fail "240 frames took ${SECONDS_TAKEN} s under the lock, ${baseline} s without"
warnings=$(grep -c "could not save" "$WORK/output.txt" || true)
[[ $warnings -eq 1 ]] || fail "$warnings save warnings, not one: $(head -c 2000 "$WORK/output.txt")"
grep -q "again after" "$WORK/output.txt" || fail "no word that saving works again: $(cat "$WORK/output.txt")"
[[ "$(stored FirstTime)" == 1 ]] || fail "the first-run keys never reached the store"

# A named pipe in the store's place: opening it would wait for a writer for ever.
rm -f "$DATA"/settings.db*
mkfifo "$DATA/settings.db"
run_timed 30
[[ $GAME_STATUS -eq 0 ]] || fail "with a named pipe the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"
[[ "$(values_of state | head -1)" == MAIN_MENU ]] || fail "with a named pipe there was no main menu"
grep -q "named pipe" "$WORK/output.txt" || fail "no warning about the named pipe: $(cat "$WORK/output.txt")"
[[ -p "$DATA/settings.db" ]] || fail "the named pipe was replaced"
echo ok
