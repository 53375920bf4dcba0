# monkey <events> <seed>...: the monkey's seeded random input (tests/flow/lib/monkey.py),
# `events` long, on each seed side by side ($SOAK_JOBS at a time, default 4), each in its
# own folder under $WORK; fails when any seed crashed, drew a sanitizer report or stalled.
monkey() {
    local count=$1 seed failed=0 jobs=${SOAK_JOBS:-4}
    shift
    for seed in "$@"; do
        while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
        mkdir -p "$WORK/monkey-$seed"
        (
            if python3 "$SOURCE_DIR/tests/flow/lib/monkey.py" "$BOUNDARY" "$WORK/monkey-$seed" \
                "$count" "$seed" >"$WORK/monkey-$seed/report.txt" 2>&1; then
                echo ok >"$WORK/monkey-$seed/status"
            else
                echo failed >"$WORK/monkey-$seed/status"
            fi
        ) &
    done
    wait
    for seed in "$@"; do
        if [[ $(cat "$WORK/monkey-$seed/status") == ok ]]; then
            echo "seed $seed: ok, $(grep -c '^seed .* run ' "$WORK/monkey-$seed/report.txt") runs"
            tail -1 "$WORK/monkey-$seed/report.txt"
        else
            echo "seed $seed: FAILED (replay: MONKEY_SEEDS=$seed, or python3 tests/flow/lib/monkey.py --script $count $seed)" >&2
            grep -A40 '^FAIL' "$WORK/monkey-$seed/report.txt" >&2
            failed=1
        fi
    done
    ((failed == 0)) || fail "the monkey found a fault"
}
