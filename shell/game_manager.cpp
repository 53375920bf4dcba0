#include "shell/game_manager.h"

#include "batting/batsman_slow_animation.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/gui_manager.h"
#include "framework/shared_instance.h"
#include "match/ingame_controller.h"
#include "platform/app/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "presentation/my_sound.h"

#include <algorithm>

GameManager* GameManager::current = nullptr;
namespace {
const bool kResetAtEnd = engine::Engine::resetAtEnd([] { GameManager::current = nullptr; });
} // namespace

GameManager::GameManager() = default;

GameManager::~GameManager() {
    if (current == this) current = nullptr;
}

GameManager* GameManager::SharedInstance() {
    // The surviving manager first: a reloaded scene's copy may still be in the world
    // until the end of the frame it destroyed itself in.
    if (current) return current;
    return SharedInstanceCache<GameManager>::get();
}

engine::Prefs& GameManager::prefs() const {
    return engine().prefs();
}

void GameManager::installGuiHooks(GUIManager& dispatcher) {
    // Each hook finds the live manager, as the dispatcher did when it looked it up itself.
    auto live = [] { return GameManager::SharedInstance(); };
    GuiDispatchHooks& h = dispatcher.hooks;
    h.exitPopupShowing = [live] {
        GameManager* m = live();
        return m && m->store_popup_exit;
    };
    h.setExitPopupShowing = [live](bool showing) {
        if (GameManager* m = live()) m->store_popup_exit = showing;
    };
    h.popupShown = [live] {
        GameManager* m = live();
        return m ? m->popupShown : POPUP::NONE;
    };
    h.setPopupShown = [live](POPUP popup) {
        if (GameManager* m = live()) m->popupShown = popup;
    };
    h.setTimeScale = [live](float scale) {
        if (GameManager* m = live()) m->setTimeScale(scale);
    };
    h.drawExitPopup = [live] {
        if (GameManager* m = live()) m->PopUp_Exit();
    };
    h.drawMainMenuPopup = [live] {
        if (GameManager* m = live()) m->GoTO_Main_Menu_Popup();
    };
    h.isLoading = [live] {
        GameManager* m = live();
        return m && m->isLoading;
    };
    h.fontColour = [live] {
        GameManager* m = live();
        return m ? m->newGameFontColor : glm::vec4(1.0f);
    };
    h.storeHeld = [] { return InGamecontroller::storeHeldForDelivery(); };
    gui::clickSoundOn = [] {
        MySound* sound = MySound::SharedInstance();
        return !sound || sound->isSoundOn();
    };
}

SettingsKeys GameManager::settingsKeys() const {
    return SettingsKeys(prefs(), DataPrefix);
}

void GameManager::awake() {
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    engine().input.multiTouchEnabled = false; // the whole game tracks one touch
    textStyle = engine::GuiStyle::none();

    if (current && current != this) {
        // The copy from a reloaded "MainMenu": the surviving manager carries on. Its
        // ground (if it had one) went with the old scene.
        current->GroundObject = nullptr;
        world().destroy(gameObject());
    } else {
        current = this;
        isSurvivor_ = true;
        gameObject().setPersistent(true);
        myTransform = &gameObject();
        GUIManager* dispatcher = gameObject().getComponent<GUIManager>();
        if (!dispatcher) dispatcher = &gameObject().addComponent<GUIManager>();
        installGuiHooks(*dispatcher);
        if (!gameObject().getComponent<MySound>()) gameObject().addComponent<MySound>();
        gui::setClickSoundOwner(&gameObject());
        GameStates::beforeSwitch = &GameManager::beforeStateSwitch;
    }

    engine().input.multiTouchEnabled = false;
    // The desktop window never sleeps while the game runs; a phone port turns off the
    // screen timeout here.
    loadTimer();
    // The push-message, analytics and leaderboard clients start here once they exist.
}

void GameManager::start() {
    if (!isSurvivor_) return;
    GameDataStartupContext context;
    context.developmentHost = false;
    context.screenWidth = engine().screenWidth();
    context.screenHeight = engine().screenHeight();
    context.loadGroupTable = [this] { getGroupTableData(); };
    context.resetAndSaveGroupTable = [this] {
        ResetGroupsPointTable();
        saveGroupTable();
    };
    context.setSoundMode = [](bool on) {
        if (MySound* sound = MySound::SharedInstance()) sound->setSoundMode(on);
    };
    context.setCommentaryMode = [](bool on) {
        if (MySound* sound = MySound::SharedInstance()) sound->setCommentaryMode(on);
    };
    setGameData(*this, prefs(), *this, context);
    // Only a first run sets the level; later runs start from the stored one, so a run
    // total on a band edge (which keeps the previous level) never shows level 0.
    if (Total_level < 1) Total_level = std::max(1, settingsKeys().getInt("Total_Level"));
    StartTime = engine().time.time;
    RegisterGameStates();
    if (settingsKeys().getInt("GameFirstStart") == 1) settingsKeys().setInt("TempCurrentDate", 0);
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    // Leaderboard sign-in and advertising start here once those clients exist.
}

void GameManager::onDestroy() {
    if (current == this) {
        // The surviving manager goes only when the program ends.
        OnApplicationQuit();
        current = nullptr;
        GameStates::beforeSwitch = {};
    }
}

void GameManager::beforeStateSwitch(GAME_STATE state) {
    if (GameManager* manager = current) {
        manager->setX = -724.0f;
        manager->moveOut = -1;
    }
    // The in-match selection screens put the match on the same-named state of its own.
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!match) return;
    if (state == GAME_STATE::BATSMAN_SELECT_SCREEN)
        match->setCurrentInGameStateTo(INGAME_STATES::BATSMAN_SELECT_SCREEN);
    else if (state == GAME_STATE::BOWLER_SELECT_SCREEN)
        match->setCurrentInGameStateTo(INGAME_STATES::BOWLER_SELECT_SCREEN);
}

bool GameManager::matchControllerExists() {
    return InGamecontroller::SharedInstance() != nullptr;
}

void GameManager::setTimeScale(float Value) {
    if (!matchControllerExists()) return;
    // The lofted stroke's replay holds game time still until it has played: nothing else
    // (the match screen's own pass sets 1 on every pass) may start it again meanwhile.
    if (Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing) return;
    engine().time.timeScale = Value;
    TimeScale = Value;
}

void GameManager::update() {
    // The slide: no screen moves it today, so it rests at -724 / idle.
    if (moveOut == 0) {
        setX -= 100.0f;
        if (setX <= -724.0f) {
            setX = -724.0f;
            moveOut = -1;
        }
    } else if (moveOut == 1) {
        setX = std::min(setX + 100.0f, 0.0f);
    }
}

void GameManager::RegisterGameStates() {
    auto bind = [this](GAME_STATE state, void (GameManager::*handler)()) {
        GameStates::RegisterStates(state, [this, handler] { (this->*handler)(); });
    };
    bind(GAME_STATE::RZ_GAME_EXIT, &GameManager::PopUp_Exit);
    bind(GAME_STATE::TOV_GAME_DOWNLOAD_POPUP, &GameManager::GameDownload_PopUp);
    bind(GAME_STATE::WARN_POP_UP, &GameManager::Warning_PopUp);
    bind(GAME_STATE::TOV_COMMINGSOON, &GameManager::CommingSoon);
    bind(GAME_STATE::TOV_MAIN_GAME_LOAD, &GameManager::MainGameLoad);
    bind(GAME_STATE::LOADING, &GameManager::Loading);
    bind(GAME_STATE::SOUND_ONOFF, &GameManager::SoundOnOff);
    bind(GAME_STATE::MAIN_MENU, &GameManager::MainMenu);
    bind(GAME_STATE::GAMEDATASAVE_POPUP, &GameManager::GameDataSave_Popup);
    bind(GAME_STATE::GAMECENTER, &GameManager::GameCenter);
    bind(GAME_STATE::INGAME, &GameManager::InGame);
    bind(GAME_STATE::NONE, &GameManager::None);
    bind(GAME_STATE::ABOUT_US, &GameManager::AboutUs);
    bind(GAME_STATE::HELP, &GameManager::help);
    bind(GAME_STATE::PAUSE_MENU, &GameManager::PauseMenu);
    bind(GAME_STATE::PAUSE_TO_MAIN_MENU, &GameManager::Pause_Main_Menu);
    bind(GAME_STATE::SETTINGS, &GameManager::settings);
    bind(GAME_STATE::SELECT_TEAM_TOUR, &GameManager::SelectTeamTour);
    bind(GAME_STATE::GROUP_POINTS_TABLE, &GameManager::GroupsPointTable);
    bind(GAME_STATE::SELECT_TEAM, &GameManager::SelectTeam);
    bind(GAME_STATE::START_BATSMAN_SELECT_SCREEN, &GameManager::StartBatsmanSelectScreen);
    bind(GAME_STATE::BATSMAN_SELECT_SCREEN, &GameManager::BatsmanSelectScreen);
    bind(GAME_STATE::BOWLER_SELECT_SCREEN, &GameManager::BowlerSelectScreen);
    bind(GAME_STATE::INNINGS_END, &GameManager::InningsEnd);
    bind(GAME_STATE::GAME_DECISION, &GameManager::GameDecision);
    bind(GAME_STATE::SCORE_BOARD, &GameManager::ScoreBoard);
    // The screens of the other parts of the game register here as they arrive: daily
    // bonus, scoreboard, store, achievements, match result, innings end, purchase
    // success, the resume prompt and spin-to-win.
}

engine::GameObject* GameManager::liveGroundObject() {
    if (!GroundObject) return nullptr;
    for (const auto& object : world().objects())
        if (object.get() == GroundObject && !object->destroyed()) return GroundObject;
    GroundObject = nullptr;
    return nullptr;
}
