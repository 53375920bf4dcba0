# A first start writes the first-run keys and shows the main menu; a second start keeps
# the coins the player has.
source "$(dirname "$0")/lib/common.bash"

run_game "1.0 quit"
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"
[[ "$(values_of state | head -1)" == MAIN_MENU ]] || fail "the first screen is not the main menu"
for pair in FirstTime=1 Initial_coin=2000 TotalCoinsEarned=2000 Total_PowerUp=0 Bat0=true \
    Bat1=false Bat2=false soundON=1 commentaryON=1 controlCount=1 GroundIndex=0 Total_Level=1; do
    key=${pair%%=*}
    want=${pair#*=}
    got=$(stored "$key")
    [[ "$got" == "$want" ]] || fail "$key is '$got', not '$want'"
done

python3 - "$DATA/settings.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("update prefs set value = 750 where key = 'TotalCoinsEarned'")
db.commit()
PY
run_game "1.0 quit"
[[ $GAME_STATUS -eq 0 ]] || fail "the second start exited with $GAME_STATUS"
[[ "$(stored TotalCoinsEarned)" == 750 ]] || fail "a second start reset the coins"
echo ok
