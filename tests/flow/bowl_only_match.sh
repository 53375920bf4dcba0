# A whole 3-over bowl-only quick match bowled by the player with cursor drags and taps,
# to the result screen: 18 legal balls unless the computer is all out or has reached its
# target first, the score adds up (the computer's runs off the bat among them), and the
# result is called.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/bowling.bash"

run_game "$(bowling_script 420)"
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"

[[ $(count_of state GAME_DECISION) -gt 0 ]] || fail "the match never reached its result"
wickets=$(stored QWicketCount)
balls=$(($(stored QNoOfOversDone) * 6 + $(stored QgoodBallCnt)))
runs=$(stored QCurrentMatchRuns)
target=$(stored QTargetRuns)
((balls == 18 || wickets >= 10 || runs >= target)) ||
    fail "$balls legal balls, $wickets wickets and $runs of $target at the end"
check_bowled_score >/dev/null || exit 1
played INGAME_CROWD_MUSIC
[[ $(count_of sound YOU_WIN) -gt 0 || $(count_of sound YOU_LOST) -gt 0 ]] ||
    fail "no result sound"
if ((wickets > 0)); then
    [[ $(count_of sound COMMENTARY_OUT_ONE) -gt 0 || $(count_of sound COMMENTARY_OUT_TWO) -gt 0 ]] ||
        fail "no commentary on a wicket"
fi
echo ok
