# Main menu -> help (bowling tab) -> back -> about -> back: both screens return to the
# main menu, and the tap on a back button does not also press the menu button under it.
source "$(dirname "$0")/lib/common.bash"

run_game "f20 tap 41 601
f45 tap 414 187
f70 tap 30 605
f100 tap 181 601
f130 tap 30 605
f160 quit"
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"
states=$(values_of state | tr '\n' ' ')
want="MAIN_MENU HELP MAIN_MENU ABOUT_US MAIN_MENU "
[[ "$states" == "$want" ]] || fail "states went '$states', not '$want'"
echo ok
