# A bat-and-ball quick match from the main menu to the first delivery: the fly-over ends
# by itself, the toss is won (seed 3) and the player bats, the openers go in with next,
# the walk-in is skipped with next, the computer's bowler is chosen after 4 s, and the
# pitch view shows with the HUD.
source "$(dirname "$0")/lib/common.bash"

run_game "f20 tap 730 217
f40 tap 388 529
f60 tap 930 610
15.0 tap 364 368
15.5 tap 930 610
17.5 tap 930 610
19.5 tap 930 610
26.0 quit" --seed 3
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"

states=$(values_of ingame | tr '\n' ' ')
expected="SHOW_ENTIRE_GROUND_VIEW TOSS_SCREEN TOSS_RESULT START_BATSMAN_SELECT_SCREEN BATSMAN_ENTERING_GROUND BOWLER_SELECT_SCREEN SHOW_PITCH "
[[ "$states" == "$expected" ]] || fail "the match went '$states', not '$expected'"
[[ "$(stored QisPlayerBatting)" == "1" ]] || fail "choosing to bat did not store the player batting"
[[ "$(values_of hud | tail -1)" == "1" ]] || fail "the HUD is not on at the pitch view"

# The fly-over ended by itself (nothing was tapped before 15 s) and the bowler screen
# waited about 4 s for the computer's choice.
frames=$(frame_of ingame TOSS_SCREEN)
((frames < 15 * 60)) || fail "the fly-over did not end by itself (toss at frame $frames)"
wait=$(($(frame_of ingame SHOW_PITCH) - $(frame_of ingame BOWLER_SELECT_SCREEN)))
((wait >= 235 && wait <= 250)) || fail "the computer chose its bowler after $wait frames, not 4 s"
echo ok
