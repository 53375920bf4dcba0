# A bat-and-ball quick match whose toss the player loses (seed 5; the computer bowls): the
# toss result shows the computer's choice and, with no button to press, moves on to the
# openers 4 s later, where the player picks his pair.
source "$(dirname "$0")/lib/common.bash"

run_game "f20 tap 730 217
f40 tap 388 529
f60 tap 930 610
19.5 quit" --seed 5
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"

states=$(values_of ingame | tr '\n' ' ')
expected="SHOW_ENTIRE_GROUND_VIEW TOSS_SCREEN TOSS_RESULT START_BATSMAN_SELECT_SCREEN "
[[ "$states" == "$expected" ]] || fail "the match went '$states', not '$expected'"
wait=$(($(frame_of ingame START_BATSMAN_SELECT_SCREEN) - $(frame_of ingame TOSS_RESULT)))
((wait >= 235 && wait <= 250)) || fail "the lost toss moved on after $wait frames, not 4 s"
[[ "$(values_of state | tail -1)" == "START_BATSMAN_SELECT_SCREEN" ]] ||
    fail "the openers' screen is not showing"
[[ "$(stored QisPlayerBatting)" == "1" ]] || fail "the computer chose to bowl, so the player bats"
echo ok
