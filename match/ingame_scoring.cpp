// The score of a match: what the actors report as a delivery unfolds (MatchEvents), the
// over accounting, the chase figures, when an innings and the match end and who wins, the
// coins for a win, the lifetime wicket counters and the match's resume keys. The actors
// never change the score themselves; the rules here keep the record and turn it into
// overs, innings and a result.
#include "batting/batsman_script.h"
#include "bowling/ball_script.h"
#include "bowling/bowler_script.h"
#include "framework/game_states.h"
#include "match/ingame_controller.h"
#include "match/match_mode.h"
#include "platform/core/saturating.h"
#include "platform/prefs/prefs.h"
#include "presentation/effects.h"
#include "presentation/my_sound.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The coins for a win by difficulty (rows) and the run-rate band of the last innings.
constexpr std::array<int, 9> kCoinsForWin = {75, 100, 125, 150, 175, 200, 300, 350, 400};

// A batsman, when the rig has one, whose striker is out on this delivery.
bool strikerIsOut(const BatsmanScript* batsman) {
    if (!batsman) return false;
    if (batsman->isBatsManOut) return true;
    return batsman->BatsmanObject && batsman->BatsmanObject->isOut;
}

int asFlag(bool value) {
    return value ? 1 : 0;
}

Player_Details* strikerRecord() {
    const BatsmanScript* batsman = BatsmanScript::SharedInstance();
    return batsman ? batsman->BatsmanObject : nullptr;
}

Player_Details* bowlerRecord() {
    const BowlerScript* bowler = BowlerScript::SharedInstance();
    return bowler ? bowler->BowlerObject : nullptr;
}

const char* outStatusOf(HowOut how) {
    switch (how) {
    case HowOut::BOWLED:
        return "Bowled out";
    case HowOut::CAUGHT:
        return "Caught out";
    case HowOut::RUN_OUT:
        return "Run out";
    }
    return "Out";
}

} // namespace

// ---- Overs.

void InGamecontroller::setOverDetails() {
    BowlerScript* bowlerScript = BowlerScript::SharedInstance();
    if (!bowlerScript || !bowlerScript->BowlerObject) return; // no over is being bowled
    Player_Details& bowler = *bowlerScript->BowlerObject;
    GameManager* gm = manager();
    const bool funMode = gm && gm->isFunMode;

    goodBallCnt = 0;
    OverExtras = 0;
    // Outside hit-and-score mode the achievement check (checkForAchievement) runs here
    // once the achievements exist.

    // Every run of the over is charged to the bowler, wides and no-balls included, but
    // not the byes and leg byes: they are no fault of his, and leave a maiden a maiden.
    const int byesThisOver = Byes + LegByes - ByesAtStartOfOver;
    const int runsOffTheBowler = CurrentMatchRuns - RunsAtStartOfOver - byesThisOver;
    bowler.BowlerRuns = bowlerScript->bowlerRunsAtStartOfOver + runsOffTheBowler;

    // The list is recounted on every call, so this may run any number of times per
    // delivery; the over completes once, since completing it empties the list.
    for (std::size_t i = 0; i < BallsTypeList.size(); ++i) {
        if (BallsTypeList[i] != BALL_TYPE::GOOD_BALL) {
            ++OverExtras;
            continue;
        }
        ++goodBallCnt;
        bowler.goodBallsThrown = goodBallCnt;
        if (goodBallCnt < 6 || currentState == INGAME_STATES::BOWLER_RETURN_BACK) continue;

        // Six legal balls: the over is done.
        ++NoOfOversDone;
        BallsTypeList.clear();
        WicketSequenceList.clear();
        FourSequenceList.clear();
        SixSequenceList.clear();
        RunsSequenceList.clear();
        NoOfBallsThrown = 0;
        goodBallCnt = 0;
        if (gm) gm->OverChange = true;

        if (runsOffTheBowler == 0) {
            ++bowler.Maidens;
            // The player's run of maidens; the maiden achievements unlock from it here
            // once the achievements exist.
            if (!isPlayerBatting) ++HatrickMaidenOvers;
        } else {
            HatrickMaidenOvers = 0;
        }

        HatrickCount = 0;
        bowler.goodBallsThrown = 0;
        bowler.OverCount += 1.0f;
        if (gm && static_cast<int>(bowler.OverCount) >= gm->OverLimit)
            bowler.isBowlerAvailable = false;

        // The ends change with the over. A strike change still owed from the runs of the
        // last ball and the change of ends cancel out, so the pending flag simply flips;
        // the stance applies it. (Swapping at once after any completed run on the last
        // ball would give the wrong striker after two runs off it.)
        BatsmanScript* batsman = BatsmanScript::SharedInstance();
        if (batsman) {
            batsman->isStrikeChanged = !batsman->isStrikeChanged;
            batsman->isLastBallRunComplete = false;
        }

        if (NoOfOversDone < TotalOversToPlay && WicketCount <= 9 && !strikerIsOut(batsman) && gm) {
            gm->selectBowler = true;
            gm->stopAllCoroutine = true;
            gm->stopAllRoutines();
            if (funMode) {
                gm->BowlerIndex = 0;
                bowlerScript->SetBowlerDetailsObject();
            } else {
                GameStates::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
                setCurrentInGameStateTo(INGAME_STATES::BOWLER_SELECT_SCREEN);
            }
        }

        if (currentState != INGAME_STATES::INNING_END) CheckGameStatus();
        // The interstitial advert between overs shows here once adverts exist.
        break; // the list is empty now
    }

    updateRunRate();
    publishState(); // the overs as the state log shows them
}

void InGamecontroller::updateRunRate() {
    // Runs per six legal balls of the innings, counted from the over's record rather than
    // goodBallCnt, which lags a ball until the next recount. With no legal ball bowled at
    // all the last value stays.
    const auto legalThisOver =
        std::count(BallsTypeList.begin(), BallsTypeList.end(), BALL_TYPE::GOOD_BALL);
    const int legalBalls = static_cast<int>(legalThisOver) + 6 * NoOfOversDone;
    if (legalBalls > 0)
        RunRate = static_cast<float>(CurrentMatchRuns) / static_cast<float>(legalBalls) * 6.0f;
}

void InGamecontroller::creditRuns(int runs, RunKind kind) {
    CurrentMatchRuns += runs;
    MatchPartnerShip += runs;
    if (kind == RunKind::BAT) {
        if (Player_Details* striker = strikerRecord()) striker->BatsmanRuns += runs;
        return;
    }
    (kind == RunKind::LEG_BYE ? LegByes : Byes) += runs;
    TotalGameExtras += runs;
}

void InGamecontroller::CalculateRequiredRunRate() {
    runsRequireToWin = TargetRuns - CurrentMatchRuns;
    ballsRemaining = (TotalOversToPlay - NoOfOversDone) * 6 - goodBallCnt;
}

// ---- Innings and match.

void InGamecontroller::CheckGameStatus() {
    GameManager* gm = manager();
    if (gm && gm->isFunMode) return;

    // The NUKER achievement (the player bowls a side out for 10 to 20 runs) unlocks here
    // once the achievements exist.

    const bool oversDone = NoOfOversDone >= TotalOversToPlay;
    const bool allOut = WicketCount >= 10;
    if (isBattingBowling && !inningChange) {
        if (oversDone || allOut) {
            if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffect(EFFECTS::NONE);
            GameStates::SetCurrent_State_TO(GAME_STATE::INNINGS_END);
            setCurrentInGameStateTo(INGAME_STATES::INNING_END);
        }
        return;
    }
    // A target below 1 has not been set yet, so nothing has been reached.
    const bool targetReached = TargetRuns > 0 && CurrentMatchRuns >= TargetRuns;
    if (oversDone || allOut || targetReached) CheckGameDecision();
}

void InGamecontroller::CheckGameDecision() {
    if (MatchEnd) return; // decided already
    MatchEnd = true;
    // A decided match is not offered back, and what decided it may be saved at once.
    settingsKeys().setInt("MatchEnd", 1);
    deliveryUnderWay = false;
    // The last ball may end the match before any recount (a boundary, the winning run, a
    // last wicket, the over's last ball): the coins and the screens use the final rate.
    updateRunRate();

    const bool oversDone = NoOfOversDone >= TotalOversToPlay;
    const bool allOut = WicketCount >= 10;
    bool won = isPlayerTeamWin;
    if (isPlayerBatting) {
        if (CurrentMatchRuns >= TargetRuns && NoOfOversDone <= TotalOversToPlay &&
            WicketCount <= 10)
            won = true;
        else if (CurrentMatchRuns < TargetRuns && (oversDone || allOut))
            won = false;
    } else if (CurrentMatchRuns < TargetRuns && (oversDone || allOut)) {
        won = true;
    }
    // Level scores: nobody wins, and no coins are given for it.
    isMatchDraw = CurrentMatchRuns == TargetRuns - 1;
    if (isMatchDraw) won = false;
    isPlayerTeamWin = won;
    if (won) calculateCoinsEarned();

    copyMatchToManager();
    if (GameManager* gm = manager()) {
        gm->WicketCount = WicketCount;
        gm->CurrentCoinsEarned = CurrentCoinsEarned;
        if (!isMatchDraw) {
            gm->isWinSound = isPlayerTeamWin;
            gm->isLoseSound = !isPlayerTeamWin;
        }
        // Stored with "MatchEnd" in this pass's flush: the result holds from here on.
        gm->settleMatchResult();
    }
    // A one-shot over the crowd: it neither stops the crowd bed on this source nor goes
    // when the bed is asked for again (the out decision that ended the match does that).
    if (!isMatchDraw)
        MySound::playSoundOneShot(isPlayerTeamWin ? SOUND_CLIP::YOU_WIN : SOUND_CLIP::YOU_LOST);

    GameStates::SetCurrent_State_TO(GAME_STATE::GAME_DECISION);
    setCurrentInGameStateTo(INGAME_STATES::MATCH_END);
}

int InGamecontroller::coinsForWin(int difficulty, float runRate) {
    const int band = runRate <= 5.0f ? 0 : (runRate <= 10.0f ? 1 : 2);
    return kCoinsForWin[3 * std::clamp(difficulty, 0, 2) + band];
}

void InGamecontroller::calculateCoinsEarned() {
    const int coins = coinsForWin(settingsKeys().getInt("DifficultyIndex"), RunRate);
    // The manager credits them and hands them back into CurrentCoinsEarned.
    if (GameManager* gm = manager()) gm->updateTotalcoinsEarned(coins);
}

void InGamecontroller::SetInningEndVariables() {
    SettingsKeys store = settingsKeys();
    GameManager* gm = manager();

    inningChange = true;
    isPlayerBatting = store.getInt("isPlayerBatting") != 1;
    store.setInt("isPlayerBatting", asFlag(isPlayerBatting));

    if (BowlerScript* bowler = BowlerScript::SharedInstance()) bowler->BowlerObject = nullptr;
    if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) {
        batsman->BatsmanObject = nullptr;
        batsman->RunnerObject = nullptr;
        batsman->isBatsManOut = false;
    }
    resetPowerUps();
    store.setInt("isBatsManOutSET", 0);

    RunRate = 0.0f;
    THE_DESOLATOR_overWicketCount = 0;
    THE_WRECKING_BALL_overWicketCount = 0;
    HatrickCount = 0;
    FourHatrickCount = 0;
    SixHatrickCount = 0;
    Temp4sHattrik = 0;
    Temp6sHattrik = 0;
    sixHitCount_POWER_HITTER = 0;
    sixHitCount_ThunderBlade = 0;
    fourHitCount_serialHitter = 0;
    fourHitCount_BoundaryBlaster = 0;
    OverExtras = 0;
    WicketCount = 0;
    NoOfOversDone = 0;
    TotalGameExtras = 0;
    Byes = 0;
    LegByes = 0;
    ByesAtStartOfOver = 0;
    NoOfBallsThrown = 0;
    goodBallCnt = 0;

    TargetRuns = CurrentMatchRuns + 1;
    BallsTypeList.clear();
    WicketSequenceList.clear();
    FourSequenceList.clear();
    SixSequenceList.clear();
    RunsSequenceList.clear();
    CurrentMatchRuns = 0;

    isLeftSideBowler = true;
    setTeamTextures();
    ActivateBatsMen();
    isStartPlayingFunMode = false;
    isDisplayHud = false;
    Check_RAISE_TO_BAT = true;
    Check_QUICK_HITTER = true;
    Check_RUN_MACHINE = true;
    Check_MASTER_BLASTER = true;
    if (gm) {
        gm->selectBatsman = true;
        gm->isBackview = isPlayerBatting && gm->cameraCount != 0;
    }

    showBowlingTutorial = store.getInt("showBowlingTutorial") == 0;
    showBattingtutorial = store.getInt("showBattingtutorial") == 0;
    showFunModeTutorial = store.getInt("showFunModeTutorial") == 0;
    setCurrentInGameStateTo(INGAME_STATES::START_BATSMAN_SELECT_SCREEN);
}

// ---- Lifetime counters.

void InGamecontroller::updateTournamentWicketCount() {
    GameManager* gm = manager();
    if (!gm || !gm->isPlayingTournament || isPlayerBatting) return;
    SettingsKeys store = settingsKeys();
    store.setInt("TournamentWicketCount",
                 engine::saturatingAdd(std::max(0, store.getInt("TournamentWicketCount")), 1));
    TournamentWicketCount = store.getInt("TournamentWicketCount");
}

void InGamecontroller::updateTotalWicketCount() {
    if (isPlayerBatting) return;
    SettingsKeys store = settingsKeys();
    store.setInt("TotalWicketCount",
                 engine::saturatingAdd(std::max(0, store.getInt("TotalWicketCount")), 1));
    TotalWicketCount = store.getInt("TotalWicketCount");
}

// ---- The resume keys.

void InGamecontroller::SaveIngameMatchPrefs() {
    BowlerScript* bowler = BowlerScript::SharedInstance();
    // The achievement plate joins this check once it exists.
    if (bowler && bowler->BowlerObject && manager() && BatsmanScript::SharedInstance())
        setOverDetails();

    // The slot the scene was loaded for, as the store says.
    const std::string slot = settingsKeys().getString("DataPrefix");
    SettingsKeys store = settingsKeys().inSlot(slot);

    store.setInt("isPlayerBattingSET", asFlag(isPlayerBatting));
    store.setInt("TotalOversToPlay", TotalOversToPlay);
    store.setInt("TotalOversToPlaySET", TotalOversToPlay);

    store.setInt("CurrentMatchRuns", CurrentMatchRuns);
    store.setInt("CurrentMatchRunsSET", CurrentMatchRuns);
    store.setInt("TargetRuns", TargetRuns);
    store.setInt("TargetRunsSET", TargetRuns);
    store.setInt("WicketCount", WicketCount);
    store.setInt("WicketCountSET", WicketCount);
    store.setInt("TotalWicketCountSET", TotalWicketCount);
    store.setInt("TotalGameExtras", TotalGameExtras);
    store.setInt("Byes", Byes);
    store.setInt("LegByes", LegByes);
    store.setInt("NoOfOversDone", NoOfOversDone);
    store.setInt("goodBallCnt", goodBallCnt);
    store.setInt("NoOfBallsThrown", NoOfBallsThrown);
    store.setInt("OverExtras", OverExtras);
    store.setInt("inningChange", asFlag(inningChange));
    store.setFloat("RunRate", RunRate);
    store.setInt("runsRequireToWin", runsRequireToWin);
    store.setInt("ballsRemaining", ballsRemaining);

    // The over so far, one key per delivery. The key's text is what the saved matches
    // have always used, property-like name included.
    for (std::size_t i = 0; i < BallsTypeList.size(); ++i)
        store.setInt("BallsTypeList.ToString()", std::to_string(i),
                     static_cast<int>(BallsTypeList[i]));
    store.setInt("BallsTypeList.Count", static_cast<int>(BallsTypeList.size()));

    store.setInt("TotalGameExtrasSET", TotalGameExtras);
    store.setInt("ByesSET", Byes);
    store.setInt("LegByesSET", LegByes);
    store.setInt("NoOfOversDoneSET", NoOfOversDone);
    store.setInt("goodBallCntSET", goodBallCnt);
    store.setInt("NoOfBallsThrownSET", NoOfBallsThrown);
    store.setInt("OverExtrasSET", OverExtras);
    store.setFloat("RunRateSET", RunRate);

    store.setInt("isBattingOnlySET", asFlag(isBattingOnly));
    store.setInt("isBowlingOnlySET", asFlag(isBowlingOnly));
    store.setInt("isBattingBowlingSET", asFlag(isBattingBowling));

    if (slot == "H" && store.getInt("isFunModeSET") == 1) {
        store.setInt("FunModeCurrentMatchRunsSET", CurrentMatchRuns);
        store.setInt("no_FunBallsPlayedSET", no_FunBallsPlayed);
        store.setInt("no_oldFunBallPlayedSET", no_oldFunBallPlayed);
        store.setInt("no_oldMatchRunsSET", no_oldMatchRuns);
    }
}

void InGamecontroller::deliveryCheckpoint() {
    SaveIngameMatchPrefs();
    if (GameManager* m = manager()) m->SaveInGameData();
    deliveryUnderWay = false;
    settledSlot.capture(prefs(), settingsKeys().getString("DataPrefix"), kSquadSize,
                        static_cast<int>(BallsTypeList.size()));
    // What a resume after this point comes back to, for the flow tests.
    engine().stateLog.publishForScene(
        "saved", std::to_string(CurrentMatchRuns) + "/" + std::to_string(WicketCount) + " " +
                     std::to_string(NoOfOversDone) + "." + std::to_string(goodBallCnt));
}

void InGamecontroller::keepSettledDelivery() {
    if (deliveryUnderWay && !settledSlot.empty()) settledSlot.restore(prefs());
}

bool InGamecontroller::storeHeldForDelivery() {
    const InGamecontroller* match = SharedInstance();
    return match && match->deliveryUnderWay;
}

// ---- What the actors report.

MatchEvents* MatchEvents::current() {
    return InGamecontroller::SharedInstance();
}

void InGamecontroller::overStarted(bool playerBatting) {
    RunsAtStartOfOver = CurrentMatchRuns;
    ByesAtStartOfOver = Byes + LegByes;
    if (playerBatting) {
        fourHitCount_serialHitter = 0;
        fourHitCount_BoundaryBlaster = 0;
        sixHitCount_POWER_HITTER = 0;
        sixHitCount_ThunderBlade = 0;
        Achievement_RunsAtStartOfOver_20 = CurrentMatchRuns;
        Achievement_RunsAtStartOfOver_30 = CurrentMatchRuns;
        InitialMatchRuns = CurrentMatchRuns;
        WicketsAtStartOfOver = WicketCount;
        Check_BALL_BLASTER = true;
        Check_GOLDEN_OVER_BAT = true;
    } else {
        THE_DESOLATOR_overWicketCount = 0;
        THE_WRECKING_BALL_overWicketCount = 0;
        Check_BATSMEN_DILEMMA = true;
        Check_BATSMEN_NIGHTMARE = true;
    }
}

void InGamecontroller::runUpStarted() {
    // The pitch view after this delivery ends the free hit.
    if (isFreeHit) isResetFreeHitFlag = true;
}

void InGamecontroller::ballBowled(bool noBall) {
    NoOfBallsThrown += 1;
    if (!noBall) {
        BallsTypeList.push_back(BALL_TYPE::GOOD_BALL);
    } else {
        BallsTypeList.push_back(BALL_TYPE::NO_BALL);
        // The no-ball's run counts at once, before the delivery's outcome.
        if (Player_Details* bowler = bowlerRecord()) bowler->BowlerExtras += 1;
        TotalGameExtras += 1;
        CurrentMatchRuns += 1;
        MatchPartnerShip += 1;
        SaveIngameMatchPrefs();
    }
    if (isFunMode()) no_FunBallsPlayed += 1;
}

void InGamecontroller::ballFaced() {
    if (Player_Details* striker = strikerRecord()) striker->BallsPlayed += 1;
}

void InGamecontroller::ballFacedTakenBack() {
    if (Player_Details* striker = strikerRecord())
        striker->BallsPlayed = std::max(0, striker->BallsPlayed - 1);
}

void InGamecontroller::extraCalled(RunKind kind) {
    if (!BallsTypeList.empty())
        BallsTypeList.back() = kind == RunKind::WIDE ? BALL_TYPE::WIDE_BALL : BALL_TYPE::NO_BALL;
    if (Player_Details* bowler = bowlerRecord()) ++bowler->BowlerExtras;
    ++TotalGameExtras;
    ++CurrentMatchRuns;
    ++MatchPartnerShip;
}

void InGamecontroller::runsScored(int runs, RunKind kind) {
    creditRuns(runs, kind);
}

void InGamecontroller::runCompleted(int runsThisBall, RunKind kind) {
    creditRuns(1, kind);
    RunsSequenceList.push_back(runsThisBall);
    publishState(); // the runs as the state log shows them
}

void InGamecontroller::boundaryScored(int runs, int alreadyRun, RunKind kind) {
    const bool six = runs == 6;
    const bool offTheBat = kind == RunKind::BAT;
    creditRuns(runs - alreadyRun, kind);
    if (Player_Details* striker = strikerRecord(); striker && offTheBat)
        ++(six ? striker->Sixes : striker->Fours);
    scoreSignalled();
    RunsSequenceList.push_back(runs);
    if (!offTheBat) return; // the boundary counters are the batsman's
    if (six) {
        ++sixHitCount_POWER_HITTER;
        ++sixHitCount_ThunderBlade;
        if (!SixSequenceList.empty()) SixSequenceList.back() = 1;
    } else {
        ++fourHitCount_serialHitter;
        ++fourHitCount_BoundaryBlaster;
        if (!FourSequenceList.empty()) FourSequenceList.back() = 1;
    }
    // The boundary hat-trick check (checkForSixHatrick / checkForFoursHatrick) runs here
    // once the achievements exist.
}

void InGamecontroller::ringRunsScored(int runs) {
    CurrentMatchRuns += runs;
}

void InGamecontroller::strikerOut() {
    // Under the slot's key in every normal match.
    engine::Prefs& store = prefs();
    if (store.getInt("GroupNormal") == 1 || DataPrefix == "IPL")
        store.setInt(DataPrefix + "isBatsManOutSET", 1);
    else
        store.setInt("WisBatsManOutSET", 1);
}

void InGamecontroller::wicketTaken(HowOut how) {
    // How he was out, for the state log: a wicket broken by the keeper from a delivery
    // he took, not a throw, with the striker out of his ground but not running, is a
    // stumping; one broken while the batsmen were running is a run out.
    const BallScript* ball = BallScript::SharedInstance();
    const BatsmanScript* striker = BatsmanScript::SharedInstance();
    const bool running = striker && (striker->currentRunIndex != -1 || striker->RunningRuns > 0);
    const bool stumped = ball && !ball->isBallThrownAtWeeketKeeper && !running;
    const char* out = how == HowOut::BOWLED   ? "bowled"
                      : how == HowOut::CAUGHT ? "caught"
                      : stumped               ? "stumped"
                                              : "run out";
    engine().stateLog.publishForScene("out", out);
    if (Player_Details* striker = strikerRecord()) {
        striker->outStatus = outStatusOf(how);
        striker->isOut = true;
    }
    WicketCount += 1;
    if (how == HowOut::RUN_OUT) return; // the bowler gets no wicket for a run out
    if (Player_Details* bowler = bowlerRecord()) bowler->Wickets += 1;
    THE_DESOLATOR_overWicketCount += 1;
    THE_WRECKING_BALL_overWicketCount += 1;
    updateTournamentWicketCount();
    updateTotalWicketCount();
    if (!WicketSequenceList.empty()) WicketSequenceList.back() = 1;
}

void InGamecontroller::strikerNotOut() {
    if (Player_Details* striker = strikerRecord()) striker->outStatus = "Not out";
}

void InGamecontroller::wicketSignalled() {
    RunsSequenceList.push_back(0);
    SaveIngameMatchPrefs();
}

void InGamecontroller::scoreSignalled() {
    engine::Prefs& store = prefs();
    const std::string slot = store.getString("DataPrefix");
    store.setInt(slot + "CurrentMatchRunsSET", CurrentMatchRuns);
    store.setInt(slot + "NoOfOversDone", NoOfOversDone);
    store.setInt(slot + "goodBallCnt", goodBallCnt);
    store.setInt(slot + "NoOfBallsThrown", NoOfBallsThrown);
    store.setInt(slot + "NoOfOversDoneSET", store.getInt(slot + "NoOfOversDone"));
    store.setInt(slot + "goodBallCntSET", store.getInt(slot + "goodBallCnt"));
    store.setInt(slot + "NoOfBallsThrownSET", store.getInt(slot + "NoOfBallsThrown"));
}

void InGamecontroller::freeHitAwarded() {
    isFreeHit = true;
    isResetFreeHitFlag = false;
}

void InGamecontroller::deliveryEnded(INGAME_STATES next) {
    CheckGameStatus();
    if (!MatchEnd) setCurrentInGameStateTo(next);
}

void InGamecontroller::outBatsmanGone() {
    GameManager* gm = manager();
    const bool overChange = gm && gm->OverChange;
    const bool chaseDone = inningChange && CurrentMatchRuns >= TargetRuns;
    const bool inningsGoesOn =
        !overChange && NoOfOversDone < TotalOversToPlay && WicketCount <= 9 && !chaseDone;
    if (inningsGoesOn) return;
    // A completed chase is decided again by the result rules.
    if (chaseDone) MatchEnd = false;
    CheckGameStatus();
}
