# A tournament killed with SIGKILL at the points between its matches, each restart taking
# it up again through the main menu's TOURNAMENT and YES to the question over the
# standings:
#   1. on the result screen of the first group match, before its next: the restart finds
#      the tournament one match on (the round, the win count and the table of that one
#      match; the runs and the coins of the match counted once) and no match offered back;
#   2. on the standings that follow: they come back as they were;
#   3. on the set-up screen of the semi-final: the restart goes straight back to it,
#      against the same opponent, and the tournament is played to its end from there.
# A screen is killed on by replaying the same seed and input (the same game) with the
# input stopped at the frame that screen showed, so the game stands on it.
# The scripted player is through to the semi-final on some seeds only: it starts at seed 5
# (the first that is) and tries the next ones should that change.
source "$(dirname "$0")/lib/common.bash"

python3 - "$BOUNDARY" "$SOURCE_DIR" "$WORK" "${KILL_SEED:-5}" <<'PY'
import os, shutil, sys
boundary, source, work, first_seed = sys.argv[1:5]
sys.path.insert(0, os.path.join(source, "tests", "flow", "lib"))
import tournament as t

def learn(game, text, seed, reached):
    """The frame at which `reached(log)` first holds, from a run on a copy of the data."""
    folder = os.path.join(game.work, f"learn{game.runs + 1}")
    shutil.copytree(game.data, os.path.join(folder, "data"))
    trial = t.Game(game.boundary, folder, os.path.join(folder, "data"))
    log = trial.kill_when(text, seed, lambda log: reached(log) is not None)
    game.runs += 1
    return reached(log)

def decided(log):
    frames = log.frames_of("state", "GAME_DECISION")
    return frames[0] if frames else None

def semi_final_set_up(log):
    for frame, state in log.history("state"):
        if state == "SELECT_TEAM" and log.at("round", frame) == 3:
            return frame
    if "TOURNAMENT_LOSE_POPUP" in [v for _, v in log.history("popup")]:
        return -1  # not qualified on this seed
    return None

def carried_on(log):
    """The run took the tournament up again: the question, then YES."""
    popups = [v for _, v in log.history("popup")]
    if "GAMEDATASAVE_POPUP" in popups:
        t.fail(f"a decided match was offered back: {popups}")
    if "TOURNAMENT_POPUP" not in popups:
        t.fail(f"the tournament under way was not offered: {popups}")

def attempt(seed):
    folder = os.path.join(work, f"seed-{seed}")
    os.makedirs(folder)
    game = t.Game(boundary, folder, os.path.join(folder, "data"))
    game.fresh(seed)

    # 1. The result screen of the first group match.
    text = t.script(None)
    frame = learn(game, text, seed, decided)
    log = game.kill_when(t.cut(text, frame), seed, lambda log: decided(log) is not None)
    if decided(log) != frame:
        t.fail(f"the replay decided the match at frame {decided(log)}, not {frame}")
    result = log.at("result", frame)
    won = result == "WIN"
    expect = {"playerTournamentRoundIndex": 1, "playerTournamentWinCount": int(won),
              "ShowTournamentTeamSelectScreen": 1, "TMatchEnd": 1, "TCoinsAdded": 1}
    for key, want in expect.items():
        if game.stored(key) != want:
            t.fail(f"killed on the result ({result}): {key} is {game.stored(key)}, not {want}")
    table = game.table()
    if any(sum(row[:3]) != 1 for row in table):
        t.fail(f"killed on the result: the table {table} is not one match each")
    if table[0][:3] != [int(won), int(result == "LOSE"), int(result == "TIE")]:
        t.fail(f"killed on the result ({result}): the player's row is {table[0]}")
    coins = game.stored("TotalCoinsEarned") - t.FIRST_RUN_COINS
    if (coins in t.WIN_COINS) != won or (not won and coins != 0):
        t.fail(f"killed on the result ({result}): {coins} coins earned")
    # The player's innings: the chase when he batted second, else the first innings.
    innings = log.at("runs", frame) if game.stored("TisPlayerBatting") == 1 \
        else log.at("target", frame) - 1
    if game.stored("Total_Runs") != innings:
        t.fail(f"killed on the result: career runs {game.stored('Total_Runs')}, "
               f"the innings was {innings}")

    # 2. The standings after it.
    text = t.script(None, carry_on=True)
    log = game.kill_when(t.cut(text, 60), seed,
                         lambda log: log.at("popup", 10**9) == "" and
                         log.last("state") == "GROUP_POINTS_TABLE" and
                         "TOURNAMENT_POPUP" in [v for _, v in log.history("popup")])
    carried_on(log)
    shown = t.parse_standings(log.last("standings"))
    if log.last("round") != 1 or shown[0][1] != table[0]:
        t.fail(f"the standings came back at round {log.last('round')} as {shown}")
    standings = shown
    if game.stored("TotalCoinsEarned") - t.FIRST_RUN_COINS != coins:
        t.fail("coming back counted the coins again")

    # 3. The semi-final's set-up screen, two more group matches on.
    frame = learn(game, text, seed, semi_final_set_up)
    if frame < 0:
        return None  # not through to the semi-final on this seed
    log = game.kill_when(t.cut(text, frame), seed,
                         lambda log: semi_final_set_up(log) is not None)
    carried_on(log)
    t.check_tournament(log, first_round=1, standings_before=standings, complete=False)
    opponent = game.stored("TournamentOppenentTeamIndex")
    if game.stored("playerTournamentRoundIndex") != 3 or not 4 <= opponent <= 7:
        t.fail(f"killed at the semi-final: round {game.stored('playerTournamentRoundIndex')}, "
               f"opponent {opponent}")
    log = game.run(t.script(1200, carry_on=True), seed)
    carried_on(log)
    states = [v for _, v in log.history("state")]
    if states[:3] != ["MAIN_MENU", "GROUP_POINTS_TABLE", "SELECT_TEAM"]:
        t.fail(f"the restart at the semi-final went {states[:3]}")
    if log.at("opponentTeamIndex", log.frames_of("state", "SELECT_TEAM")[0]) != opponent:
        t.fail(f"the semi-final came back against {log.history('opponentTeamIndex')}, "
               f"not {opponent}")
    played, end = t.check_tournament(log, first_round=3)
    return f"seed {seed}: killed on the first result ({result}), the standings and the " \
           f"semi-final; then {' '.join(r for _, r in played)}: {end}"

for seed in range(int(first_seed), int(first_seed) + 10):
    done = attempt(seed)
    if done:
        print(done)
        break
    print(f"seed {seed}: not through to the semi-final; the next seed")
else:
    t.fail("no seed reached the semi-final")
PY
echo ok
