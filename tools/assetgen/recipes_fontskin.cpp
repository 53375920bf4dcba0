// The label font the game's UI uses, with its default size and colour.
#include "tools/assetgen/atomic_file.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/text.h"

#include <nlohmann/json.hpp>

namespace assetgen {

void addFontSkin(Registry& registry) {
    const std::filesystem::path source = font::bold;
    const std::string fontName = source.filename().string();
    std::error_code ec;
    // The error_code form does not throw when the font can't be read; it returns the largest
    // uintmax_t, which the params below replace with 0.
    auto bytes = std::filesystem::file_size(source, ec);
    Asset skin;
    skin.path = "FontSkin/FontSkin";
    skin.extension = ".json";
    skin.recipe = "font_skin@1";
    skin.params = Params()("font", source.string())("bytes", ec ? 0 : bytes)("size", 20).str();
    skin.extraFiles = {"FontSkin/" + fontName};
    // Both names are captured by value since the locals end with this function. The font is copied
    // before the JSON that names it.
    skin.write = [source, fontName](const OutputTarget& target) {
        copyAtomically(source, target.outDir / "FontSkin" / fontName);
        // The size also stands in the params above, so change both together.
        nlohmann::json doc = {{"font", fontName}, {"size", 20}, {"color", {1, 1, 1, 1}}};
        writeTextAtomically(target.file, doc.dump(2) + "\n");
    };
    registry.add(std::move(skin));
}

} // namespace assetgen
