# Whole 3-over bat-only quick matches on a few seeds, the player playing a stroke with the
# joystick at every ball: every delivery ends (none called dead, the result reached),
# every ball a fielder picks up is thrown in and reaches the keeper or the bowler's end
# before the next delivery, and the scorecard adds up: the total is the batsmen's runs and the extras,
# the wickets are the batsmen listed out.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/seeds.bash"
source "$(dirname "$0")/lib/batting.bash"

# Each seed's run; the thrown-in count is kept beside it for the total.
check_fielded_match() {
    grep -qx GAME_DECISION <<<"$(values_of state)" || fail "no result"
    check_no_dead_ball
    # Each throw reaches the keeper, or the bowler's stumps, before the ball goes back to
    # the bowler.
    local thrown scorecard
    thrown=$(python3 - "$WORK/state.jsonl" <<'PY'
import json, sys
throws = ("PICK_AND_THROW_TOWARD_WICKET_KEEPER", "PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR",
          "UNDER_ARM_THROW")
pending, count, last = False, 0, {}
for line in open(sys.argv[1]):
    values = json.loads(line)["values"]
    for key in ("fielder", "ball"):
        if key in values and values[key] != last.get(key):
            last[key] = values[key]
            if key == "fielder" and values[key] in throws:
                if not pending:
                    count += 1
                pending = True
            elif key == "ball" and values[key] in ("keeper", "bowlersEnd"):
                pending = False
            elif key == "ball" and values[key] == "idle" and pending:
                print("a thrown ball never reached the keeper or the bowler's end")
                sys.exit(1)
print(count)
PY
) || fail "$thrown"
    echo "$thrown" >"$WORK/thrown"
    # The scorecard as it stands at the end (what the result shows).
    scorecard=$(python3 - "$WORK/state.jsonl" <<'PY'
import json, sys
last = {}
for line in open(sys.argv[1]):
    last.update(json.loads(line)["values"])
total, wickets = last["runs"], last["wickets"]
batted, out, extras = last["battedRuns"], last["batsmenOut"], last["extras"]
if total != batted + extras:
    print(f"total {total} is not the batsmen's {batted} and {extras} extras"); sys.exit(1)
if wickets != out:
    print(f"{wickets} wickets but {out} batsmen out"); sys.exit(1)
print(f"{total} for {wickets}")
PY
) || fail "$scorecard"
    echo "$scorecard, $thrown thrown in" >&2
}

read -ra seeds <<<"$(soak_seeds 1 2 4)"
run_seeds "$(joystick_batting_script)" "${seeds[@]}"
check_seeds check_fielded_match "${seeds[@]}"
thrown_total=0
for seed in "${seeds[@]}"; do thrown_total=$((thrown_total + $(cat "$WORK/seed-$seed/thrown"))); done
((thrown_total > 0)) || fail "no ball was ever thrown in"
echo ok
