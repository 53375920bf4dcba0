# Whole runs on several seeds side by side, for the seed sweeps. Each seed gets its own
# folder under $WORK (data/, input.txt, state.jsonl, output.txt); the checks run in it
# with WORK and DATA pointing there, so the helpers of common.bash read that seed's run.

# The seeds to run: $SOAK_SEEDS (e.g. "3 7") when set, else the arguments.
soak_seeds() {
    if [[ -n ${SOAK_SEEDS:-} ]]; then echo "$SOAK_SEEDS"; else echo "$*"; fi
}

# each_seed_side_by_side <command> <seed>...: runs `command seed` once per seed in that
# seed's folder (WORK and DATA pointing there), $SOAK_JOBS (default 4) at a time.
each_seed_side_by_side() {
    local command=$1 seed
    shift
    local jobs=${SOAK_JOBS:-4}
    for seed in "$@"; do
        while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
        (
            WORK="$WORK/seed-$seed"
            DATA="$WORK/data"
            mkdir -p "$WORK"
            "$command" "$seed"
        ) &
    done
    wait
}

# run_seeds <script text> <seed>...: runs the game once per seed with the script.
run_seeds() {
    SEED_SCRIPT=$1
    shift
    each_seed_side_by_side run_seed_script "$@"
}
run_seed_script() {
    run_game "$SEED_SCRIPT" --seed "$1"
    echo "$GAME_STATUS" >"$WORK/status"
}

# check_seeds <check function> <seed>...: runs the check on each seed's run; prints one
# line per seed and fails when any seed failed. A sanitizer report in the output fails
# the seed whatever the exit status.
check_seeds() {
    local check=$1 seed failed=0
    shift
    for seed in "$@"; do
        if (
            WORK="$WORK/seed-$seed"
            DATA="$WORK/data"
            if grep -qE "ERROR: AddressSanitizer|runtime error:" "$WORK/output.txt"; then
                fail "sanitizer report: $(grep -m1 -A30 -E "ERROR: AddressSanitizer|runtime error:" "$WORK/output.txt")"
            fi
            status=$(cat "$WORK/status")
            [[ $status -eq 0 ]] || fail "the game exited with $status: $(tail -30 "$WORK/output.txt")"
            "$check"
        ); then
            echo "seed $seed: ok"
        else
            echo "seed $seed: FAILED" >&2
            failed=1
        fi
    done
    ((failed == 0)) || fail "some seeds failed"
}

# No delivery was ended by the stalled-delivery watch: each one finished by itself.
check_no_dead_ball() {
    local dead
    dead=$(values_of deadBalls | tail -1)
    [[ -z $dead || $dead -eq 0 ]] || fail "$dead deliveries stalled and were called dead"
}
