# Long autoplayed runs, outside the default set: 20-over bat-and-ball quick matches at
# each level and under each batting scheme on seeds 1-10 (or $SOAK_SEEDS), and a
# tournament at each level on the same seeds. Every run must play to its end by itself
# with every delivery ended and every result called (on a sanitizer build, without a
# memory error).
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/seeds.bash"
source "$(dirname "$0")/lib/autoplay.bash"

read -ra seeds <<<"$(soak_seeds 1 2 3 4 5 6 7 8 9 10)"
ROOT=$WORK
for setting in 0,play=quick,overs=20,control=swipe 1,play=quick,overs=20,control=tap \
    2,play=quick,overs=20,control=joystick 0,play=tournament 1,play=tournament \
    2,play=tournament,difficulty=hard; do
    WORK="$ROOT/$setting"
    mkdir -p "$WORK"
    echo "$setting"
    run_autoplay_seeds "$setting" "${seeds[@]}"
    check_seeds check_autoplay_finished "${seeds[@]}"
done
echo ok
