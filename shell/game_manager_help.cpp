// The help screen: a batting page and a bowling page behind two tabs.
#include "framework/game_states.h"
#include "framework/gui.h"
#include "shell/game_manager.h"

namespace {

const glm::vec4 kWhite{1.0f};
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

constexpr engine::Rect kFirstTab{100, 160, 200, 55};
constexpr engine::Rect kSecondTab{314, 160, 200, 55};

} // namespace

void GameManager::help() {
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(90, 72, 760, 70, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    gui::Label(390, 85, 160, 40, "Help", 30, kWhite, engine::TextAnchor::MiddleCenter);
    gui::DrawTexture(380, 122, 183, 7, IMAGE_TYPE::TOV_TEX_SETTINGS_TITLE_LINE);

    // The page's own tab shows the pressed face; the other tab is the way across.
    if (Help_batting_Tab) {
        gui::DrawTexture(90, 142, 760, 420, IMAGE_TYPE::RZ_TEX_HELP_BATTING_DETAILS);
        gui::DrawTexture(kFirstTab, IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_ACTIVE);
        gui::DrawTexture(kSecondTab, IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_NORMAL);
        if (InvisibleButton(kSecondTab.x, kSecondTab.y, kSecondTab.width, kSecondTab.height))
            Help_batting_Tab = false;
    } else {
        gui::DrawTexture(90, 142, 760, 420, IMAGE_TYPE::RZ_TEX_HELP_BOWLING_DETAILS);
        gui::DrawTexture(kFirstTab, IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_NORMAL);
        gui::DrawTexture(kSecondTab, IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_ACTIVE);
        if (InvisibleButton(kFirstTab.x, kFirstTab.y, kFirstTab.width, kFirstTab.height))
            Help_batting_Tab = true;
    }
    // Each caption is centred on its tab; the boxes are as wide as the tabs so the label
    // font never has to break the word.
    gui::Label(102.5f, 170, 200, 35, "BATTING", 30, kBlack, engine::TextAnchor::MiddleCenter);
    gui::Label(312.5f, 170, 200, 35, "BOWLING", 30, kBlack, engine::TextAnchor::MiddleCenter);

    if (CommonBackButton() || gui::isBackKeyPressed) {
        GameStates::SetCurrent_State_TO(GameStates::previousState);
        gui::isBackKeyPressed = false;
    }
}
