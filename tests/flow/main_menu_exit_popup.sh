# The back key on the main menu: the first press opens the exit pop-up, a second closes
# it; NO closes it too, and the next press opens it again. The state log names the
# pop-up while it shows.
source "$(dirname "$0")/lib/common.bash"

run_game "1.0 back
1.5 back
2.0 back
2.5 tap 592 420
3.0 back
3.5 quit"
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"
seen=$(values_of exitPopup | tr '\n' ' ')
[[ "$seen" == "0 1 0 1 0 1 " ]] || fail "the exit pop-up went '$seen', not '0 1 0 1 0 1 '"
popups=$(values_of popup | tr '\n' ' ')
[[ "$popups" == " EXIT_POPUP  EXIT_POPUP  EXIT_POPUP " ]] ||
    fail "the pop-up log went '$popups', not ' EXIT_POPUP  EXIT_POPUP  EXIT_POPUP '"
[[ "$(values_of state | sort -u | tr '\n' ' ')" == "MAIN_MENU " ]] ||
    fail "the game left the main menu: $(values_of state | tr '\n' ' ')"
echo ok
