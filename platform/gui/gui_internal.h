#pragma once
// The GUI's private state, shared by the files that make up Gui (passes and hit
// resolution, controls, drawing, skin).
#include "platform/gui/gui.h"
#include "platform/render/sprite_batch.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct TextLayout;

using ControlId = std::uint64_t;

// A control that wants the pointer press of this pass; the topmost one gets it when
// the pass ends.
struct PressCandidate {
    enum class Kind : int { Control = 0, TextField = 1, Blocker = 2, ScrollView = 3 };
    ControlId id = 0;
    int depth = 0;
    int order = 0;
    Kind kind = Kind::Control;
};

// A recorded draw: the public command plus what the sprite batch needs.
struct GuiRecord {
    GuiDrawCommand cmd;
    TexturePtr texture; // keeps a caller's temporary texture alive until drawn
    glm::vec2 uv0{0.0f}, uv1{1.0f};
    SpriteBlend blend = SpriteBlend::Straight;
    RectOffset border;           // 9-slice edges in texture pixels
    glm::vec2 borderScale{1.0f}; // texture pixels to screen pixels
    // Text: the layout (valid for this frame), its top-left corner and the width it is
    // aligned in.
    std::shared_ptr<Font> font;
    const TextLayout* layout = nullptr;
    glm::vec2 origin{0.0f};
    float alignWidth = 0.0f;
    float alignX = 0.0f;
    float caretX = -1.0f; // >= 0: a caret after the text, at this pen position
};

struct GuiClipFrame {
    glm::vec2 offset{0.0f}; // GUI units added to rects inside
    Rect clip;              // pixels
};

struct ScrollDrag {
    ControlId id = 0;
    glm::vec2 last{0.0f};   // pixels
    float travelled = 0.0f; // pixels since the press
    bool scrolling = false; // past the slop: the drag scrolls and presses are cancelled
};

struct Gui::Impl {
    std::shared_ptr<GuiSkin> skin;
    bool skinTried = false;
    std::shared_ptr<Font> defaultFont;
    bool defaultFontTried = false;
    TexturePtr white;

    // Pass state.
    int componentIndex = 0;
    int callIndex = 0;
    int order = 0;
    std::vector<GuiClipFrame> clips;
    std::vector<PressCandidate> candidates;

    // Across passes.
    ControlId hot = 0;
    ControlId focus = 0;
    ScrollDrag drag;
    std::vector<ControlId> scrollStack; // open scroll views, innermost last

    // Repaint recording, reused frame to frame so steady frames do not allocate.
    std::vector<GuiRecord> records;
    std::size_t recordCount = 0;
    std::vector<std::uint32_t> sorted;
    std::vector<Font*> fontsUsed;
    // Batching scratch: the order quads go to the batch, and per record its texture.
    std::vector<std::uint32_t> drawOrder;
    std::vector<const Texture*> batchKeys;
    std::vector<std::uint8_t> taken;
    std::vector<Rect> skipped;
    std::string maskText; // a password field's dots
    std::unique_ptr<SpriteBatch> batch;
};

// The shared helpers behind the controls (a friend of Gui).
struct GuiOps {
    static Gui::Impl& impl(Gui& g) { return *g.impl_; }
    static const Gui::Impl& impl(const Gui& g) { return *g.impl_; }
    static Engine& engine(Gui& g) { return g.engine_; }

    // Identity of the next control: its component and its place in that component's call
    // order. Not its rect, so a button that moves or swells while held still fires.
    static ControlId nextId(Gui& g);
    // The pointer in pixels, top-left origin, as this pass sees it.
    static glm::vec2 pointerPixels(const Gui& g);
    static Rect toScreen(const Gui& g, const Rect& local);
    static glm::vec2 matrixScale(const Gui& g);
    // Inside the rect and inside the clip in force.
    static bool pointerOver(const Gui& g, const Rect& local);
    // Opens a clip area over `rect` whose content starts at `contentOrigin` (GUI units,
    // relative to the parent area).
    static void pushArea(Gui& g, const Rect& rect, glm::vec2 contentOrigin);
    static void offerPress(Gui& g, ControlId id, PressCandidate::Kind kind);
    static void resolvePress(Gui& g);
    // `c` times gui.color, halved in alpha while disabled.
    static glm::vec4 tint(const Gui& g, glm::vec4 c);

    // The pointer state of a push control this pass.
    struct Press {
        bool inside = false;  // pointer over it
        bool held = false;    // it is the hot control and the pointer is over it
        bool clicked = false; // released over it this pass
    };
    static Press press(Gui& g, ControlId id, const Rect& local, PressCandidate::Kind kind);

    // A drag step of the scroll view that owns the press: the pixels to scroll by (none
    // until the pointer has moved past the slop, when the press stops being a click).
    static glm::vec2 scrollDragStep(Gui& g, glm::vec2 pointer);

    // Drawing (repaint passes only; other passes return at once).
    static std::shared_ptr<Font> fontFor(Gui& g, const GuiStyle& style);
    static int fontPixels(Gui& g, const GuiStyle& style);
    static GuiRecord* record(Gui& g, GuiDrawCommand::Kind kind, const Rect& screen);
    static void recordTexture(Gui& g, const Rect& screen, const TexturePtr& texture, glm::vec2 uv0,
                              glm::vec2 uv1, SpriteBlend blend, const glm::vec4& color,
                              const RectOffset& border = {});
    // `caretByte` >= 0 draws a caret before that byte of `text`.
    static void recordText(Gui& g, const Rect& localContent, std::string_view text,
                           const GuiStyle& style, const glm::vec4& color, int caretByte = -1);
    // Background, image and text of a styled control.
    static void drawStyled(Gui& g, const Rect& local, std::string_view text,
                           const TexturePtr& image, const GuiStyle& style, bool on, bool pressed);
    static void finishRepaint(Gui& g);
    static std::uint64_t pictureFingerprint(const Gui::Impl& im);
    static void drawRecords(Gui& g);
    static void planBatches(Gui& g);

    static std::string editText(Gui& g, const Rect& local, std::string_view text, int maxLength,
                                const GuiStyle& style, char32_t mask);
};

// Built-in look used when the skin resource is missing, and as the base the skin file
// adjusts.
std::shared_ptr<GuiSkin> makeDefaultSkin(const std::shared_ptr<Font>& font);

} // namespace engine
