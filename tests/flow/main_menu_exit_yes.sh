# YES on the exit pop-up ends the program with status 0 and everything stored.
source "$(dirname "$0")/lib/common.bash"

# The screenshot comes long after YES: taking it means the game did not stop.
run_game "1.0 back
1.5 tap 379 420
4.0 screenshot $WORK/still_running.png" --frames 600
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"
[[ ! -e "$WORK/still_running.png" ]] || fail "the game ran on after YES"
timer=$(stored unbiasedTimer)
[[ "$timer" =~ ^[0-9]+$ && "$timer" != 0 ]] || fail "the daily-bonus timer was not stored: '$timer'"
[[ "$(stored FirstTime)" == 1 ]] || fail "the first-run keys were not stored"
echo ok
