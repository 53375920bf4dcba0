# Whole tournaments in one run each, on seeds 1-4 (or $SOAK_SEEDS) side by side: from the
# main menu's TOURNAMENT through the team choice, the empty standings, three group matches
# with the standings after the first two, then the semi-final and the final, or the
# not-qualified pop-up that ends it early. Each step is checked in the state log (the
# result of each match, the round, the standings' rows, the screen that follows) and at
# least one seed wins the final: its result screen shows the win and the tournament is
# reset in the store, back at the main menu. The player's side is the good autoplayer
# (real touches on the screens' controls); TOURNAMENT_PLAYER=script plays the scripted
# swipes of lib/tournament.py instead, which seldom beat the computer's batting.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/seeds.bash"

python3 - "$BOUNDARY" "$SOURCE_DIR" "$WORK" $(soak_seeds 1 2 3 4) <<'PY'
import concurrent.futures, os, sys
boundary, source, work = sys.argv[1:4]
seeds = [int(s) for s in sys.argv[4:]]
sys.path.insert(0, os.path.join(source, "tests", "flow", "lib"))
import tournament as t

def play(seed):
    folder = os.path.join(work, f"seed-{seed}")
    os.makedirs(folder)
    game = t.Game(boundary, folder, os.path.join(folder, "data"))
    game.fresh(seed)
    player = os.environ.get("TOURNAMENT_PLAYER", "autoplay=2,play=tournament")
    log = game.run(t.script(2600) if player == "script" else player, seed)
    states = [v for _, v in log.history("state")]
    if states[:3] != ["MAIN_MENU", "SELECT_TEAM_TOUR", "GROUP_POINTS_TABLE"]:
        t.fail(f"seed {seed}: the tournament opened {states[:3]}")
    first = log.frames_of("state", "GROUP_POINTS_TABLE")[0]
    empty = t.parse_standings(log.at("standings", first))
    if log.at("round", first) != 0 or any(row != [0, 0, 0, 0] for _, row in empty):
        t.fail(f"seed {seed}: the first standings are not empty: {empty}")
    played, end = t.check_tournament(log)
    if end in ("won the final", "lost the final"):
        final = log.frames_of("state", "GAME_DECISION")[-1]
        # The final was set up on its own ground against the other group.
        if game.stored("TGroundIndexSET") != 1:
            t.fail(f"seed {seed}: the final was not played at Edgbaston")
        for key, want in (("playerTournamentRoundIndex", 0), ("playerTournamentWinCount", 0),
                          ("ShowTournamentTeamSelectScreen", 0)):
            if game.stored(key) != want:
                t.fail(f"seed {seed}: {key} is {game.stored(key)} after the final")
    dead = log.last("deadBalls")
    if dead:
        t.fail(f"seed {seed}: {dead} deliveries stalled")
    return f"seed {seed}: {' '.join(r for _, r in played)}: {end}"

with concurrent.futures.ThreadPoolExecutor(int(os.environ.get("SOAK_JOBS", "4"))) as pool:
    ends = list(pool.map(play, seeds))
print("\n".join(ends))
if not any(e.endswith("won the final") for e in ends):
    t.fail("no seed won the tournament")
PY
echo ok
