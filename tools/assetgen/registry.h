#pragma once
// The list of every asset the generator can make. Each entry names its output (a
// path under the output folder, without extension), the recipe and its version, the
// parameters it was drawn with, and the function that writes it.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/sound.h"

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace assetgen {

struct OutputTarget {
    std::filesystem::path outDir;
    std::filesystem::path file; // outDir / (path + extension)
};

struct Asset {
    std::string path;                    // e.g. "TEXTURES/RZ_BTN_COMMON_BUTTON_NORMAL"
    std::string extension;               // e.g. ".png"
    std::string recipe;                  // recipe name and version, e.g. "button_face@3"
    std::string params;                  // what the recipe was asked to draw
    std::vector<std::string> extraFiles; // other outputs, relative to the output folder
    std::function<void(const OutputTarget&)> write;

    std::filesystem::path file(const std::filesystem::path& outDir) const {
        return outDir / (path + extension);
    }
};

class Registry {
  public:
    explicit Registry(std::filesystem::path contentDir = {}) : contentDir_(std::move(contentDir)) {}

    // Throws on a duplicate or unsafe path.
    void add(Asset asset);
    void addImage(std::string path, std::string recipe, std::string params,
                  std::function<Canvas()> draw);
    void addSound(std::string path, std::string recipe, std::string params,
                  std::function<Sound()> make);

    const std::vector<Asset>& assets() const { return assets_; }
    // The game's content folder (may be empty), for families driven by its data.
    const std::filesystem::path& contentDir() const { return contentDir_; }

  private:
    std::filesystem::path contentDir_;
    std::vector<Asset> assets_;
    std::unordered_set<std::string> paths_;
};

// Every family of the game's assets; each lives in its own recipes_*.cpp.
void addFontSkin(Registry& registry);
void addBackgroundAssets(Registry& registry);
void addButtonAssets(Registry& registry);
void addTitleAssets(Registry& registry);
void addFlagAssets(Registry& registry);
void addSpriteSheetAssets(Registry& registry);
void addMenuScreenAssets(Registry& registry);   // main menu, pop-ups, settings, help, about, pause
void addGameSoundAssets(Registry& registry);    // one WAV per SOUND_CLIP member
void addContentAssets(Registry& registry);      // content/ files copied in (animation clips)
void addTeamKitAssets(Registry& registry);      // team kit, props and umpire textures
void addSelectTeamAssets(Registry& registry);   // match set-up: ground pictures, next
void addTournamentAssets(Registry& registry);   // tournament: table rule, caption plate
void addPlayerSelectAssets(Registry& registry); // in-match selection: player rows, marker
void addMatchAssets(Registry& registry); // score strip, match controls, power-ups, result screens

// Registers all of the above.
void addAllAssets(Registry& registry);

} // namespace assetgen
