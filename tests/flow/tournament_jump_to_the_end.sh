# The end of a tournament, on seeds 1-3 (or $SOAK_SEEDS) side by side. Started with the semi-final jump
# power-up owned, the team choice leads straight to the semi-final, and the tournament ends
# one of its two ways: the semi-final lost shows the not-qualified pop-up, or won leads to
# the final. A tournament standing at its final plays it on ground 1 against the other
# group and is then reset, back at the main menu.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/bowling.bash"
source "$(dirname "$0")/lib/seeds.bash"

# store <key=value>...: integer settings written into the store before a run.
store() {
    python3 - "$DATA/settings.db" "$@" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for pair in sys.argv[2:]:
    key, value = pair.split("=")
    db.execute("insert or replace into prefs(key, type, value) values (?, 'int', ?)",
               (key, int(value)))
db.commit()
PY
}

# checked_run <script> [options]: a run that exits cleanly without a sanitizer report.
checked_run() {
    run_game "$@"
    [[ $GAME_STATUS -eq 0 ]] || fail "seed $seed: the game exited with $GAME_STATUS"
    if grep -qE "ERROR: AddressSanitizer|runtime error:" "$WORK/output.txt"; then
        fail "seed $seed: $(grep -m1 -A20 -E "ERROR: AddressSanitizer|runtime error:" "$WORK/output.txt")"
    fi
}

# fresh_run <name>: a data folder of its own, through the first run's settings.
fresh_run() {
    WORK="$ROOT/$1"
    DATA="$WORK/data"
    mkdir -p "$WORK"
    run_game "f10 quit"
}

# play_seed <seed>: both tournaments on one seed; prints what became of them.
play_seed() {
    local seed=$1 results after final
    fresh_run "jump-$seed"
    store "JUMP TO SEMIFINAL=1"
    checked_run "$(tournament_script 1100)" --seed "$seed"
    [[ $(count_of state GROUP_POINTS_TABLE) -eq 0 ]] || fail "seed $seed: a group match was played"
    results=$(count_of state GAME_DECISION)
    if [[ $(count_of popup TOURNAMENT_LOSE_POPUP) -gt 0 ]]; then
        ((results == 1)) || fail "seed $seed: $results results before the semi-final was lost"
        echo "seed $seed: the semi-final lost, not qualified"
    else
        ((results == 2)) || fail "seed $seed: $results results, at $(values_of state | tail -1)"
        echo "seed $seed: the semi-final won, the final played"
    fi
    check_no_dead_ball

    fresh_run "final-$seed"
    store "ShowTournamentTeamSelectScreen=1" "playerTournamentRoundIndex=4" \
        "playerTournamentWinCount=3" "TournamentplayerTeamIndex=2" "SemiFinalTeamIndex=1" \
        "FinalTeamIndex=-1"
    checked_run "$(tournament_script 700)" --seed "$seed"
    results=$(count_of state GAME_DECISION)
    ((results == 1)) || fail "seed $seed: $results results in the final, at $(values_of state | tail -1)"
    [[ $(stored TGroundIndexSET) == 1 ]] || fail "seed $seed: the final was not on ground 1"
    final=$(stored TournamentOppenentTeamIndex)
    [[ $final -ge 4 ]] || fail "seed $seed: the final's opponent $final is not of the other group"
    after=$(values_of state | grep -A1 -x GAME_DECISION | tail -1)
    [[ $after == MAIN_MENU ]] || fail "seed $seed: $after after the final, not the main menu"
    [[ $(stored playerTournamentRoundIndex) == 0 && $(stored ShowTournamentTeamSelectScreen) == 0 &&
        $(stored playerTournamentWinCount) == 0 ]] ||
        fail "seed $seed: the tournament was not reset after its final"
    check_no_dead_ball
}

ROOT=$WORK
seeds=$(soak_seeds 1 2 3)
for seed in $seeds; do
    (play_seed "$seed" >"$ROOT/result-$seed" 2>&1 && echo ok >>"$ROOT/result-$seed") &
done
wait
failed=0
for seed in $seeds; do
    cat "$ROOT/result-$seed"
    [[ $(tail -1 "$ROOT/result-$seed") == ok ]] || failed=1
done
((failed == 0)) || fail "some seeds failed"
echo ok
