# Whole 3-over bat-only quick matches on a few seeds, the player playing a stroke with the
# joystick at every ball: every delivery ends (none called dead, the result reached),
# every ball a fielder picks up is thrown in and reaches the keeper before the next
# delivery, and the scorecard adds up: the total is the batsmen's runs and the extras,
# the wickets are the batsmen listed out.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/seeds.bash"

script=$(python3 - <<'PY'
lines = ["f20 tap 111 601", "f45 tap 784 281", "f70 tap 823 142", "f110 tap 730 217",
         "f130 tap 930 610"]
t = 4.0
while t < 400:
    lines += [f"{t:.2f} tap 930 610", f"{t + 0.3:.2f} tap 480 420",
              f"{t + 0.6:.2f} down 220 485", f"{t + 0.7:.2f} move 260 440",
              f"{t + 1.2:.2f} up 260 440"]
    t += 1.5
lines.append("400 quit")
print("\n".join(lines))
PY
)

thrown_total=0
for seed in $(soak_seeds 1 2 4); do
    rm -rf "$DATA" # a new player on every seed
    run_game "$script" --seed "$seed"
    [[ $GAME_STATUS -eq 0 ]] || fail "seed $seed: the game exited with $GAME_STATUS"
    if grep -qE "ERROR: AddressSanitizer|runtime error:" "$WORK/output.txt"; then
        fail "seed $seed: sanitizer report: $(grep -m1 -A30 -E "ERROR: AddressSanitizer|runtime error:" "$WORK/output.txt")"
    fi
    grep -qx GAME_DECISION <<<"$(values_of state)" || fail "seed $seed: no result"
    dead=$(values_of deadBalls | tail -1)
    [[ -z "$dead" || "$dead" == "0" ]] || fail "seed $seed: $dead deliveries called dead"

    # Each throw reaches the keeper before the ball goes back to the bowler.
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
            elif key == "ball" and values[key] == "keeper":
                pending = False
            elif key == "ball" and values[key] == "idle" and pending:
                print("a thrown ball never reached the keeper")
                sys.exit(1)
print(count)
PY
) || fail "seed $seed: $thrown"
    thrown_total=$((thrown_total + thrown))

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
) || fail "seed $seed: $scorecard"
    echo "seed $seed: $scorecard, $thrown thrown in"
done
((thrown_total > 0)) || fail "no ball was ever thrown in"
echo ok
