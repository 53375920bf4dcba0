# A good autoplayer (level 2) plays better than a poor one (level 0): over the same six
# 5-over bat-and-ball quick matches each, it makes more runs for each wicket it loses and
# wins about as often (one match either way: six matches are too few to rank two sides
# that both win nearly every one). Every match reaches its result.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/seeds.bash"
source "$(dirname "$0")/lib/autoplay.bash"

seeds=(1 2 3 4 5 6)
ROOT=$WORK
for level in 0 2; do
    WORK="$ROOT/level-$level"
    mkdir -p "$WORK"
    run_autoplay_seeds "$level,play=quick,overs=5" "${seeds[@]}"
done
totals() { # <level>: "runs wickets wins matches" over its seeds
    local level=$1 seed
    for seed in "${seeds[@]}"; do
        (
            WORK="$ROOT/level-$level/seed-$seed"
            DATA="$WORK/data"
            [[ $(cat "$WORK/status") -eq 0 ]] || fail "level $level seed $seed exited $(cat "$WORK/status")"
            check_autoplay_finished
            autoplay_match_lines
        )
    done | awk '{r += $1; w += $2; won += ($4 == 1); n++} END {print r, w, won, n}'
}
read -r poor_runs poor_wickets poor_wins poor_matches <<<"$(totals 0)"
read -r good_runs good_wickets good_wins good_matches <<<"$(totals 2)"
echo "level 0: $poor_runs runs for $poor_wickets wickets, $poor_wins of $poor_matches won"
echo "level 2: $good_runs runs for $good_wickets wickets, $good_wins of $good_matches won"
((poor_matches == ${#seeds[@]} && good_matches == ${#seeds[@]})) || fail "a match had no result"
# Runs per wicket, compared without division: good/good_w > poor/poor_w.
((good_runs * (poor_wickets > 0 ? poor_wickets : 1) > poor_runs * (good_wickets > 0 ? good_wickets : 1))) ||
    fail "level 2 made no more runs a wicket than level 0"
((good_wins + 1 >= poor_wins)) || fail "level 2 won $good_wins matches, level 0 $poor_wins"
echo ok
