# A tournament played from the team choice through its third round with the bowling taps,
# on seeds 1-5 (or $SOAK_SEEDS): each run plays three matches to their results without a
# crash (on a sanitizer build, without a memory error) and without a stalled delivery.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/bowling.bash"
source "$(dirname "$0")/lib/seeds.bash"

check_three_rounds() {
    local results
    results=$(count_of state GAME_DECISION)
    ((results >= 3)) ||
        fail "$results results; the run stood at $(values_of state | tail -1) / $(values_of ingame | tail -1)"
    check_no_dead_ball
}

read -ra seeds <<<"$(soak_seeds 1 2 3 4 5)"
run_seeds "$(tournament_script 1500)" "${seeds[@]}"
check_seeds check_three_rounds "${seeds[@]}"
echo ok
