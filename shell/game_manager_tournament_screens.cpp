// The tournament's screens: the team choice, the group standings with the carry-on
// question over them, and the not-qualified pop-up the result screen shows.
#include "framework/control_rects.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "platform/app/engine.h"
#include "platform/scene/world.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <string>

namespace {

// Each method here paints its screen, tests its buttons and acts on a tap, all within one call, so
// it has to be called again for as long as its screen is up. What lasts between calls sits in
// GameManager's fields, the preferences and GameStates. The team choice leads to the standings, or
// straight to SELECT_TEAM when the semi-final jump is unlocked, and the standings prepare the next
// match. Tournament_PopUp_Flag decides whether the carry-on question may appear over the
// standings, and either answer lowers it.
const glm::vec4 kWhite{1.0f};

// The standings' rows start from the scorecard's row base.
constexpr float kRowBase = 147.0f;
constexpr float kRowPitch = 45.0f;

// Steps past either end of the team list come round to the other. C++ keeps the sign of the
// dividend in a remainder, so the count is added and the modulo taken again: -1 becomes (-1 + 8) %
// 8 = 7, and 8 becomes 0.
int wrapTeam(int index) {
    return (index % kTeamCount + kTeamCount) % kTeamCount;
}

// The back and next controls of the match screens: an invisible hot area and a small
// image button each. With `imageEnabled` false (a scene is loading) only the hot area
// answers.
bool backControl(GameManager& manager, bool imageEnabled = true) {
    const bool hotArea = manager.InvisibleButton(controls::kBackArea);
    const bool face = gui::Button(14, 591, 48, 39, IMAGE_TYPE::TOV_BTN_COMMON_BACK_NORMAL,
                                  IMAGE_TYPE::TOV_BTN_COMMON_BACK_ACTIVE, false, nullptr, "");
    return hotArea || (face && imageEnabled);
}

bool nextControl(GameManager& manager, bool imageEnabled = true) {
    const bool hotArea = manager.InvisibleButton(controls::kNextArea);
    const bool face = gui::Button(905, 591, 48, 39, IMAGE_TYPE::TOV_BTN_COMMON_NEXT_NORMAL,
                                  IMAGE_TYPE::TOV_BTN_COMMON_NEXT_ACTIVE, false, nullptr, "");
    return hotArea || (face && imageEnabled);
}

} // namespace

void GameManager::SelectTeamTour() {
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    // Centred on the screen, the title in capitals like the other screens' titles.
    gui::DrawTexture(130, 135, 700, 275, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    gui::Label(300, 160, 360, 40, "SELECT YOUR TEAM", 24, newGameFontColor,
               engine::TextAnchor::MiddleCenter);
    const int team = std::clamp(TournamentplayerTeamIndex, 0, kTeamCount - 1);
    gui::DrawTexture(410, 230, 145, 78, imageTypeAfter(IMAGE_TYPE::RZ_FLAGS_CHENNAI, team));
    gui::Label(338, 316, 284, 64, TempFullTeamName[team], 28, kWhite,
               engine::TextAnchor::MiddleCenter);
    if (gui::Button(296, 250, 32, 40, IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_LEFT_NORMAL,
                    IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_LEFT_ACTIVE, false, nullptr, ""))
        TournamentplayerTeamIndex = wrapTeam(team - 1);
    if (gui::Button(632, 250, 32, 40, IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_RIGHT_NORMAL,
                    IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_RIGHT_ACTIVE, false, nullptr, ""))
        TournamentplayerTeamIndex = wrapTeam(team + 1);

    if (CommonBackButton()) {
        GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
        return;
    }
    if (!nextControl(*this)) return;
    resetTournament();
    isPlayingTournament = true;
    GAME_STATE target = GAME_STATE::GROUP_POINTS_TABLE;
    if (isJumpToSemiFinalUnlocked()) {
        setJumpToSemiFinal_From_Menu();
        target = GAME_STATE::SELECT_TEAM;
    }
    setTournamentParameters();
    GameStates::SetCurrent_State_TO(target);
}

void GameManager::GroupsPointTable() {
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    // Centred on the screen, with room inside the frame for the last row and the last
    // column.
    gui::DrawTexture(60, 150, 840, 350, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    gui::Label(80, 180, 800, 34,
               std::string("TOURNAMENT STANDINGS  ") + (isPlayerInGroupA ? "GROUP A" : "GROUP B"),
               26, newGameFontColor, engine::TextAnchor::MiddleCenter);

    gui::Label(110, 254, 256, 25, "TEAM NAME", 18, kWhite, engine::TextAnchor::MiddleLeft);
    static constexpr const char* kHeaders[] = {"WIN", "LOSE", "TIE", "POINTS"};

    static constexpr GROUP_TABLE kColumns[] = {GROUP_TABLE::WIN, GROUP_TABLE::LOST,
                                               GROUP_TABLE::TIED, GROUP_TABLE::POINTS};
    // Each column's header and values share its centre.
    static constexpr float kColumnX[] = {470, 594, 718, 822};
    for (int c = 0; c < 4; ++c)
        gui::Label(kColumnX[c] - 60, 254, 120, 25, kHeaders[c], 18, kWhite,
                   engine::TextAnchor::MiddleCenter);
    const auto& group = tournament::groupOf(*this, isPlayerInGroupA);
    const auto rows = tournament::standingsRows(playerTeamGroupIndex);
    std::string shown; // the rows as the flow tests read them: "TEAM W L T P, ..."
    for (int i = 0; i < kGroupSize; ++i) {
        const float y = kRowBase + kRowPitch * static_cast<float>(i) - 180.0f;
        const int row = rows[i];
        gui::DrawTexture(90, y + 320, 780, 3, IMAGE_TYPE::TOV_TEX_SCOREBOARD_HORIZONTAL_LINE);
        gui::Label(110, y + 331, 256, 25, group[row], 18, kWhite, engine::TextAnchor::MiddleLeft);
        shown += (i == 0 ? "" : ", ") + group[row];
        for (int c = 0; c < 4; ++c) {
            const std::string value =
                std::to_string(tournament::cell(GroupTable, row, kColumns[c]));
            gui::Label(kColumnX[c] - 60, y + 331, 120, 25, value, 18, kWhite,
                       engine::TextAnchor::MiddleCenter);
            shown += " " + value;
        }
    }
    engine().stateLog.publish("standings", shown);

    // A tournament resumed from the main menu asks first whether to carry on with it; the
    // table's controls wait for the answer.
    if (Tournament_PopUp_Flag && GameStates::previousState == GAME_STATE::MAIN_MENU) {
        Tournament_PopUp();
        return;
    }
    // Back exists in the first round only: later the player is committed to the team.
    if (playerTournamentRoundIndex == static_cast<int>(TOURNAMENT::KNOCK_OUT_ROUND1) &&
        backControl(*this, !isLoading)) {
        BetIndex = 0;
        isPlayingTournament = false;
        settingsKeys().setInt("TournamentSelected", 0);
        if (settingsKeys().getInt("ShowTournamentTeamSelectScreen") != 0) {
            GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
            world().loadScene("MainMenu");
        } else {
            GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
        }
        return;
    }
    if (nextControl(*this, !isLoading)) {
        isPlayingTournament = true;
        prepareTournamentMatch();
        setTournamentParameters();
        Tournament_PopUp_Flag = true;
        GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
    }
}

void GameManager::Tournament_PopUp() {
    popupShown = POPUP::TOURNAMENT_POPUP;
    // The question hides the table: the backdrop first, then a centred panel.
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(115, 154, 730, 332, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    gui::Label(165, 200, 630, 150, "Do you want to continue with the same team?", 34, kWhite,
               engine::TextAnchor::MiddleCenter);
    if (YesButton()) {
        settingsKeys().setInt("ShowTournamentTeamSelectScreen", 1);
        Tournament_PopUp_Flag = false;
        prepareTournamentMatch();
        setTournamentParameters();
        GameStates::SetCurrent_State_TO(playerTournamentRoundIndex >
                                                static_cast<int>(TOURNAMENT::KNOCK_OUT_ROUND3)
                                            ? GAME_STATE::SELECT_TEAM
                                            : GAME_STATE::GROUP_POINTS_TABLE);
        return;
    }
    if (NoButton()) {
        settingsKeys().setInt("ShowTournamentTeamSelectScreen", 0);
        Tournament_PopUp_Flag = false;
        GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
    }
}

void GameManager::Tournament_Lose_PopUp() {
    popupShown = POPUP::TOURNAMENT_LOSE_POPUP;
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    // Centred on the screen, the OK under the message.
    gui::DrawTexture(134, 175, 692, 350, IMAGE_TYPE::TOV_TEX_SETTINGS_BG);
    gui::Label(200, 220, 560, 100, "You have not qualified for the next round.", 26, kWhite,
               engine::TextAnchor::MiddleCenter);
    const engine::Rect okButton = controls::kTournamentLoseOk;
    const bool ok =
        gui::Button(okButton, IMAGE_TYPE::TOV_TEX_SELECTION_SCREEN_CAMERA_NOTSELECTED,
                    IMAGE_TYPE::TOV_TEX_SELECTION_SCREEN_CAMERA_SELECTED, false, nullptr, "");
    gui::Label(okButton.x, okButton.y, okButton.width, okButton.height - 6, "OK", 26, kWhite,
               engine::TextAnchor::MiddleCenter);
    if (!ok) return;
    TournamentLoseFlag = false;
    resetTournament();
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    world().loadScene("MainMenu");
}
