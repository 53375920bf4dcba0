# A 5-over bowl-only quick match bowled by the player with cursor drags and taps, on seeds
# 1-10 (or $SOAK_SEEDS): every run reaches the result, with 30 legal balls unless the
# computer is all out or has run its leg byes to the target first, and no delivery stalls
# on the way.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/bowling.bash"
source "$(dirname "$0")/lib/seeds.bash"

check_result() {
    [[ $(count_of state GAME_DECISION) -gt 0 ]] ||
        fail "no result; the match stood at $(values_of ingame | tail -1), overs $(values_of overs | tail -1)"
    local wickets balls runs target
    wickets=$(stored QWicketCount)
    balls=$(($(stored QNoOfOversDone) * 6 + $(stored QgoodBallCnt)))
    runs=$(stored QCurrentMatchRuns)
    target=$(stored QTargetRuns)
    ((balls == 30 || wickets >= 10 || runs >= target)) ||
        fail "$balls legal balls, $wickets wickets and $runs of $target at the end"
    check_no_dead_ball
}

read -ra seeds <<<"$(soak_seeds 1 2 3 4 5 6 7 8 9 10)"
run_seeds "$(bowling_script 800 1)" "${seeds[@]}"
check_seeds check_result "${seeds[@]}"
echo ok
