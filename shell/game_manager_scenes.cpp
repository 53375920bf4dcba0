// Scene loads, the return to the main menu, the player's level and the application's
// pause and quit.
#include "framework/game_states.h"
#include "framework/gui.h"
#include "match/ingame_controller.h"
#include "platform/app/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "presentation/my_sound.h"
#include "shell/game_manager.h"

#include <array>
#include <utility>

namespace {

// Run totals by level: a total strictly inside (lower, upper) gives the level. A total
// on a band edge matches no band and keeps the level the player had.
constexpr std::array<std::pair<int, int>, 13> kLevelBands{{{100, 200},
                                                           {200, 300},
                                                           {300, 400},
                                                           {400, 500},
                                                           {500, 700},
                                                           {700, 900},
                                                           {900, 1100},
                                                           {1100, 1300},
                                                           {1300, 1500},
                                                           {1500, 1800},
                                                           {1800, 2100},
                                                           {2100, 2400},
                                                           {2400, 2700}}};
constexpr int kFirstBandLevel = 2;
constexpr int kTopLevel = 15;
constexpr int kTopLevelAbove = 2700;
constexpr int kFirstLevelBelow = 100;

} // namespace

int GameManager::levelForRuns(int totalRuns, int previousLevel) {
    if (totalRuns < kFirstLevelBelow) return 1;
    if (totalRuns > kTopLevelAbove) return kTopLevel;
    for (std::size_t i = 0; i < kLevelBands.size(); ++i)
        if (totalRuns > kLevelBands[i].first && totalRuns < kLevelBands[i].second)
            return kFirstBandLevel + static_cast<int>(i);
    return previousLevel;
}

void GameManager::SetGameLevel() {
    Total_level = levelForRuns(Total_Runs, Total_level);
    // The main menu shows the stored "Total_Level", so the computed level is stored there.
    if (settingsKeys().getInt("Total_Level") != Total_level)
        settingsKeys().setInt("Total_Level", Total_level);
}

void GameManager::LoadLevel(const std::string& LevelName) {
    if (engine::GameObject* camera = world().find("Main Camera"))
        MySound::StopSound(SOUND_CLIP::MAIN_MENU, camera);
    isLoading = true;
    settingsKeys().setString("DataPrefix", DataPrefix);
    OnApplicationQuit();
    OnApplicationKill();
    world().loadScene(LevelName);
}

void GameManager::OnApplicationKill() {
    SettingsKeys store = settingsKeys();
    SetGameLevel();
    saveGroupTable();
    if (isPlayingTournament) {
        store.inSlot("T").setInt("isShowGameSaveDataPopup", 1);
        store.setInt("isPlayingTournamentSET", 1);
    } else if (isFunMode) {
        store.inSlot("H").setInt("isShowGameSaveDataPopup", 1);
        store.setInt("isFunModeSET", 1);
    } else {
        store.inSlot("Q").setInt("isShowGameSaveDataPopup", 1);
    }
    store.setInt("GroupNormal", 1);
    store.setInt("isShowGameSaveDataPopup", 1);
    SaveData();
    store.setInt("isBattingOnlySET", store.getInt("isBattingOnly"));
    store.setInt("isBowlingOnlySET", store.getInt("isBowlingOnly"));
    store.setInt("isBattingBowlingSET", store.getInt("isBattingBowling"));
    store.setInt("isPlayerBattingSET", store.getInt("isPlayerBatting"));
    if (InGamecontroller* match = InGamecontroller::SharedInstance()) match->keepSettledDelivery();
    // All of it on disk before the scene goes.
    prefs().flush();
}

void GameManager::GoTOMainMenu() {
    setTimeScale(1.0f);
    // The match being left is kept for a resume; a failure to save never keeps the player
    // in it.
    try {
        settingsKeys().setInt("isShowGameSaveDataPopup", 1);
        if (matchControllerExists()) SaveData();
    } catch (...) {
    }
    // Held by the pop-up that asked, the sound comes back for the menu.
    matchHeldByPopup = false;
    MySound::ResumeSound();
    gui::isBackKeyPressed = false;
    stopAllCoroutine = true;
    stopAllRoutines();
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    if (engine::GameObject* display = world().find("ImageDisplay(Clone)"))
        world().destroy(*display);
    world().loadScene("MainMenu");
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        storeTimer();
        // Mid-delivery the last settled delivery stays what the disk holds.
        if (!InGamecontroller::storeHeldForDelivery()) prefs().flush();
    } else {
        loadTimer();
    }
}

void GameManager::OnApplicationQuit() {
    if (InGamecontroller* match = InGamecontroller::SharedInstance()) match->OnApplicationQuit();
    storeTimer();
    saveGroupTable();
    // The level goes before the flush so its stored copy reaches the disk too.
    SetGameLevel();
    prefs().flush();
}
