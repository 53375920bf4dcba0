# Main menu -> TOURNAMENT -> two presses of the right arrow (PUNJAB TEAM) -> next shows
# the points table of group A; the choice and the first pairing are stored, and the
# table's cells reach the disk when the game quits. A second start with that tournament
# marked as under way goes straight back to the table and asks whether to carry on.
source "$(dirname "$0")/lib/common.bash"

run_game "f20 tap 730 342
f50 tap 644 270
f80 tap 644 270
f110 tap 910 604
f150 quit"
[[ $GAME_STATUS -eq 0 ]] || fail "the game exited with $GAME_STATUS: $(cat "$WORK/output.txt")"
states=$(values_of state | tr '\n' ' ')
[[ "$states" == "MAIN_MENU SELECT_TEAM_TOUR GROUP_POINTS_TABLE " ]] ||
    fail "states went '$states', not 'MAIN_MENU SELECT_TEAM_TOUR GROUP_POINTS_TABLE '"
for pair in TournamentplayerTeamIndex=2 TournamentOppenentTeamIndex=1 isPlayerInGroupA=0 \
    playerTournamentRoundIndex=0 SemiFinalTeamIndex=-1 TGroundIndexSET=2 GroupTable00=0 \
    GroupTable33=0; do
    key=${pair%%=*}
    want=${pair#*=}
    got=$(stored "$key")
    [[ "$got" == "$want" ]] || fail "$key is '$got', not '$want'"
done

# Resume: the store says a tournament is under way in its second round.
python3 - "$DATA/settings.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("update prefs set value = 1 where key = 'playerTournamentRoundIndex'")
db.execute("insert or replace into prefs (key, type, value) "
           "values ('ShowTournamentTeamSelectScreen', 'int', 1)")
db.commit()
PY
run_game "f20 tap 730 342
f50 tap 379 420
f80 quit"
[[ $GAME_STATUS -eq 0 ]] || fail "the resumed run exited with $GAME_STATUS: $(cat "$WORK/output.txt")"
states=$(values_of state | tr '\n' ' ')
[[ "$states" == "MAIN_MENU GROUP_POINTS_TABLE " ]] ||
    fail "the resumed run went '$states', not 'MAIN_MENU GROUP_POINTS_TABLE '"
# Punjab's second group match is against Mumbai at Edgbaston.
[[ "$(stored TournamentOppenentTeamIndex)" == 3 ]] ||
    fail "the second round's opponent is '$(stored TournamentOppenentTeamIndex)', not 3"
[[ "$(stored ShowTournamentTeamSelectScreen)" == 1 ]] || fail "yes did not keep the tournament"
echo ok
