/*
 * Collects assets in a list and refuses bad entries as they are registered. The image and sound
 * helpers wrap a drawing or sound function in a writer, then go through the same checks as a
 * direct add. Nothing is rendered until an entry's writer is called with a target.
 */
#include "tools/assetgen/registry.h"

#include "tools/assetgen/image_file.h"

#include <stdexcept>

namespace assetgen {
namespace {

// Paths come from recipe code, but a typo must still never write outside the folder.
bool isSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    // Compares whole path parts, so "a..b" passes while "a/../b" is refused.
    for (const auto& part : std::filesystem::path(path))
        if (part == ".." || part == ".") return false;
    return true;
}

} // namespace

void Registry::add(Asset asset) {
    if (!isSafeRelative(asset.path)) throw std::invalid_argument("bad asset path: " + asset.path);
    for (const auto& extra : asset.extraFiles)
        if (!isSafeRelative(extra)) throw std::invalid_argument("bad output path: " + extra);
    if (!asset.write) throw std::invalid_argument("asset without a recipe: " + asset.path);
    // Paths are compared without their extension, so a .png and a .wav cannot share one. Inserting
    // after the other checks means an entry they reject does not claim its path.
    if (!paths_.insert(asset.path).second)
        throw std::invalid_argument("asset registered twice: " + asset.path);
    assets_.push_back(std::move(asset));
}

void Registry::addImage(std::string path, std::string recipe, std::string params,
                        std::function<Canvas()> draw) {
    add(Asset{
        std::move(path),
        ".png",
        std::move(recipe),
        std::move(params),
        {},
        [draw = std::move(draw)](const OutputTarget& target) { savePng(draw(), target.file); }});
}

void Registry::addSound(std::string path, std::string recipe, std::string params,
                        std::function<Sound()> make) {
    add(Asset{
        std::move(path),
        ".wav",
        std::move(recipe),
        std::move(params),
        {},
        [make = std::move(make)](const OutputTarget& target) { saveWav(make(), target.file); }});
}

// Order matters: the tournament family skips paths that are already registered, so it must follow
// any family meant to draw them first.
void addAllAssets(Registry& registry) {
    addFontSkin(registry);
    addBackgroundAssets(registry);
    addButtonAssets(registry);
    addTitleAssets(registry);
    addFlagAssets(registry);
    addSpriteSheetAssets(registry);
    addMenuScreenAssets(registry);
    addGameSoundAssets(registry);
    addContentAssets(registry);
    addSelectTeamAssets(registry);
    addPlayerSelectAssets(registry);
    addTournamentAssets(registry);
    addTeamKitAssets(registry);
    addMatchAssets(registry);
}

} // namespace assetgen
