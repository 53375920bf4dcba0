# kill_and_resume <kills> <seed> [tournament]: a bowl-only quick match (or with a third
# argument a tournament's first match) killed at random frames and resumed through the
# prompt's YES each time (tests/flow/lib/kill_resume.py).
kill_and_resume() {
    local kills=$1 seed=$2 slot=Q extra=""
    local work="$WORK/kill-${3:-quick}-$seed"
    mkdir -p "$work"
    if [[ ${3:-} == tournament ]]; then
        slot=T
        extra="364 368" # bat, when the toss is won
        tournament_script 400 >"$work/first.txt"
    else
        bowling_script 400 >"$work/first.txt"
    fi
    {
        echo "f20 tap 379 420"
        bowling_taps 400 "$extra"
    } >"$work/resume.txt"
    python3 "$SOURCE_DIR/tests/flow/lib/kill_resume.py" "$BOUNDARY" "$work" \
        "$work/first.txt" "$work/resume.txt" "$kills" "$seed" "$slot"
}

# kill_and_resume_autoplay <kills> <seed> [<autoplay setting>]: the same with the game
# playing itself (bat-and-ball quick matches by default), the kills falling anywhere from
# the set-up to the result.
kill_and_resume_autoplay() {
    local kills=$1 seed=$2 setting=${3:-1,play=quick,matches=3}
    local work="$WORK/kill-autoplay-$seed"
    mkdir -p "$work"
    python3 "$SOURCE_DIR/tests/flow/lib/kill_resume.py" "$BOUNDARY" "$work" \
        "autoplay=$setting" "autoplay=$setting" "$kills" "$seed" Q 9000
}
