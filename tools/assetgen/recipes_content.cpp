// Hand-written content files (animation clips) copied into the asset folder, so the game
// loads "AnimationClips/HOOK" from content/clips/HOOK.json like any other resource.
#include "tools/assetgen/atomic_file.h"
#include "tools/assetgen/registry.h"

#include <algorithm>
#include <string>
#include <vector>

namespace assetgen {

void addContentAssets(Registry& registry) {
    const std::filesystem::path clips = registry.contentDir() / "clips";
    std::error_code ec;
    if (registry.contentDir().empty() || !std::filesystem::is_directory(clips, ec)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(clips, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end()); // the same order on every machine
    for (const auto& source : files) {
        // Size and modification time stand for the content: an edit redoes the copy.
        const auto size = std::filesystem::file_size(source, ec);
        const auto stamp = std::filesystem::last_write_time(source, ec).time_since_epoch().count();
        Asset asset;
        asset.path = "AnimationClips/" + source.stem().string();
        asset.extension = ".json";
        asset.recipe = "content_copy@1";
        asset.params =
            source.filename().string() + ":" + std::to_string(size) + ":" + std::to_string(stamp);
        asset.write = [source](const OutputTarget& target) { copyAtomically(source, target.file); };
        registry.add(std::move(asset));
    }
}

} // namespace assetgen
