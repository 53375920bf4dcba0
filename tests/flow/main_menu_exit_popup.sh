# The back key on the main menu: the first press opens the exit pop-up, a second closes
# it; NO closes it too, and the next press opens it again.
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
[[ "$(values_of state | sort -u | tr '\n' ' ')" == "MAIN_MENU " ]] ||
    fail "the game left the main menu: $(values_of state | tr '\n' ' ')"
echo ok
