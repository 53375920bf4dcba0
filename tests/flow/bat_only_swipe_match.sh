# A whole 3-over bat-only quick match batted by swipe against the field: the swipes that
# come as the ball arrives meet it and score (lofted boundaries among the runs, the flat
# strokes mostly fielded), the late ones lose wickets, the batsmen run when the run
# control is pressed, and the match reaches its result with no delivery stalled.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/batting.bash"

# Seed 1: a four, two sixes and three wickets in the innings.
run_game "$(batting_script 400)" --seed 1
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"

[[ "$(stored QisBattingOnly)" == "1" ]] || fail "the match was not stored as bat only"
grep -qx GAME_DECISION <<<"$(values_of state)" || fail "the match never reached its result"
strokes=$(values_of striker | grep -cE '_DRIVE$|^PULL$|^BIG_SHOT$' || true)
hits=$(values_of ball | grep -cx bat || true)
((hits >= 5)) || fail "only $hits of $strokes strokes met the ball"
read -r batted fours sixes <<<"$(batted_totals)"
((batted > 0)) || fail "no runs off the bat"
((fours + sixes > 0)) || fail "no boundary off the bat"
wickets=$(stored QWicketCount)
((wickets >= 1)) || fail "no wicket fell to the late strokes"
# The batsmen's records are saved at each pitch view; the match's last ball is not saved
# into them once it has ended the match, so the total may be ahead by that ball's runs.
runs=$(stored QCurrentMatchRuns)
extras=$(stored QTotalGameExtras)
behind=$((runs - batted - extras))
((behind >= 0 && behind <= 6)) ||
    fail "runs $runs are not the batsmen's $batted and $extras extras"
grep -qx RUN <<<"$(values_of striker)" || fail "the batsmen never ran"
dead=$(values_of deadBalls | tail -1)
[[ -z "$dead" || "$dead" == "0" ]] || fail "$dead deliveries stalled"
echo ok
