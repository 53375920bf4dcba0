// The skin: built-in defaults, the skin file, and the fonts controls draw with.
#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_internal.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace engine {
namespace {

// Looked up without its extension; loadSkin asks for the .json file.
constexpr const char* kSkinResource = "FontSkin/FontSkin";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The cache key is the path's text behind a "font:" prefix, so two spellings of one path are two
// keys.
std::shared_ptr<Font> cachedFont(Resources& resources, const std::filesystem::path& file) {
    return resources.cached<Font>("font:" + file.string(), [&file] { return Font::load(file); });
}

TexturePtr flat(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    TexturePtr t = Texture::solid(r, g, b, a);
    // Smaller levels of a single colour would all look alike, so none are needed.
    t->mipmaps = false;
    return t;
}

// GuiStyle::state can return any of the four, so a colour set on normal alone would be lost
// whenever another state's background is chosen.
void setTextColor(GuiStyle& s, const glm::vec4& c) {
    s.normal.textColor = s.active.textColor = s.onNormal.textColor = s.onActive.textColor = c;
}

} // namespace

// A state left without a background falls through in GuiStyle::state: a button asked for its on
// state draws with active. The font may be null; fontFor then puts the default font in once the
// skin is in use.
std::shared_ptr<GuiSkin> makeDefaultSkin(const std::shared_ptr<Font>& font) {
    auto skin = std::make_shared<GuiSkin>();
    skin->font = font;
    skin->fontSize = 20;

    skin->label.alignment = TextAnchor::UpperLeft;
    skin->label.wordWrap = true;

    GuiStyle& b = skin->button;
    b.normal.background = flat(52, 60, 78, 235);
    b.active.background = flat(92, 108, 140, 245);
    b.alignment = TextAnchor::MiddleCenter;
    b.padding = RectOffset(6.0f, 6.0f, 4.0f, 4.0f);

    GuiStyle& box = skin->box;
    box.normal.background = flat(0, 0, 0, 140);
    box.alignment = TextAnchor::UpperCenter;
    box.padding = RectOffset(6.0f);

    GuiStyle& w = skin->window;
    w.normal.background = flat(22, 26, 36, 235);
    w.alignment = TextAnchor::UpperCenter;
    w.padding = RectOffset(8.0f, 8.0f, 28.0f, 8.0f);

    GuiStyle& tf = skin->textField;
    tf.normal.background = flat(255, 255, 255, 40);
    tf.active.background = flat(255, 255, 255, 70);
    tf.alignment = TextAnchor::MiddleLeft;
    tf.padding = RectOffset(6.0f, 6.0f, 2.0f, 2.0f);

    GuiStyle& t = skin->toggle;
    t.normal.background = flat(52, 60, 78, 235);
    t.active.background = flat(92, 108, 140, 245);
    t.onNormal.background = flat(40, 150, 70, 235);
    t.onActive.background = flat(60, 180, 90, 245);
    t.alignment = TextAnchor::MiddleCenter;
    t.padding = RectOffset(6.0f, 6.0f, 4.0f, 4.0f);

    skin->scrollThumb.normal.background = flat(255, 255, 255, 110);
    return skin;
}

// Gives null when the file is missing, cannot be parsed or is not a JSON object; a single bad
// field only leaves its default in place. The caller installs the result, since this does not
// replace the current skin.
std::shared_ptr<GuiSkin> Gui::loadSkin(std::string_view resourcePath) {
    const auto file = engine_.resources.find(resourcePath, {".json"});
    if (!file) return nullptr;
    nlohmann::json doc;
    try {
        std::ifstream in(*file);
        // A file that will not open reads as empty input, which the parser throws on too, so both
        // cases end in the catch.
        doc = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        log::error("skin ", file->string(), " is unreadable: ", e.what());
        return nullptr;
    }
    if (!doc.is_object()) return nullptr;

    std::shared_ptr<Font> font;
    if (doc.contains("font") && doc["font"].is_string()) {
        // Only a file beside the skin: the name cannot point anywhere else.
        const auto name = std::filesystem::path(doc["font"].get<std::string>()).filename();
        // "fonts/a.ttf" has been cut to "a.ttf" here. A name ending in a slash becomes empty,
        // loads nothing and goes on to the warning.
        if (!name.empty()) font = cachedFont(engine_.resources, file->parent_path() / name);
        if (!font) log::warn("skin ", file->string(), ": font ", name.string(), " did not load");
    }
    // fontFor does not go through skin(), which may itself be waiting for this load.
    if (!font) font = GuiOps::fontFor(*this, GuiStyle{});
    auto skin = makeDefaultSkin(font);
    if (doc.contains("size") && doc["size"].is_number()) {
        const double size = doc["size"].get<double>();
        // Checked before rounding, so the value fits an int: 12.5 becomes 13, while 0.9 is ignored
        // and not rounded up to 1.
        if (size >= 1.0 && size <= 400.0) skin->fontSize = static_cast<int>(std::lround(size));
    }
    if (doc.contains("color") && doc["color"].is_array() && doc["color"].size() == 4) {
        glm::vec4 c{1.0f};
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            if (!doc["color"][i].is_number())
                ok = false;
            else
                c[i] = doc["color"][i].get<float>();
        }
        // One entry that is not a number rejects the whole colour, so no style gets a half-read
        // one.
        if (ok)
            for (GuiStyle* s : {&skin->label, &skin->button, &skin->box, &skin->window,
                                &skin->textField, &skin->toggle})
                setTextColor(*s, c);
    }
    return skin;
}

// Once this returns, a skin is installed, from the file or built in. The reference lasts only as
// long as that skin: setSkin can free it.
GuiSkin& Gui::skin() {
    Impl& im = *impl_;
    if (!im.skin && !im.skinTried) {
        im.skinTried = true;
        im.skin = loadSkin(kSkinResource);
    }
    if (!im.skin) im.skin = makeDefaultSkin(GuiOps::fontFor(*this, GuiStyle{}));
    return *im.skin;
}

void Gui::setSkin(std::shared_ptr<GuiSkin> skin) {
    if (!skin) return;
    impl_->skin = std::move(skin);
    impl_->skinTried = true;
}

// Tries the style's font, the skin's font, then the system font; the result is null when none is
// available.
std::shared_ptr<Font> GuiOps::fontFor(Gui& g, const GuiStyle& style) {
    if (style.font) return style.font;
    Gui::Impl& im = *g.impl_;
    if (im.skin && im.skin->font) return im.skin->font;
    if (!im.defaultFontTried) {
        // Set before the attempt, so a missing font is logged once and not on every call.
        im.defaultFontTried = true;
        im.defaultFont = cachedFont(g.engine_.resources, kSystemFont);
        if (!im.defaultFont) log::error("no GUI font: ", kSystemFont, " did not load");
    }
    if (im.skin && !im.skin->font) im.skin->font = im.defaultFont;
    return im.defaultFont;
}

// A style size of 0 falls back to the skin's, which may load the skin. Size 20 at a vertical scale
// of 1.5 gives 30 pixels.
int GuiOps::fontPixels(Gui& g, const GuiStyle& style) {
    const int size = style.fontSize > 0 ? style.fontSize : g.skin().fontSize;
    // Rasterised at the size it shows on screen, so scaled text stays sharp.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * matrixScale(g).y)));
}

} // namespace engine
