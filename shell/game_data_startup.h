#pragma once
// What the game manager does with the settings store at start-up: the first-run
// defaults, the development reset, and loading the tournament, wallet and settings into
// the manager's fields.
#include "shell/game_data.h"

#include <functional>
#include <string>

namespace engine {
class Prefs;
}

// A rectangle in screen pixels.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// The game manager's fields that start-up reads and fills. They live here until the
// manager exists; GameManager then takes them over under the same names.
struct GameManagerStartupFields {
    bool ResetDataBase = false; // development option: wipe the store at start-up

    int Total_level = 0;
    int BatsManIndex = 0;
    int BowlerIndex = 0;
    bool selectOpener = false;

    int TournamentplayerTeamIndex = 0;  // 0-7
    int playerTournamentRoundIndex = 0; // 0-4
    int playerTournamentWinCount = 0;
    bool isPlayerInGroupA = false;

    int TotalCoinsEarned = 0;
    ScreenRect touchZone; // the achievements list's scroll area

    int cameraCount = 0; // camera view, 0-1; 1 is the back view
    bool isBackview = false;
    int controlCount = 0; // index into GameData::Control
    bool soundCount = false;
    bool commentraryCount = false;

    int Total_Coins = 0;
    int Total_PowerUp = 0;
    int Total_Runs = 0;
    int Match_Runs = 0;
    std::string Bat0, Bat1, Bat2; // "true" when the bat is owned
};

// What start-up needs from its surroundings. Every hook may be left empty; it is then
// skipped.
struct GameDataStartupContext {
    bool developmentHost = false; // the development reset only runs here
    int screenWidth = 960;
    int screenHeight = 640;
    std::function<void()> loadGroupTable;         // reads the points table from the store
    std::function<void()> resetAndSaveGroupTable; // zeroes the points table and stores it
    std::function<void(bool)> setSoundMode;       // the sound manager's sound switch
    std::function<void(bool)> setCommentaryMode;  // and its commentary switch
};

// Runs once when the game manager starts, before the screens are registered. Rebuilds
// the team tables of `data`, writes the first-run keys when "FirstTime" is 0, and loads
// the stored progress and settings into `manager`. Stored indices outside their tables
// are clamped to the nearest valid entry.
void setGameData(GameData& data, engine::Prefs& prefs, GameManagerStartupFields& manager,
                 const GameDataStartupContext& context);
