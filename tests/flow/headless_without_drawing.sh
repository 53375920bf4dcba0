# A headless run draws only the frames a picture is taken of, and that changes nothing:
# the same seed and script give the same state log and the same pictures as a run that
# draws every frame (--draw-all), through the opening and the first deliveries of a
# bowl-only match. A picture asked for after a frame chose not to draw (YES on the exit
# pop-up, with --screenshot) is still the screen the player saw.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/bowling.bash"

# run_both <name> <script text> [extra options...]: runs the script without and with
# --draw-all, each in a fresh data folder; leaves $WORK/<name>.{skip,all}.{jsonl,png}.
run_both() {
    local name=$1 text=$2
    shift 2
    local mode
    for mode in skip all; do
        local extra=()
        [[ $mode == all ]] && extra=(--draw-all)
        rm -rf "$DATA"
        run_game "$(printf '%s\n' "$text" | sed "s|@SHOT@|$WORK/$name.$mode.mid.png|")" \
            --seed 7 --screenshot "$WORK/$name.$mode.png" "${extra[@]}" "$@"
        [[ $GAME_STATUS -eq 0 ]] ||
            fail "$name ($mode) exited with $GAME_STATUS: $(cat "$WORK/output.txt")"
        cp "$WORK/state.jsonl" "$WORK/$name.$mode.jsonl"
    done
}

same_file() {
    cmp -s "$1" "$2" || fail "$3"
}

# Not black: a picture of a frame that was never drawn would be.
drawn() {
    python3 - "$1" <<'PY' || fail "$1 shows nothing"
import sys, zlib
data = open(sys.argv[1], "rb").read()
pos, idat = 8, b""
while pos < len(data):
    n = int.from_bytes(data[pos:pos + 4], "big")
    if data[pos + 4:pos + 8] == b"IDAT":
        idat += data[pos + 8:pos + 8 + n]
    pos += 12 + n
raw = zlib.decompress(idat)
sys.exit(0 if len(set(raw[::97])) > 8 else 1)
PY
}

match_script="$(bowling_script 11 | sed '$d')
7.0 screenshot @SHOT@
11.0 quit"
run_both match "$match_script"
[[ "$(values_of ingame | grep -c SET_BOWLING_SPEED)" -ge 1 ]] ||
    fail "no delivery was set up (ingame went $(values_of ingame | tr '\n' ' '))"
same_file "$WORK/match.skip.jsonl" "$WORK/match.all.jsonl" "the state logs differ"
for shot in match.skip.mid match.skip; do
    drawn "$WORK/$shot.png"
done
same_file "$WORK/match.skip.mid.png" "$WORK/match.all.mid.png" "the scripted screenshots differ"
same_file "$WORK/match.skip.png" "$WORK/match.all.png" "the exit screenshots differ"

run_both exit "1.0 back
1.5 tap 379 420" --frames 600
drawn "$WORK/exit.skip.png"
same_file "$WORK/exit.skip.png" "$WORK/exit.all.png" "the screen at YES differs"
echo ok
