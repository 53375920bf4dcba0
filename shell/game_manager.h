#pragma once
// The one long-lived object of the game: the game data, the player's choices and
// progress, and the handlers of almost every top-level screen. It lives on the
// "GameManager" object of the main-menu scene, which survives scene loads; the copy that
// every reload of "MainMenu" builds destroys itself when it wakes.
//
// The screens are member functions spread over several files by concern:
//   game_manager.cpp           wake, start, the state registry, time scale, slide
//   game_manager_menu.cpp      the main menu
//   game_manager_popups.cpp    the confirmation pop-ups and the small full-screen states
//   game_manager_scenes.cpp    scene loads, the return to the menu, app callbacks
//   game_manager_save.cpp      the slot's snapshot of a match in progress
//   game_manager_resume.cpp    the match left unfinished: offered back, restored, given up
//   game_manager_states.cpp    delayed switches and the in-match GUI pass
//   game_manager_timer.cpp     the daily-bonus timer's stored end
//   game_manager_select_team.cpp   match set-up (quick match and tournament)
//   game_manager_tournament*.cpp   the tournament: its rounds, table, screens, pop-ups
//   game_manager_player_select.cpp the in-match choice of openers, batsman and bowler
//   game_manager_settings.cpp, _help.cpp, _about.cpp, _pause.cpp   the settings, help,
//                              about and pause screens
#include "framework/game_state.h"
#include "framework/popup.h"
#include "framework/settings_keys.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/rect.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"
#include "shell/game_data.h"
#include "shell/game_data_startup.h"
#include "shell/tournament_table.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GUIManager;

namespace engine {
class GameObject;
class Prefs;
} // namespace engine

class GameManager : public engine::Component, public GameData, public GameManagerStartupFields {
  public:
    GameManager();
    ~GameManager() override;

    // ---- The surviving manager and the accessor every Part uses.
    static GameManager* current; // set when the first manager wakes
    static GameManager* SharedInstance();

    // ---- Lifecycle (engine callbacks).
    void awake() override;
    // The GUI dispatcher's and the click sound's ways into the game.
    static void installGuiHooks(GUIManager& dispatcher);
    void start() override;
    void update() override; // the slide
    void onDestroy() override;

    // ---- Lifecycle fields.
    engine::GameObject* myTransform = nullptr; // own object: the click sound's source
    engine::GuiStyle textStyle;                // fresh on wake: no background, no text
    float StartTime = 0.0f;                    // game time of start; a timer for some screens
    bool isLoading = false;                    // a scene load is running: the loading overlay
    bool showSplash = true;                    // cleared by the main menu
    glm::vec4 newGameFontColor{1.0f, 0.84f, 0.3f, 1.0f}; // gold main captions
    engine::GameObject* GroundObject = nullptr;          // the ground behind the main menu
    float TimeScale = 1.0f;                              // last game-time scale set
    bool stopAllCoroutine = false;                       // the routines were stopped
    float setX = -723.0f;                                // slide offset; -724 after every switch
    int moveOut = -1;                                    // -1 idle, 0 sliding out, 1 sliding in
    std::int64_t unbiasedTimerEndTimestamp = 0;          // daily-bonus timer end, Unix seconds
    int timerValue = 24 * 60 * 60;                       // daily-bonus timer length, seconds
    int tempIndex = 0;                                   // promotion picture, 0-2
    std::string promotionUrl = "https://example.invalid/boundary-t20";
    // The return-to-main-menu pop-up is standing a match still.
    bool matchHeldByPopup = false;

    // ---- Player choices and flags the screens share.
    bool store_popup_exit = false; // the exit pop-up is showing
    // The pop-up drawn in this GUI pass; the dispatcher clears it first and publishes it.
    POPUP popupShown = POPUP::NONE;
    bool isPlayingTournament = false;
    bool isFunMode = false;
    std::string DataPrefix = "Q"; // save slot: "Q" quick match, "T" tournament, "H" fun
    bool Tournament_PopUp_Flag = false;
    bool ispauseClicked = false;
    bool selectBatsman = true; // the batsman screens make their first choice
    bool selectBowler = true;  // the bowler screen makes its first choice

    // ---- The in-match selection screens (openers, incoming batsman, next bowler). The
    // striker's slot is BatsManIndex, the bowler's BowlerIndex (start-up fields).
    int RunnerIndex = 1;               // slot of the non-striker
    int BatsMan_Selected_plate_y = 0;  // y of the striker's marker
    int Runner_Selected_plate_y = 0;   // y of the non-striker's marker
    int Bowler_Selected_plate_y = 0;   // y of the bowler's marker
    std::vector<int> Player_Available; // scratch: slots of the candidates of a choice
    bool OverChange = false;           // the wicket fell on the last ball of an over
    int y = 147;                       // top of the lists
    int G = 0;                         // layout offset added to the "Not out" size
    int lastOverBowler = -1;           // bowled the over just finished; -1 a new innings
    void StartBatsmanSelectScreen();   // START_BATSMAN_SELECT_SCREEN
    void BatsmanSelectScreen();        // BATSMAN_SELECT_SCREEN
    void BowlerSelectScreen();         // BOWLER_SELECT_SCREEN

    // ---- Match set-up: the choices of the selection screen, kept between matches of a
    // run, and the two squads of the match it starts.
    int playerTeamIndex = 0;   // 0-7, never the opponent's
    int opponentTeamIndex = 1; // 0-7
    int GroundIndex = 0;       // 0-2, into GROUND
    int OverIndex = 0;         // 0-3, into overs / OversLimit
    int DifficultyIndex = 0;   // 0-2, into Difficulty
    int TempMode = 0;          // 0-2, into Mode: bat only, ball only, bat and ball
    // The tournament's next pairing and ground (the player's team is
    // TournamentplayerTeamIndex, a start-up field).
    int TournamentOppenentTeamIndex = 0; // 0-7
    int TourGroundIndex = 0;             // 0-2, into GROUND
    std::vector<Player_Details> PlayerTeam;
    std::vector<Player_Details> OpponentTeam;
    // Both sides afresh from playerTeamIndex and opponentTeamIndex. The actors of the
    // scene still loaded (the last match's, up to the next scene load) let go of the
    // records they point into first: the old lists go with the assignment.
    void setMatchTeams();

    // ---- The tournament (the player's team, round and wins are start-up fields).
    GroupTableGrid GroupTable{};     // the player's group: row = position in its list
    int playerTeamGroupIndex = 0;    // row of the player's team
    int opponentTeamGroupindex = 0;  // row of its next group opponent
    int otherGroupTeam_1 = 0;        // rows of the two teams that meet each other
    int otherGroupTeam_2 = 0;        //   while the player plays
    bool TournamentLoseFlag = false; // the not-qualified pop-up is showing
    // Set whenever an opponent is chosen.
    bool updatePlayerTournamentRoundIndex = false;
    // Stake choice, into bet_QuickMatch / bet_Tournament.
    int BetIndex = 0;
    // The last match's result, copied by the match when it ends.
    bool isPlayerTeamWin = false;
    bool isMatchDraw = false;
    // Where the result screen's next leads once a tournament match's result has gone into
    // the tournament: the standings, the next knock-out match, the main menu after the
    // final, or the not-qualified pop-up. None until a result is applied, and again once
    // next has taken it.
    enum class TournamentStep : std::uint8_t { None, Standings, KnockOut, Ended, NotQualified };
    TournamentStep tournamentStepDue = TournamentStep::None;
    int tournamentRoundPlayed = 0; // the round of the match the result screen shows

    // ---- The match in progress: what the match controller copies here so the result
    // screens and the lifetime counters can read it after the match scene has gone, and
    // the screens that show the score (game_manager_match_screens.cpp).
    bool IngameFlag = false;           // a saved match is being resumed
    bool isShow_Ipl_LiveScore = false; // the live-score plate; nothing draws it
    bool isPlayerBatting = false;
    bool isBattingOnly = false;
    bool isBowlingOnly = false;
    bool isBattingBowling = false;
    int CurrentMatchRuns = 0;
    int TargetRuns = 0;
    int WicketCount = 0;
    int CurrentCoinsEarned = 0;
    int StarCount = 0;                                       // a star for every 5000 lifetime runs
    std::vector<Player_Details> playerSortedBattingTeamList; // innings break, built once
    std::vector<Player_Details> playerSortedBowlingTeamList;
    std::vector<Player_Details> TempBattingTeam; // the scorecard's copies, squad order
    std::vector<Player_Details> TempBowlingTeam;
    bool battingScoreBoard = true; // the scorecard shows the batting card
    bool isWinSound = false;
    bool isLoseSound = false;
    int BatPowerMultiplier = 0; // 2, 4 or 8 from the best bat owned
    int BatNo = 0;
    void InningsEnd();   // INNINGS_END
    void GameDecision(); // GAME_DECISION
    void ScoreBoard();   // SCORE_BOARD
    // The match just decided, settled at once: the player's runs into Total_Runs, the
    // slot's "CoinsAdded", and a tournament match's progression. It goes to the disk in
    // the same flush as the decision, so a game lost on the result screen neither loses
    // the result nor counts it twice.
    void settleMatchResult();
    // The player's runs of the match into Total_Runs.
    void GetTotalRuns();
    // A saved match discarded or abandoned: its player's runs into Total_Runs.
    void GetTotal_Runs_InGame();
    // Adds the coins to "TotalCoinsEarned" and tells the match controller.
    void updateTotalcoinsEarned(int coins);
    // The slot's snapshot for a resume: coins, runs, indices, ground, both squads.
    void SaveInGameData();
    void SaveData();
    // Before a scene load: the level, the tournament table and the store reach the disk,
    // and the slot of the mode being left is marked and snapshotted for a resume.
    void OnApplicationKill();
    // ---- The match left unfinished (game_manager_resume.cpp).
    std::string lastPlayedString; // the mode word of the match offered back
    // The first main menu after start offers each slot's unfinished match in turn; true
    // when it switched to the prompt.
    bool offerSavedMatch();
    bool slotHoldsUnfinishedMatch(std::string_view slot) const;
    // The slot's score as saved: "45/2 IN 3.4 OVERS", or runs and balls in hit and score.
    std::string savedScore(std::string_view slot) const;
    void GameDataSave_Popup(); // GAMEDATASAVE_POPUP
    void GetData();            // restores the slot's snapshot and loads its match scene
    void ResetMatchData();     // the prompt's NO: the snapshot is given up
    void ResetNormalMatchPrefs();
    void resetnormalPrefs(std::string_view append);
    void LoadSelectedPlayMode();
    void ResetBets();
    // The idle slider values (-724, idle).
    void setSettingParameters();
    // BatPowerMultiplier and BatNo from Bat0-Bat2.
    void GetBatIcon();

    // ---- Settings, help and pause (cameraCount, isBackview, controlCount, soundCount and
    // commentraryCount come with the start-up fields).
    bool isButtonMode = false;   // tap controls
    bool isJoyStickMode = false; // joystick controls
    bool Help_batting_Tab = true;
    glm::vec2 scrollPosition_leaderboard{0.0f, 0.0f};

    // ---- Game time.
    // Sets the engine's time scale (and TimeScale) only while a match runs and is not in
    // its lofted-shot slow motion; otherwise nothing changes. 0 freezes a match.
    void setTimeScale(float Value);
    // The one place that says whether a match controller is live (a match scene runs).
    static bool matchControllerExists();

    // ---- Scenes and levels.
    void LoadLevel(const std::string& LevelName);
    void GoTOMainMenu();
    // Total_level from Total_Runs by bands; exact band edges keep the previous level.
    // Also stores the level under "Total_Level" for the main menu's "LEVEL n".
    void SetGameLevel();
    static int levelForRuns(int totalRuns, int previousLevel);

    // ---- Delayed switches.
    void setGameStateAfter(GAME_STATE state, float sec);
    engine::Routine StateDelay(GAME_STATE state, float sec);

    // ---- The state registry.
    void RegisterGameStates();

    // ---- Application callbacks.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    // ---- Screen handlers (one per top-level state).
    void MainMenu();
    void PopUp_Exit();
    void Warning_PopUp();
    void CommingSoon();
    void GameDownload_PopUp();
    void GameCenter();
    void MainGameLoad();
    void Loading();
    void SoundOnOff();
    void InGame();
    void None() {}
    // Drawn over the current screen by the dispatcher after a back press.
    void GoTO_Main_Menu_Popup();
    // Settings, help, about and the pause screens.
    void settings();
    void help();
    void AboutUs();
    void PauseMenu();
    void Pause_Main_Menu();
    // Match set-up: teams, ground, overs, difficulty, mode and controls, then the match.
    void SelectTeam();
    // The selection screen's team arrows: the team before / after `index` that is not
    // `other`, wrapping around the eight teams.
    static int PreviousTeamIndex(int index, int other);
    static int NextTeamIndex(int index, int other);

    // ---- The tournament.
    void SelectTeamTour();        // SELECT_TEAM_TOUR: choose the team
    void GroupsPointTable();      // GROUP_POINTS_TABLE: the group's standings
    void Tournament_PopUp();      // over the standings: carry on with the same team?
    void Tournament_Lose_PopUp(); // drawn by the result screen: not qualified
    // The next match's opponent, ground and table rows from the stored round.
    void setTournamentParameters();
    int GetTournamentOpponentTeam(const std::string& Player);
    // The player's group match (isPlayerTeamWin / isMatchDraw) and the simulated match of
    // the group's other two teams go into the table, which is then stored.
    void setGroupTablePoints();
    void updateTournamentWinCount();
    void updateTournamentRoundIndex();
    void setJumpToSemiFinal_From_Menu();
    void setJumpToSemiFinal_from_MatchEnd();
    void resetTournament();
    void saveGroupTable();
    void getGroupTableData();
    void ResetGroupsPointTable();
    // A tournament match's result into the tournament, when it is decided: the win
    // count, the table and the round, or the reset of a tournament that is over; sets
    // tournamentStepDue.
    void TournamentMatchResult();
    // What next does on the result screen after a tournament match: the table, the next
    // round or the end of the tournament (TournamentLoseFlag when not qualified). A
    // result not applied yet is applied first.
    void TournamentMatchEnd();
    // The semi-final jump power-up, bought in the store.
    bool isJumpToSemiFinalUnlocked();
    void lockJumpToSemiFinal();

    // ---- Shared pieces of the pop-ups and menus.
    // The common button RZ_BTN_COMMON_BUTTON_NORMAL / _ACTIVE at `button` with a black,
    // centred caption of `fontSize` drawn over it at `caption`. True when it fires.
    bool CommonButton(const engine::Rect& button, const engine::Rect& caption,
                      std::string_view text, int fontSize = 30);
    // The YES and NO buttons of the confirmation pop-ups at their usual places.
    bool YesButton();
    bool NoButton();
    // The back control of the full-screen states: an invisible text button at
    // (0, 572, 100, 65) or TOV_BTN_COMMON_BACK_NORMAL / _ACTIVE at (14, 591, 48, 39).
    bool CommonBackButton();
    // An invisible hot area: a text button with no caption in textStyle.
    bool InvisibleButton(float x, float y, float w, float h);
    bool InvisibleButton(const engine::Rect& r) {
        return InvisibleButton(r.x, r.y, r.width, r.height);
    }

    // The manager's settings store (the engine's), and the same through its key
    // catalogue in the current save slot.
    engine::Prefs& prefs() const;
    SettingsKeys settingsKeys() const;

  private:
    // The tournament button: a new tournament, or the one under way.
    void openTournament();
    // The tournament's next match handed to the set-up screen: the slot plays bat and
    // ball, and the pairing and both squads come from the tournament.
    void prepareTournamentMatch();
    // The selection screen's next: the hand-over to the match, then the match scene.
    void startSelectedMatch();
    // The menu music on the main camera, looped; silent while sound is off.
    void playMenuMusic();
    // The dispatcher's switch hook: the idle slider values, and the in-match selection
    // screens once a match controller exists.
    static void beforeStateSwitch(GAME_STATE state);
    // The ground object if it is still alive in the world, else none.
    engine::GameObject* liveGroundObject();
    void storeTimer();
    void loadTimer();
    std::int64_t now() const;
    bool isSurvivor_ = false;            // this manager is `current`
    std::size_t resumeSlotsChecked_ = 0; // slots the first main menu has looked at
};
