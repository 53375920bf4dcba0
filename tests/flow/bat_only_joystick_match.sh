# The joystick chosen in the settings plays a whole 3-over bat-only quick match: the
# settings store it, the joystick shows at the pitch views of the player's innings and is
# dragged on every delivery, and the match reaches its result with no delivery stalled.
source "$(dirname "$0")/lib/common.bash"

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
run_game "$script"
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"

[[ "$(stored controlCount)" == "2" ]] || fail "the settings stored controls $(stored controlCount), not 2"
grep -qx GAME_DECISION <<<"$(values_of state)" || fail "the match never reached its result"
grep -qx 1 <<<"$(values_of joystick)" || fail "the joystick never showed"
dead=$(values_of deadBalls | tail -1)
[[ -z "$dead" || "$dead" == "0" ]] || fail "$dead deliveries stalled"
echo ok
