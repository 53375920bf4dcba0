# The player bowls the first over of a bowl-only quick match with cursor drags and taps:
# six legal balls (whatever the wides and no-balls) complete it, the bowler screen comes
# up for the next over, and the score adds up.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/bowling.bash"

# Seed 3: an over with a wide and the computer's strokes off the bat in it; the run ends
# 4 s after the over, with the bowler screen for the next one up.
run_game "$(bowling_script 300)
on overs=1.0 4.0 quit" --seed 3
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"

[[ "$(stored QisBowlingOnly)" == "1" ]] || fail "the match was not stored as bowl only"
[[ "$(values_of ingame | grep -c SET_BOWLING_SPEED)" -ge 6 ]] ||
    fail "fewer than six deliveries were set up"
over=$(frame_of overs 1.0)
((over > 0)) || fail "the first over never completed (overs went $(values_of overs | tr '\n' ' '))"
selected=$(frame_of state BOWLER_SELECT_SCREEN)
[[ $(values_of state | grep -c BOWLER_SELECT_SCREEN) -ge 2 ]] ||
    fail "no bowler screen for the second over (first at frame $selected)"
[[ "$(stored QNoOfOversDone)" == "1" ]] || fail "the stored overs are $(stored QNoOfOversDone)"
check_bowled_score >/dev/null || exit 1
check_balls_faced
no_balls=$(check_no_ball_calls) || fail "$no_balls"
# The crowd is on from the fly-over; each new batsman is introduced.
played INGAME_CROWD_MUSIC
played COMMENTARY_INTRO
echo ok
