// The main menu: the player's runs and level, the title, quick match, tournament, help,
// settings, about and exit.
#include "framework/control_rects.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "presentation/my_sound.h"
#include "shell/game_manager.h"

#include <string>

namespace {

// Draws the main menu and answers its taps in the same pass: MainMenu prepares the scene, music
// and flags, then paints the pictures and tests each button as it draws it. A tap leads to another
// screen through GameStates. Quick match and tournament first set isPlayingTournament and
// DataPrefix, which must change together because they mark the kind of match being entered.
constexpr int kCaptionSize = 30;

// Image buttons on the main menu answer the engine's click only (no extra tap test).
bool menuButton(float x, float y, float w, float h, IMAGE_TYPE normal, IMAGE_TYPE active) {
    return gui::Button(x, y, w, h, normal, active, false, nullptr, "");
}
bool menuButton(const engine::Rect& r, IMAGE_TYPE normal, IMAGE_TYPE active) {
    return menuButton(r.x, r.y, r.width, r.height, normal, active);
}

} // namespace

void GameManager::playMenuMusic() {
    // Already looping: the request leaves it running. Silent while sound is off.
    if (engine::GameObject* camera = world().find("Main Camera"))
        MySound::playSound(SOUND_CLIP::MAIN_MENU, camera, true);
}

void GameManager::MainMenu() {
    showSplash = false;
    // When this returns true the pass ends here, so no menu button is drawn or tested and the menu
    // music is not requested.
    if (offerSavedMatch()) return;
    SetGameLevel();
    // The scene is searched only when no live ground is held; if the search finds nothing,
    // GroundObject keeps its old value.
    if (!liveGroundObject()) {
        if (engine::GameObject* ground = world().find("BRIT OVAL")) {
            GroundObject = ground;
            ground->setActive(true);
        }
    }
    playMenuMusic();
    isLoading = false;

    const glm::vec4 captionColor = newGameFontColor;
    // The full-screen background has to come first, since later draws lie over it.
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(585, 5, 52, 52, IMAGE_TYPE::RZ_TEX_MM_PLAYERRUNS);
    gui::Label(660, 12, 200, 50, std::to_string(settingsKeys().getInt("Total_Runs")), kCaptionSize,
               captionColor, engine::TextAnchor::MiddleLeft);
    gui::Label(770, 12, 200, 50, "LEVEL " + std::to_string(settingsKeys().getInt("Total_Level")),
               kCaptionSize, captionColor, engine::TextAnchor::MiddleLeft);
    gui::DrawTexture(588, 58, 495, 3, IMAGE_TYPE::RZ_TEX_MM_THINLINE_NORMAL);
    gui::DrawTexture(10, 255, 543, 253, IMAGE_TYPE::RZ_TEX_GAMENAME);

    if (menuButton(controls::kMenuQuickMatch, IMAGE_TYPE::RZ_BTN_MM_QUICKMATCH_NORMAL,
                   IMAGE_TYPE::RZ_BTN_MM_QUICKMATCH_ACTIVE)) {
        // Clears what an earlier tournament may have left; Pause_Main_Menu reads this flag to
        // choose its warning and what it stores.
        isPlayingTournament = false;
        DataPrefix = "Q";
        GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
    }
    if (menuButton(controls::kMenuTournament, IMAGE_TYPE::RZ_BTN_MM_TOURNAMENT_NORMAL,
                   IMAGE_TYPE::RZ_BTN_MM_TOURNAMENT_ACTIVE))
        openTournament();

    gui::DrawTexture(0, 555, 224, 3, IMAGE_TYPE::RZ_TEX_MM_THINLINE_NORMAL);
    // The three left buttons are 62 wide and start 70 apart (10 to 72, 80 to 142, 150 to 212), so
    // no tap hits two.
    if (menuButton(10, 570, 62, 62, IMAGE_TYPE::RZ_BTN_MM_HELP_NORMAL,
                   IMAGE_TYPE::RZ_BTN_MM_HELP_ACTIVE)) {
        GameStates::SetCurrent_State_TO(GAME_STATE::HELP);
        Help_batting_Tab = true;
    }
    if (menuButton(80, 570, 62, 62, IMAGE_TYPE::RZ_BTN_MM_SETTING_NORMAL,
                   IMAGE_TYPE::RZ_BTN_MM_SETTING_ACTIVE))
        GameStates::SetCurrent_State_TO(GAME_STATE::SETTINGS);
    if (menuButton(150, 570, 62, 62, IMAGE_TYPE::RZ_BTN_MM_INFO_NORMAL,
                   IMAGE_TYPE::RZ_BTN_MM_INFO_ACTIVE))
        GameStates::SetCurrent_State_TO(GAME_STATE::ABOUT_US);
    if (menuButton(870, 570, 62, 62, IMAGE_TYPE::RZ_BTN_MM_GAMEEXIT_NORMAL,
                   IMAGE_TYPE::RZ_BTN_MM_GAMEEXIT_ACTIVE))
        GameStates::SetCurrent_State_TO(GAME_STATE::RZ_GAME_EXIT);
}

void GameManager::openTournament() {
    isPlayingTournament = true;
    DataPrefix = "T";
    // Pause_Main_Menu sets this key to 1 when a tournament match is abandoned, which brings the
    // player back through this branch.
    if (settingsKeys().getInt("ShowTournamentTeamSelectScreen") != 0) {
        // A tournament is under way: its round comes back from the store.
        if (isJumpToSemiFinalUnlocked()) setJumpToSemiFinal_From_Menu();
        // Must run before playerTournamentRoundIndex is read below: round 3 still opens the points
        // table, round 4 goes to team selection.
        setTournamentParameters();
        Tournament_PopUp_Flag = true;
        GameStates::SetCurrent_State_TO(playerTournamentRoundIndex > 3
                                            ? GAME_STATE::SELECT_TEAM
                                            : GAME_STATE::GROUP_POINTS_TABLE);
    } else {
        // Drops a true left by an earlier visit to a running tournament.
        Tournament_PopUp_Flag = false;
        GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
    }
}
