# The back key at the pitch view of a match asks whether to return to the main menu: the
# state log names the pop-up while it shows, and NO takes it down and leaves the match
# where it was. A second back press opens it again and YES goes to the main menu. (The
# fly-over and the toss take no back press.) Seed 3: the toss is won and the player bats.
source "$(dirname "$0")/lib/common.bash"

run_game "f20 tap 730 217
f40 tap 388 529
f60 tap 930 610
15.0 tap 364 368
15.5 tap 930 610
17.5 tap 930 610
19.5 tap 930 610
24.0 back
25.0 tap 592 420
26.0 back
27.0 tap 379 420
28.0 quit" --seed 3
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"

popups=$(values_of popup | tr '\n' '|')
[[ "$popups" == "|MAIN_MENU_POPUP||MAIN_MENU_POPUP||" ]] ||
    fail "the pop-up log went '$popups', not '|MAIN_MENU_POPUP||MAIN_MENU_POPUP||'"
shown=$(frame_of popup MAIN_MENU_POPUP)
((shown >= 24 * 60 && shown <= 24 * 60 + 3)) || fail "the pop-up showed at frame $shown, not on the back press"
states=$(values_of state | tr '\n' ' ')
# NO kept the match (no other screen came between) and YES left it for the main menu.
[[ "$states" == *" BOWLER_SELECT_SCREEN INGAME MAIN_MENU " ]] ||
    fail "states went '$states', not on from the pitch view to the main menu"
echo ok
