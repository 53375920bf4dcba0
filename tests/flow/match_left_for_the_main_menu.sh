# Leaving a bat-only match from the pause menu for the main menu: once the menu is up, the
# state log no longer shows the match's own state, score, HUD or actors.
source "$(dirname "$0")/lib/common.bash"

run_game "$QUICK_MATCH_OPENING
13.0 tap 915 30
14.0 tap 630 416
15.0 tap 379 420
17.0 quit"
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"
[[ "$(values_of ingame | tail -1)" == SHOW_PITCH ]] || fail "the match never reached the pitch view"
[[ "$(values_of state | tail -1)" == MAIN_MENU ]] || fail "the pause menu did not lead to the main menu"

# The log has a line only when something changed, so its last line holds until the end.
python3 - "$WORK/state.jsonl" <<'PY'
import json, sys
match_keys = {"ingame", "hud", "runs", "wickets", "overs", "target", "bowler", "ball", "keeper",
              "umpire", "effect", "scene"}
last = [json.loads(line) for line in open(sys.argv[1])][-1]
stale = sorted(match_keys & last["values"].keys())
if last["values"].get("state") != "MAIN_MENU" or stale:
    sys.exit(f"FAIL: at frame {last['frame']} ({last['values'].get('state')}) the match's "
             f"values outlived it: {stale}")
PY
echo ok
