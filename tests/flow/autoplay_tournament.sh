# `--autoplay 1` alone, from the main menu: a quick match, then a tournament played to its
# end (the final, or the round it is knocked out in), then the game quits by itself. The
# tournament's progress is cleared from the store at its end.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/seeds.bash"
source "$(dirname "$0")/lib/autoplay.bash"

check_tournament() {
    check_autoplay_finished
    local matches knocked_out
    matches=$(count_of state GAME_DECISION)
    knocked_out=$(count_of popup TOURNAMENT_LOSE_POPUP)
    # One quick match, then three group matches, the semi-final and the final, unless
    # the tournament ended early with the not-qualified pop-up.
    ((knocked_out == 1 || matches == 6)) ||
        fail "$matches results and no knock-out: the tournament did not reach its end"
    ((matches >= 2)) || fail "only $matches results"
    grep -qx GROUP_POINTS_TABLE <<<"$(values_of state)" || fail "no points table between rounds"
    [[ "$(stored ShowTournamentTeamSelectScreen)" == 0 && "$(stored playerTournamentRoundIndex)" == 0 ]] ||
        fail "the finished tournament is still in the store"
}

read -ra seeds <<<"$(soak_seeds 4)"
run_autoplay_seeds 1 "${seeds[@]}"
check_seeds check_tournament "${seeds[@]}"
echo ok
