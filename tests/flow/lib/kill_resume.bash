# kill_and_resume <kills> <seed>: a bowl-only quick match killed at random frames and
# resumed through the prompt's YES each time (tests/flow/lib/kill_resume.py).
kill_and_resume() {
    local kills=$1 seed=$2
    bowling_script 400 >"$WORK/first.txt"
    {
        echo "f20 tap 379 420"
        bowling_taps 400
    } >"$WORK/resume.txt"
    python3 "$SOURCE_DIR/tests/flow/lib/kill_resume.py" "$BOUNDARY" "$WORK" \
        "$WORK/first.txt" "$WORK/resume.txt" "$kills" "$seed"
}
