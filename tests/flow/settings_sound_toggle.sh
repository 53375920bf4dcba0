# Main menu -> settings -> sound arrow -> close stores "soundON" = 0 and lands back on
# the main menu. A run that only opens and closes the settings keeps sound on, so the
# stored 0 comes from the arrow.
source "$(dirname "$0")/lib/common.bash"

open_and_close() { # open_and_close <extra script lines>
    rm -rf "$DATA"
    run_game "f20 tap 111 601
$1
f70 tap 823 142
f100 quit"
    [[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"
    local states
    states=$(values_of state | tr '\n' ' ')
    [[ "$states" == "MAIN_MENU SETTINGS MAIN_MENU " ]] ||
        fail "states went '$states', not 'MAIN_MENU SETTINGS MAIN_MENU '"
}

open_and_close "f45 tap 171 390"
[[ "$(stored soundON)" == "0" ]] || fail "soundON is '$(stored soundON)' after the arrow, not 0"

open_and_close ""
[[ "$(stored soundON)" == "1" ]] || fail "soundON is '$(stored soundON)' without the arrow, not 1"

# The choice is on disk as soon as the settings close: a process killed afterwards (no
# clean exit, no final flush) still leaves soundON = 0.
rm -rf "$DATA" "$WORK/state.jsonl" # the last run's log must not answer the wait below
printf '%s\n' "f20 tap 111 601" "f45 tap 171 390" "f70 tap 823 142" >"$WORK/input.txt"
"$BOUNDARY" --headless --data-dir "$DATA" --script "$WORK/input.txt" \
    --state-log "$WORK/state.jsonl" >"$WORK/output.txt" 2>&1 &
game=$!
for _ in $(seq 300); do # up to 30 s: sanitizer builds start slowly
    [[ "$(values_of state | tr '\n' ' ')" == "MAIN_MENU SETTINGS MAIN_MENU " ]] && break
    sleep 0.1
done
sleep 0.2
kill -KILL $game
wait $game 2>/dev/null || true
[[ "$(stored soundON)" == "0" ]] || fail "soundON is '$(stored soundON)' after a kill, not 0"
echo ok
