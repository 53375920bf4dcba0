// Match set-up: the selection screen before every match. In a quick match the player
// picks both teams, the ground, the overs, the difficulty, the play mode and the
// controls; in a tournament the fixture fixes the teams and the ground, the overs and
// difficulty are chosen in the first round only and hold for the whole tournament.
// Next hands the choices to the match through the manager's fields and the store.
#include "batting/batsman_script.h"
#include "bowling/bowler_script.h"
#include "framework/control_rects.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <string>

namespace {

const glm::vec4 kWhite{1.0f};
constexpr int kValueSize = 20;
constexpr int kCaptionSize = 25;
constexpr int kLastTeam = kTeamCount - 1;
constexpr int kOverChoices = 4; // the selector offers the first four entries of `overs`
constexpr int kModeCount = 3;
constexpr int kDifficultyCount = 3;
constexpr int kTapControl = 1;
constexpr int kJoystickControl = 2;
constexpr int kControlSchemes = 3; // swipe, tap, joystick
constexpr const char* kMatchScene = "InGame";

// Mode choices, as TempMode holds them.
constexpr int kBatOnly = 0;
constexpr int kBallOnly = 1;

// An arrow steps through `count` choices and wraps at both ends.
int wrapped(int index, int count) {
    return ((index % count) + count) % count;
}

// An arrow with a touch area larger than its picture, as a fingertip needs.
bool arrow(GameManager& manager, float x, float y, bool left) {
    const bool area = manager.InvisibleButton(controls::arrowArea(x, y));
    const bool face =
        left ? gui::Button(x, y, 20, 26, IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_LEFT_NORMAL,
                           IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_LEFT_ACTIVE, false, nullptr, "")
             : gui::Button(x, y, 20, 26, IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_RIGHT_NORMAL,
                           IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_RIGHT_ACTIVE, false, nullptr, "");
    return area || face;
}

// A pair of arrows around a value: the step they ask for (-1, 0 or +1).
int arrowStep(GameManager& manager, const controls::ArrowPair& arrows) {
    int step = 0;
    if (arrow(manager, arrows.leftX, arrows.y, true)) step -= 1;
    if (arrow(manager, arrows.rightX, arrows.y, false)) step += 1;
    return step;
}

void valueLabel(float x, float y, float w, float h, const std::string& text) {
    gui::Label(x, y, w, h, text, kValueSize, kWhite, engine::TextAnchor::MiddleCenter);
}

IMAGE_TYPE flagOf(int teamIndex) {
    return imageTypeAfter(IMAGE_TYPE::RZ_FLAGS_CHENNAI, std::clamp(teamIndex, 0, kLastTeam));
}

IMAGE_TYPE groundPictureOf(int groundIndex) {
    return imageTypeAfter(IMAGE_TYPE::TOV_TEX_GROUND_1,
                          std::clamp(groundIndex, 0, kGroundCount - 1));
}

} // namespace

int GameManager::PreviousTeamIndex(int index, int other) {
    int previous = index - 1;
    if (previous == other) previous = index - 2;
    if (previous < 0) {
        previous = kLastTeam;
        while (previous == other)
            --previous;
    }
    return previous;
}

int GameManager::NextTeamIndex(int index, int other) {
    int next = index + 1;
    if (next == other) next = index + 2;
    if (next > kLastTeam) {
        next = 0;
        while (next == other)
            ++next;
    }
    return next;
}

void GameManager::SelectTeam() {
    const bool tournament = isPlayingTournament;
    // The tournament's overs and difficulty are chosen before its first match only.
    const bool firstTournamentRound = playerTournamentRoundIndex == 0;
    const glm::vec4 captionColor = newGameFontColor;

    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    // Centred on the screen; every box and arrow sits inside its frame.
    gui::DrawTexture(24, 36, 912, 540, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    gui::Label(315, 62, 330, 40, "SELECTION SCREEN", 30, captionColor,
               engine::TextAnchor::MiddleCenter);
    // A tournament's match says which one it is.
    if (tournament)
        gui::Label(315, 104, 330, 34, tournament::roundName(playerTournamentRoundIndex), 24, kWhite,
                   engine::TextAnchor::MiddleCenter);

    // The two teams.
    const int shownPlayer = tournament ? TournamentplayerTeamIndex : playerTeamIndex;
    const int shownOpponent = tournament ? TournamentOppenentTeamIndex : opponentTeamIndex;
    valueLabel(52, 162, 205, 76, TempTeamName[std::clamp(shownPlayer, 0, kLastTeam)]);
    gui::DrawTexture(82, 236, 145, 78, flagOf(shownPlayer));
    if (!tournament) {
        const int step = arrowStep(*this, controls::kSetUpPlayerTeam);
        if (step < 0) playerTeamIndex = PreviousTeamIndex(playerTeamIndex, opponentTeamIndex);
        if (step > 0) playerTeamIndex = NextTeamIndex(playerTeamIndex, opponentTeamIndex);
    }
    gui::Label(427, 215, 65, 55, "Vs", 40, captionColor, engine::TextAnchor::MiddleCenter);
    valueLabel(658, 163, 205, 76, TempTeamName[std::clamp(shownOpponent, 0, kLastTeam)]);
    gui::DrawTexture(688, 235, 145, 78, flagOf(shownOpponent));
    if (!tournament) {
        const int step = arrowStep(*this, controls::kSetUpOpponentTeam);
        if (step < 0) opponentTeamIndex = PreviousTeamIndex(opponentTeamIndex, playerTeamIndex);
        if (step > 0) opponentTeamIndex = NextTeamIndex(opponentTeamIndex, playerTeamIndex);
    }

    // The ground.
    const int shownGround =
        std::clamp(tournament ? TourGroundIndex : GroundIndex, 0, kGroundCount - 1);
    valueLabel(70, 440, 236, 53, TempGroundName[shownGround]);
    gui::DrawTexture(70, 345, 236, 86, groundPictureOf(shownGround));
    if (!tournament)
        GroundIndex = wrapped(GroundIndex + arrowStep(*this, controls::kSetUpGround), kGroundCount);

    // Overs and difficulty.
    const bool matchLengthOpen = !tournament || firstTournamentRound;
    gui::Label(392, 339, 195, 53, "OVERS", kCaptionSize, captionColor,
               engine::TextAnchor::MiddleCenter);
    gui::DrawTexture(418, 388, 150, 45, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    valueLabel(393, 384, 195, 53, std::to_string(overs[wrapped(OverIndex, kOverChoices)]));
    if (matchLengthOpen)
        OverIndex = wrapped(OverIndex + arrowStep(*this, controls::kSetUpOvers), kOverChoices);

    gui::Label(658, 339, 195, 53, "DIFFICULTY", kCaptionSize, captionColor,
               engine::TextAnchor::MiddleCenter);
    gui::DrawTexture(680, 388, 156, 45, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    valueLabel(660, 384, 195, 53, Difficulty[wrapped(DifficultyIndex, kDifficultyCount)]);
    if (matchLengthOpen)
        DifficultyIndex = wrapped(DifficultyIndex + arrowStep(*this, controls::kSetUpDifficulty),
                                  kDifficultyCount);

    // Play mode: a tournament match is always bat and ball.
    if (!tournament) {
        gui::Label(392, 437, 195, 53, "MODE", kCaptionSize, captionColor,
                   engine::TextAnchor::MiddleCenter);
        gui::DrawTexture(418, 486, 150, 45, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
        valueLabel(393, 482, 195, 53, Mode[wrapped(TempMode, kModeCount)]);
        TempMode = wrapped(TempMode + arrowStep(*this, controls::kSetUpMode), kModeCount);
    }

    // Controls: the arrows go round swipe, tap and the joystick, the same three the
    // settings offer, so a joystick chosen there is never lost to a stray press here.
    gui::Label(658, 437, 195, 53, "CONTROL", kCaptionSize, captionColor,
               engine::TextAnchor::MiddleCenter);
    gui::DrawTexture(660, 486, 196, 45, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    const int control = std::clamp(controlCount, 0, kControlSchemes - 1);
    valueLabel(660, 482, 195, 53,
               control == kJoystickControl ? std::string("Joystick Control") : Control[control]);
    controlCount = wrapped(control + arrowStep(*this, controls::kSetUpControl), kControlSchemes);

    engine::StateLog& log = engine().stateLog;
    log.publish("playerTeamIndex", shownPlayer);
    log.publish("opponentTeamIndex", shownOpponent);
    log.publish("GroundIndex", shownGround);
    log.publish("OverIndex", OverIndex);
    log.publish("DifficultyIndex", DifficultyIndex);
    log.publish("TempMode", TempMode);
    log.publish("controlCount", controlCount);

    // The device back key is left to the dispatcher, which asks whether to return to
    // the main menu.
    if (CommonBackButton()) {
        GameStates::SetCurrent_State_TO(tournament ? GAME_STATE::WARN_POP_UP
                                                   : GameStates::previousState);
        return;
    }

    const bool hotArea = InvisibleButton(controls::kNextArea);
    const bool face = gui::Button(905, 591, 48, 39, IMAGE_TYPE::TOV_BTN_COMMON_NEXT_NORMAL,
                                  IMAGE_TYPE::TOV_BTN_COMMON_NEXT_ACTIVE, false, nullptr, "");
    if (hotArea || face) startSelectedMatch();
}

void GameManager::setMatchTeams() {
    // Both batsman rigs (the one not shown still holds the pair it last had) and the
    // bowler: a record they keep would be read by the HUD and the banners until the
    // next scene has loaded, after the list it lived in is gone.
    for (BatsmanScript* batsman : world().findObjectsOfType<BatsmanScript>(true)) {
        batsman->BatsmanObject = nullptr;
        batsman->RunnerObject = nullptr;
    }
    for (BowlerScript* bowler : world().findObjectsOfType<BowlerScript>(true))
        bowler->BowlerObject = nullptr;
    PlayerTeam = GetTeamInfo(playerTeamIndex);
    OpponentTeam = GetTeamInfo(opponentTeamIndex);
}

void GameManager::startSelectedMatch() {
    // Without the match scene there is nothing to start: the screen stays as it is and
    // nothing is handed over.
    if (!world().hasScene(kMatchScene)) {
        engine::log::warn("no \"", kMatchScene,
                          "\" scene to load; staying on the selection screen");
        return;
    }
    // A match set up here is a new one, even after a resumed match was played this run.
    IngameFlag = false;
    SettingsKeys store = settingsKeys();
    if (isPlayingTournament) {
        store.setInt("isBattingOnly", 0);
        store.setInt("isBowlingOnly", 0);
        store.setInt("isBattingBowling", 1);
        playerTeamIndex = TournamentplayerTeamIndex;
        opponentTeamIndex = TournamentOppenentTeamIndex;
        setMatchTeams();
        Tournament_PopUp_Flag = true;
        setTournamentParameters();
    } else {
        store.setInt("playerTeamIndex", playerTeamIndex);
        store.setInt("opponentTeamIndex", opponentTeamIndex);
        setMatchTeams();
        store.setInt("GroundIndex", GroundIndex);
    }

    const int overChoice = wrapped(OverIndex, kOverChoices);
    store.setInt("TotalOversToPlay", overs[overChoice]);
    OverLimit = OversLimit[overChoice];
    store.setInt("DifficultyIndex", DifficultyIndex);

    if (!isPlayingTournament) {
        const int mode = wrapped(TempMode, kModeCount);
        store.setInt("isBattingOnly", mode == kBatOnly ? 1 : 0);
        store.setInt("isBowlingOnly", mode == kBallOnly ? 1 : 0);
        store.setInt("isBattingBowling", mode == kBatOnly || mode == kBallOnly ? 0 : 1);
        // With bat and ball the toss decides who bats.
        if (mode == kBatOnly) store.setInt("isPlayerBatting", 1);
        if (mode == kBallOnly) store.setInt("isPlayerBatting", 0);
    }

    // The batting controls read the mode flags, so the scheme the screen showed is the
    // one the match plays (the settings screen sets the same flags when it closes).
    isButtonMode = controlCount == kTapControl;
    isJoyStickMode = controlCount == kJoystickControl;

    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    LoadLevel(kMatchScene);
}
