#pragma once
// The match controller: the spine of a match. One lives in the match scene, on the
// object "InGamecontroller". It opens the match (a new one or a resumed one), walks
// every delivery through the in-match states, keeps the score, and draws the match's
// overlays in its GUI pass. The actors (bowler, ball, batsman, fielders, keeper, umpire)
// run their own machines; the controller starts and resets them at fixed points and
// they move it on when their part of a delivery is done, reporting what happened to the
// score through MatchEvents (match/match_events.h). Every call to an actor goes
// through an existence check: a missing actor is skipped.
//
// The class is spread over files by concern:
//   ingame_controller.cpp   construction, wake, the state switch, the watchdog, the end
//                           of the scene, the player reset
//   ingame_entries.cpp      entry actions and handlers of the delivery cycle
//   ingame_opening.cpp      start-up (new, resumed, hit and score), the fly-over, the
//                           toss, the target screen and the hit-and-score states
//   ingame_scoring.cpp      overs, innings, result, coins, lifetime counters, saving
//   ingame_hud.cpp          the score strip, the toggles, the loft charge, power-ups
//   delivery_guard.cpp      the end of a delivery's timers, the stalled-delivery watch
//                           and the dead ball
#include "bowling/bowler_script.h"
#include "economy/store.h"
#include "framework/current_state.h"
#include "framework/settings_keys.h"
#include "framework/shared_instance.h"
#include "match/ingame_states.h"
#include "match/match_events.h"
#include "platform/animation/animation_clip.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"
#include "shell/player_details.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Prefs;
} // namespace engine

class GameManager;

class InGamecontroller : public engine::Component, public MatchEvents {
  public:
    InGamecontroller();
    ~InGamecontroller() override;

    static InGamecontroller* SharedInstance() {
        return SharedInstanceCache<InGamecontroller>::get();
    }
    // Forget the cached instance so the next access finds the live one.
    static void clearSharedInstance() { SharedInstanceCache<InGamecontroller>::reset(); }

    // ---- State machine.
    INGAME_STATES currentState = INGAME_STATES::NONE;
    CurrentState _currentState;

    // Switches now; may be called from inside an entry action or a handler, and then
    // nests (the inner switch completes first; the last switch decides the handler).
    void setCurrentInGameStateTo(INGAME_STATES state);
    // Clears stopCoroutine and switches after `sec` seconds of game time.
    void setCurrentInGameStateAfter(INGAME_STATES state, float sec);
    // Waits `sec` of game time, then switches unless stopCoroutine was set meanwhile.
    engine::Routine setCurrentInGameStateAfterDelay(INGAME_STATES state, float sec);
    // Sets stopCoroutine and stops every pending timer of the controller (the watchdog
    // keeps running).
    void stopControllerTimers();

    // The GUI pass, run by the top-level INGAME screen: flush the store, the current
    // handler, the HUD, the overlays.
    void UpdateState();

    // ---- Match mode and delivery flags.
    bool isPlayerBatting = false;
    bool takeRunDecision = false;
    bool isLaftShot = false;
    bool isLaftButtonClicked = false;
    bool isLeftSideBowler = true;
    bool isBowlingOnly = false;
    bool isBattingOnly = false;
    bool isBattingBowling = false;
    bool isFreeHit = false;
    bool isResetFreeHitFlag = false;
    bool showSideSelectionBtn = false;
    bool readytoplayflag = false;
    bool toggleRunButton = true;
    bool AIRunDecision = false;
    bool isShowTapToPlay = false;
    bool showLaftButton = false;
    bool showStrokeButton = false;
    int waitforsometime = 0;
    bool isDisplayHud = false;
    bool isInGameSettingON = false;
    bool playSoundOnce = false;
    bool isEnableFieldingSelection = false;
    bool showBackView = false;
    bool showRunRate = false;
    bool moveDown = false;
    float runrateplatemovement = 32.0f;
    float runRateOffset = 0.0f;
    int waittoTap = 0;
    int waittoChangeSide = 0;
    bool CoroutineCalled = false;
    bool stopCoroutine = false;

    // ---- Scene references (found by name when the scene starts).
    engine::GameObject* playerBatsMan_RH = nullptr;   // "Batsman - Player"
    engine::GameObject* OpponentBatsMan_RH = nullptr; // "Batsman - Opponent"
    std::array<engine::GameObject*, 4> RunPositons{};
    std::vector<engine::AnimationClipPtr> BatsmanAnimationClips; // 53, by BATSMAN_STATES
    std::vector<engine::AnimationClipPtr> FieldersAnimationClips;
    // The kit materials by role, shared with the cast ("Materials/Match/<field name>"):
    // retexturing one re-dresses every figure that wears it.
    engine::MaterialPtr playerMaterial, playerPropsMaterial, PlayerhelmetPropsMaterial;
    engine::MaterialPtr opponentMaterial, opponentPropsMaterial, OpponenthelmatePropsmaterial;
    engine::MaterialPtr RunnerMaterial, RunnerPropsMaterial, RunnerHelmateMaterial;
    engine::MaterialPtr fielderMaterial, FielderPropsMaterial, WicketkeeperHelmateMaterial;
    engine::MaterialPtr umpireMaterial;   // loaded at the toss
    engine::GameObject* stumps = nullptr; // the striker's stumps: the "Prefabs/Stumps_Batsman"
    engine::GameObject* ExitPosition = nullptr;
    engine::GameObject* BatsManEnterPosition = nullptr;
    engine::GameObject* RunnerEnterPosition = nullptr;
    engine::GameObject* TossUmpireObject = nullptr;
    engine::GameObject* TossPlayerCaptain = nullptr;
    engine::GameObject* TossOpponentCaptain = nullptr;
    engine::GameObject* StumpsObject = nullptr; // "Stumps_Batsman(Clone)"
    engine::GameObject* Ball_Trail = nullptr;
    std::array<engine::GameObject*, 4> FireWork{};
    engine::GameObject* newFireWorksEffect = nullptr;

    // ---- Fielding.
    std::array<engine::GameObject*, 20> FieldingPositions{}; // "Fielding - Type1".."20"
    std::vector<engine::GameObject*> Fielders;               // tagged "Fielder_Body"
    int FielderIndexPrev = -1;
    int FieldingIndex = 0;
    static const std::array<const char*, 20> FieldingType;

    // ---- Tutorial and start flags.
    bool showBowlingTutorial = false;
    bool showBattingtutorial = false;
    bool showFunModeTutorial = false;
    bool showPlayerSelectScreenAtStart = false;

    // ---- Power-ups.
    bool use_Power_SpringBat = false;
    bool use_Power_VampireBatsMan = false;
    bool use_Power_BatMadUmpire = false;
    bool use_Power_JumpToSemiFinal = false;
    bool use_Power_FireBall = false;
    bool use_Power_SpeedBall = false;
    bool use_Power_BallMadUmpire = false;
    bool isSelectPowerUp = false;

    // ---- Save slot: "Q" quick match, "T" tournament, "H" hit and score.
    std::string DataPrefix = "Q";

    // ---- Scoring (rules in ingame_scoring.cpp).
    int TotalOversToPlay = 0;
    int NoOfBallsThrown = 0;
    int goodBallCnt = 0;
    int NoOfOversDone = 0;
    int TotalGameExtras = 0; // every extra of the innings: wides, no-balls, byes, leg byes
    int Byes = 0;            // runs off no part of the batsman
    int LegByes = 0;         // runs off the pad or body
    int OverExtras = 0;
    int WicketCount = 0;
    int TargetRuns = 0;
    float RunRate = 0.0f;
    std::vector<BALL_TYPE> BallsTypeList;
    std::vector<int> WicketSequenceList;
    std::vector<int> FourSequenceList;
    std::vector<int> SixSequenceList;
    std::vector<int> RunsSequenceList;
    int MatchPartnerShip = 0;
    int CurrentMatchRuns = 0;
    int RunsAtStartOfOver = 0;
    int ByesAtStartOfOver = 0; // Byes + LegByes then
    int runsRequireToWin = 0;
    int ballsRemaining = 0;
    bool inningChange = false;
    bool MatchEnd = false;
    int CurrentCoinsEarned = 0;
    bool isPlayerTeamWin = false;
    bool isMatchDraw = false;
    int InitialMatchRuns = 0;

    // ---- Achievement counters (the achievements read them; kept from the actors'
    // events).
    int THE_DESOLATOR_overWicketCount = 0;
    int THE_WRECKING_BALL_overWicketCount = 0;
    int HatrickCount = 0;
    int TournamentWicketCount = 0;
    int TotalWicketCount = 0;
    int HatrickMaidenOvers = 0;
    int FourHatrickCount = 0;
    int SixHatrickCount = 0;
    int WicketsAtStartOfOver = 0;
    int Achievement_RunsAtStartOfOver_20 = 0;
    int Achievement_RunsAtStartOfOver_30 = 0;
    int Temp4sHattrik = 0;
    int Temp6sHattrik = 0;
    bool ishattrikDone = false;
    int sixHitCount_POWER_HITTER = 0;
    int sixHitCount_ThunderBlade = 0;
    int fourHitCount_serialHitter = 0;
    int fourHitCount_BoundaryBlaster = 0;
    bool Check_RAISE_TO_BAT = true;
    bool Check_QUICK_HITTER = true;
    bool Check_RUN_MACHINE = true;
    bool Check_MASTER_BLASTER = true;
    bool Check_BALL_BLASTER = true;
    bool Check_GOLDEN_OVER_BAT = true;
    bool Check_BATSMEN_DILEMMA = true;
    bool Check_BATSMEN_NIGHTMARE = true;
    int sixHitCount_QUICK_CHALLANGE1 = 0;
    int fourHitCount_QUICK_CHALLANGE1 = 0;

    // ---- Toss.
    bool playerWinToss = false;
    bool opponentSelectToBat = false;
    int TossCount = 0; // the highlighted choice: 0 bat, 1 ball
    bool isBat = false;

    // ---- Hit and score.
    int no_FunBallsPlayed = 0;
    int no_oldFunBallPlayed = 0;
    int no_oldMatchRuns = 0;
    bool isStartPlayingFunMode = false;
    bool facebookpostflag = false;
    int HitScoreDifference = 0;
    glm::vec4 fumModeColor{0.0f, 210.0f, 255.0f, 1.0f};
    glm::vec4 fumModeBestColor{10.0f, 36.0f, 50.0f, 1.0f};

    // ---- HUD data: the eight short team codes in team order.
    static const std::array<const char*, 8> CountryNames;

    // ---- Player reset (ingame_controller.cpp).
    void resetPlayers();
    void ActivateBatsMen();
    void setTeamTextures();
    void Init();
    void resetGameStartVariables();
    // The match type, the result and the score into the game manager, which outlives the
    // match scene (the result screens and the lifetime counters read them there).
    void copyMatchToManager();
    void spawnFielders();       // the fielders on the current layout, each at his place
    void ActivateNearFielder(); // the chase to the fielder nearest the ball
    void stopCrowdSounds() {}   // called by the ball and the effects; nothing to stop
    // The crowd bed on the controller, looped, with the listener at 0.5.
    void playCrowdMusic();

    // ---- Opening (ingame_opening.cpp).
    void StartMatch(); // once, when the match scene has loaded
    void loadBatsManClips();
    void loadFieldingPositions();
    void loadFielderScripts();
    void enterSaveDataGameMode();
    void enterShowEntireGroundView();
    void enterTossScreen();
    void enterTossResult();
    void enterTargetScreen();
    void enterSetFunMode();
    void enterResetFunMode();
    void SaveData_GameModeState() {}
    void showEntireGroundView();
    void TossScreen();
    void TossResult();
    void TargetScreeen();
    void SetFunMode() {}
    void resetFunMode();
    // A new target for a bat-only or bowl-only match from the difficulty: a run rate
    // drawn between the level's bounds times the overs.
    int drawTarget();

    // ---- Delivery cycle (ingame_entries.cpp): entry actions, then handlers.
    void enterShowPitch();
    void enterSetGamePlay();
    void enterSetSpinDir();
    void enterStartBowling();
    void enterUmpireDecision();
    void enterBatsmanExitGround();
    void enterBatsmanEnteringGround();
    void enterBowlerReturnBack();
    void enterStartBatsmanSelectScreen();
    void enterInningEnd();
    void enterMatchEnd();
    void showPitch();
    void setGamePlay();
    void setBallCursor();
    void setBowlingSpeed();
    void setSpinDirection();
    void startBowling();
    void readyToPlay();
    void ExitGround();
    void EnteringGroundState();
    void bowlerReturnBack() {}
    void bowlerSelectScreen();
    void batsmanSelectScreen() {}
    void startBatsMenSelectScreen();
    void inningEnd() {}
    void matchEnd() {}
    // The Next control of the match's screens: an invisible button over
    // (860, 572, 100, 65) or the next face at (905, 591, 48, 39).
    bool NextButton();

    // ---- Scoring (ingame_scoring.cpp).
    void setOverDetails();
    void CheckPerBallRuns() {}
    void CheckGameStatus();
    void CheckGameDecision();
    void SetInningEndVariables();
    void CalculateRequiredRunRate();
    // RunRate from the innings as it stands, the ball just bowled included.
    void updateRunRate();
    // Runs of the delivery under way (negative to take them back) to the total and to
    // whom they belong: the striker's off the bat, else leg byes off the pad or body,
    // else byes.
    void creditRuns(int runs, RunKind kind);
    void calculateCoinsEarned();
    // The coins for a win: by difficulty (0-2) and the run-rate band of the last innings.
    static int coinsForWin(int difficulty, float runRate);
    void SaveIngameMatchPrefs();
    // A delivery is under way, from the run-up until it is settled. Meanwhile the store is
    // not saved, so a game killed at any moment comes back at the last settled delivery.
    bool deliveryUnderWay = false;
    // The delivery is settled: its score and the players' figures go to the store
    // together, to reach the disk in one save.
    void deliveryCheckpoint();
    // The live match holds the store's saving for the delivery under way.
    static bool storeHeldForDelivery();
    // A match left with a delivery under way keeps the slot as that delivery found it: a
    // resume bowls it again rather than keep half of it.
    void keepSettledDelivery();
    SlotSnapshot settledSlot; // the slot at the last settled delivery
    void updateTournamentWicketCount();
    void updateTotalWicketCount();

    // ---- What the actors report (MatchEvents, in ingame_scoring.cpp).
    void overStarted(bool playerBatting) override;
    void runUpStarted() override;
    void ballBowled(bool noBall) override;
    void ballFaced() override;
    void ballFacedTakenBack() override;
    void extraCalled(RunKind kind) override;
    void runsScored(int runs, RunKind kind) override;
    void runCompleted(int runsThisBall, RunKind kind) override;
    void boundaryScored(int runs, int alreadyRun, RunKind kind) override;
    void ringRunsScored(int runs) override;
    void strikerOut() override;
    void wicketTaken(HowOut how) override;
    void strikerNotOut() override;
    void wicketSignalled() override;
    void scoreSignalled() override;
    void freeHitAwarded() override;
    void deliveryEnded(INGAME_STATES next) override;
    void outBatsmanGone() override;

    // ---- HUD and power-ups (ingame_hud.cpp).
    void DisplayHUD();
    void DisplayCoins();
    void resetPowerUps();
    void displayStorePowersBtn();
    void enableStorePower(STORE storeId);

    // ---- The delivery's guard (delivery_guard.cpp).
    // A delivery in flight that has made no progress for this long (game time) is dead.
    static constexpr float kStalledDeliverySeconds = 6.0f;
    // Every timer the actors started for the delivery just ended (the ball's, the
    // keeper's, the bowler's, the umpire's, the camera's, the overlay's) stops: none may
    // act in the next delivery. The pitch view calls it before anything else.
    void stopDeliveryTimers();
    // The score as the bowler sets off, so a dead ball can give back what it changed.
    void takeDeliverySnapshot();
    // Once a frame: while the ball is being bowled or is in play, whether anything has
    // moved on; after kStalledDeliverySeconds of nothing, the delivery is a dead ball.
    void watchDelivery();
    // Ends the delivery in flight as a dead ball: no run, no ball counted; the bowler
    // walks back and the next delivery starts as usual.
    void callDeadBall();
    int DeadBallCount = 0; // dead balls called in this match (the state log's "deadBalls")

    // ---- Engine callbacks.
    void awake() override;
    void start() override;
    // The time-scale watchdog's clock (real time: a frozen match has no game time).
    void update() override;
    void onDestroy() override;
    // Saving when the application quits (called by the game manager).
    void OnApplicationQuit();

    // The scene's game manager and settings store; the store is the engine's.
    GameManager* manager() const;
    engine::Prefs& prefs() const;
    // The store through its key catalogue, in the match's save slot.
    SettingsKeys settingsKeys() const;
    // The state and score for the state log: "ingame", "runs", "wickets", "overs"
    // ("3.4"), "target", and the batting side's scorecard: "battedRuns", "batsmenOut",
    // "extras".
    void publishState();

    // The camera director, the banner plate and the effects overlay read the match
    // through hooks (ingame_view_hooks.cpp), installed when the controller wakes and
    // removed when the match's last controller goes (the director's whenever one goes); a
    // scene that makes its overlays after the controller installs them again.
    void installViewHooks();
    void removeViewHooks(); // the plate's and the overlay's

  private:
    void bindHandler(INGAME_STATES state);
    void runEntryActions(INGAME_STATES state);
    void watchdog();
    void installCameraHooks();
    bool started_ = false;
    double nextWatchdog_ = 0.0; // real time of the watchdog's next look

    // What a dead ball gives back: the score and records as the bowler set off.
    struct DeliverySnapshot {
        bool taken = false;
        int CurrentMatchRuns = 0, TotalGameExtras = 0, MatchPartnerShip = 0;
        int Byes = 0, LegByes = 0;
        int NoOfBallsThrown = 0;
        bool isFreeHit = false, isResetFreeHitFlag = false;
        std::vector<BALL_TYPE> BallsTypeList;
        std::vector<int> WicketSequenceList, FourSequenceList, SixSequenceList, RunsSequenceList;
        Player_Details* striker = nullptr;
        Player_Details* runner = nullptr;
        Player_Details* bowler = nullptr;
        Player_Details strikerRecord, runnerRecord, bowlerRecord;
        bool isStrikeChanged = false;
    };
    DeliverySnapshot deliveryStart_;
    // The last look at the delivery: what the actors were doing and where, and the game
    // time anything last changed.
    struct DeliveryProgress {
        std::array<int, 8> states{};
        std::array<glm::vec3, 4> places{};
        double since = 0.0;
    };
    DeliveryProgress progress_;
    bool watching_ = false;
};
