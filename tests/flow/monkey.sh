# A short pass of the monkey: a few thousand seeded random touches, drags, swipes, back
# and key presses across the menus and into matches, headless and fast, with no crash, no
# sanitizer report and no screen or match that the touches cannot move on within 60 s of
# game time, and no delivery the match had to call dead. The stall check itself is shown
# to catch a stuck screen, a match that stands still under the pause menu's coming and
# going and a dead ball, and to pass a game that moves on.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/seeds.bash"
source "$(dirname "$0")/lib/monkey.bash"

# log_line <time> <state> <popup> [ingame runs]: one state-log line as the game writes it.
log_line() {
    local values="\"state\":\"$2\",\"popup\":\"$3\""
    [[ -n ${4:-} ]] && values+=",\"ingame\":\"$4\",\"runs\":$5,\"wickets\":0,\"overs\":\"0.1\""
    echo "{\"frame\":0,\"time\":$1,\"values\":{$values}}"
}
stalls_in() { python3 "$SOURCE_DIR/tests/flow/lib/monkey.py" --stalls "$WORK/fixture.jsonl" "$1"; }
{
    log_line 1 MAIN_MENU ""
    log_line 30 SETTINGS ""
} >"$WORK/fixture.jsonl"
[[ -n $(stalls_in 95) ]] || fail "a screen left alone for 65 s is not a stall"
[[ -z $(stalls_in 85) ]] || fail "a screen left after 55 s is a stall: $(stalls_in 85)"
{
    log_line 1 INGAME "" START_BOWLING 4
    for t in 20 40 60 80; do
        log_line $t INGAME MAIN_MENU_POPUP START_BOWLING 4
        log_line $((t + 1)) INGAME "" START_BOWLING 4
    done
} >"$WORK/fixture.jsonl"
[[ $(stalls_in 90) == *"match stood still"* ]] ||
    fail "a match standing still under pause and resume is not a stall: $(stalls_in 90)"
{
    for t in 1 30 59 88 117; do log_line $t INGAME "" START_BOWLING $t; done
} >"$WORK/fixture.jsonl"
[[ -z $(stalls_in 140) ]] || fail "a match scoring every 29 s is a stall: $(stalls_in 140)"
# A delivery the match had to call dead stood still: a stall however soon it was called.
{
    log_line 1 INGAME "" READY_TO_PLAY 4
    echo '{"frame":0,"time":8,"values":{"state":"INGAME","popup":"","ingame":"SHOW_PITCH","runs":4,"deadBalls":1}}'
} >"$WORK/fixture.jsonl"
[[ $(stalls_in 10) == *"called dead"* ]] || fail "a dead ball is not a stall: $(stalls_in 10)"

monkey 3000 $(soak_seeds ${MONKEY_SEEDS:-1 2})
echo ok
