# Quick matches (bat and ball, the fewest overs) autoplayed at club level from the main
# menu to their results with no input script, on seeds 1-3 (or $SOAK_SEEDS): the player's
# side bats and bowls through the real controls (the set-up's arrows and next, the toss,
# the pitching cursor, the pace meter and spin arrow, the strokes, the run control), every
# delivery ends by itself and the game quits once the result has been called.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/seeds.bash"
source "$(dirname "$0")/lib/autoplay.bash"

check_quick_match() {
    check_autoplay_finished
    (($(count_of state GAME_DECISION) == 1)) || fail "$(count_of state GAME_DECISION) results"
    # The set-up left on bat and ball (mode 2) and the first over choice (3 overs).
    [[ "$(values_of TempMode | tail -1) $(values_of OverIndex | tail -1)" == "2 0" ]] ||
        fail "the set-up chose mode $(values_of TempMode | tail -1), overs $(values_of OverIndex | tail -1)"
    local sides actions action
    sides=$(values_of playerBatting | sort -u | tr '\n' ' ')
    [[ $sides == "0 1 " ]] || fail "the player's side did not both bat and bowl: $sides"
    actions=$(values_of autoplay | cut -d' ' -f1 | sort -u)
    for action in next toss cursor pace spin ready stroke run; do
        grep -qx "$action" <<<"$actions" || fail "the autoplay never played '$action'"
    done
    # The strokes were timed: most met the ball well.
    python3 - "$WORK/state.jsonl" <<'PY' || fail "the strokes were not timed"
import json, sys
last, timings, batting = None, [], None
for line in open(sys.argv[1]):
    values = json.loads(line)["values"]
    batting = values.get("playerBatting", batting)
    if batting == 1 and values.get("timing") not in (None, "", last):
        timings.append(values["timing"])
    last = values.get("timing", last)
good = sum(t in ("GOOD_LEFT", "PERFECT", "GOOD_RIGHT") for t in timings)
if not timings or good * 2 < len(timings):
    print(f"{good} of {len(timings)} strokes well timed: {timings}")
    sys.exit(1)
PY
}

read -ra seeds <<<"$(soak_seeds 1 2 3)"
run_autoplay_seeds 1,play=quick "${seeds[@]}"
check_seeds check_quick_match "${seeds[@]}"
echo ok
