# The joystick chosen in the settings plays a whole 3-over bat-only quick match: the
# settings store it, the joystick shows at the pitch views of the player's innings and is
# dragged on every delivery, and the match reaches its result with no delivery stalled.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/batting.bash"


run_game "$(joystick_batting_script)"
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"

[[ "$(stored controlCount)" == "2" ]] || fail "the settings stored controls $(stored controlCount), not 2"
grep -qx GAME_DECISION <<<"$(values_of state)" || fail "the match never reached its result"
grep -qx 1 <<<"$(values_of joystick)" || fail "the joystick never showed"
dead=$(values_of deadBalls | tail -1)
[[ -z "$dead" || "$dead" == "0" ]] || fail "$dead deliveries stalled"
echo ok
