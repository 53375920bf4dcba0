// The about screen: the version and the makers' property notice.
#include "framework/game_states.h"
#include "framework/gui.h"
#include "shell/game_manager.h"

namespace {

// One value fills all four channels, so this is opaque white, alpha included.
const glm::vec4 kWhite{1.0f};

constexpr const char* kPropertyNotice =
    "Boundary T20 and all of its assets are the property of Long Handle Games Studio. "
    "No part of this game may be copied, reproduced or distributed without our prior "
    "written permission.";

} // namespace

// Runs on every GUI pass while the state is up, drawing in painter's order, so the texts lie over
// the panel because they come after it.
void GameManager::AboutUs() {
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(85, 90, 760, 395, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    gui::Label(340, 120, 210, 40, "About Us", 30, kWhite, engine::TextAnchor::MiddleCenter);
    gui::DrawTexture(354, 150, 183, 7, IMAGE_TYPE::TOV_TEX_SETTINGS_TITLE_LINE);
    gui::Label(360, 180, 170, 35, "Version: 1.0.0", 20, kWhite, engine::TextAnchor::MiddleCenter);
    gui::Label(180, 230, 570, 190, kPropertyNotice, 22, kWhite, engine::TextAnchor::MiddleCenter);

    // The button stands first so that it is drawn and checked on every pass, whether or not the
    // back key is down.
    if (CommonBackButton() || gui::isBackKeyPressed) {
        GameStates::SetCurrent_State_TO(GameStates::previousState);
        gui::isBackKeyPressed = false;
    }
}
