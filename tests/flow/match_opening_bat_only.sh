# A bat-only quick match (the set-up's first mode): the fly-over is skipped with next, the
# target screen shows the runs to chase and goes on with next, the openers, walk-in and
# the computer's bowler follow, and the first delivery waits at the pitch view with the
# HUD and the target set.
source "$(dirname "$0")/lib/common.bash"

run_game "$QUICK_MATCH_OPENING
13.0 quit"
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"

states=$(values_of ingame | tr '\n' ' ')
expected="SHOW_ENTIRE_GROUND_VIEW TARGET_SCREEN START_BATSMAN_SELECT_SCREEN BATSMAN_ENTERING_GROUND BOWLER_SELECT_SCREEN SHOW_PITCH "
[[ "$states" == "$expected" ]] || fail "the match went '$states', not '$expected'"
target=$(values_of target | tail -1)
((target >= 1)) || fail "no target to chase ($target)"
[[ "$(values_of hud | tail -1)" == "1" ]] || fail "the HUD is not on at the pitch view"
[[ "$(stored QisBattingOnly)" == "1" ]] || fail "the match was not stored as bat only"
echo ok
