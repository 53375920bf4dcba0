# Main menu -> QUICK MATCH -> the player's team arrow -> back. The state log shows the
# selection screen, the player's team stepping over the opponent (0 -> 2 past 1) and the
# way back to the main menu; nothing of the match is stored before next.
source "$(dirname "$0")/lib/common.bash"

run_game "f20 tap 730 217
f45 tap 226 276
f70 tap 30 605
f90 quit"
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"

states=$(values_of state | tr '\n' ' ')
[[ "$states" == "MAIN_MENU SELECT_TEAM MAIN_MENU " ]] ||
    fail "states went '$states', not 'MAIN_MENU SELECT_TEAM MAIN_MENU '"
teams=$(values_of playerTeamIndex | tr '\n' ' ')
[[ "$teams" == "0 2 " ]] || fail "the player's team went '$teams', not '0 2 '"
opponents=$(values_of opponentTeamIndex | tr '\n' ' ')
[[ "$opponents" == "1 " ]] || fail "the opponent went '$opponents', not '1 '"
[[ -z "$(stored QplayerTeamIndex)" ]] || fail "the team was stored before next"
echo ok
