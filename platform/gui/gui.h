#pragma once
// Immediate-mode GUI. The loop runs one pass per queued input event, then a layout pass
// and a repaint pass each frame; only the repaint pass draws. Controls are called in
// GUI coordinates: canvas units mapped to screen pixels by `matrix`, top-left origin.
//
// Input: a button becomes hot when the pointer goes down on it and fires on the pass
// whose event is the release over the same control; a repeat button reports true on
// every pass while it is held. While `enabled` is false controls still draw (dimmed)
// but never react. A press goes to one control only: the topmost under the pointer
// (lowest depth; at equal depth the one called last, as it was drawn over the others),
// chosen when the press's pass ends; a window's body takes presses that miss its
// controls. Controls are told apart by their place in the call order.
//
// Drawing is recorded during the repaint pass, sorted by depth (lower
// depth on top, like a stack of sheets seen from above) and drawn with one sprite batch
// at the end of the pass; without a window the commands are still recorded, so tests can
// read what a screen drew.
#include "platform/gui/gui_style.h"
#include "platform/gui/rect.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

enum class ScaleMode : int { StretchToFill = 0, ScaleAndCrop = 1, ScaleToFit = 2 };

// One thing drawn by the last repaint pass, in screen pixels after the matrix and clip.
struct GuiDrawCommand {
    enum class Kind : int { Texture = 0, Text = 1 };
    Kind kind = Kind::Texture;
    Rect screenRect;                  // where it landed, in pixels, before clipping
    Rect clip;                        // the clip in force, in pixels (the whole screen when none)
    const Texture* texture = nullptr; // the drawn texture (Text: none)
    std::string text;                 // Text: the string drawn
    int fontSize = 0;                 // Text: in canvas units (before the matrix)
    TextAnchor anchor = TextAnchor::UpperLeft;
    glm::vec4 color{1.0f}; // tint after `color` and the enabled dimming
    int depth = 0;
    int order = 0; // call order within the pass
};

class Gui {
  public:
    explicit Gui(Engine& engine);
    ~Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    // ---- State. `matrix`, `depth`, `enabled` and `color` are reset before each
    // component's onGUI, so one screen's settings never leak into another's.
    glm::mat4 matrix{1.0f};
    int depth = 0;
    bool enabled = true;
    glm::vec4 color{1.0f};
    // Set when a control changed its value in this pass (toggles, text fields).
    bool changed = false;

    // The skin controls use when no style is passed. Loaded lazily from the resource
    // "FontSkin/FontSkin" (a JSON file naming the font, size and colour) on first use;
    // a missing skin leaves built-in defaults with DejaVu Sans.
    GuiSkin& skin();
    void setSkin(std::shared_ptr<GuiSkin> skin);
    // None when the resource is missing or unreadable.
    std::shared_ptr<GuiSkin> loadSkin(std::string_view resourcePath);

    const GuiEvent& event() const { return event_; }
    bool isRepaint() const { return event_.type == GuiEventType::Repaint; }
    bool isLayout() const { return event_.type == GuiEventType::Layout; }
    // The pointer in GUI coordinates (through the inverse matrix and open groups).
    glm::vec2 mousePosition() const;

    // ---- Controls. Rects are in GUI coordinates, relative to the open group/window.
    bool button(const Rect& rect, std::string_view text);
    bool button(const Rect& rect, std::string_view text, const GuiStyle& style);
    bool button(const Rect& rect, const TexturePtr& image, const GuiStyle& style);
    bool repeatButton(const Rect& rect, std::string_view text, const GuiStyle& style);
    // Returns the new value: flipped by a click.
    bool toggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style);
    bool toggle(const Rect& rect, bool value, const TexturePtr& image, const GuiStyle& style);
    void label(const Rect& rect, std::string_view text);
    void label(const Rect& rect, std::string_view text, const GuiStyle& style);
    void box(const Rect& rect, std::string_view text, const GuiStyle& style);
    // None draws nothing.
    void drawTexture(const Rect& rect, const TexturePtr& texture,
                     ScaleMode mode = ScaleMode::StretchToFill, bool alphaBlend = true);
    // `uv` in texture fractions, origin top-left (a cell of a sprite sheet).
    void drawTextureWithTexCoords(const Rect& rect, const TexturePtr& texture, const Rect& uv,
                                  bool alphaBlend = true);

    // A clip group: later rects are relative to its corner and clipped to it.
    void beginGroup(const Rect& rect);
    void beginGroup(const Rect& rect, std::string_view text, const GuiStyle& style);
    void endGroup();

    using WindowFunction = std::function<void(int id)>;
    // Draws the window's background and caption, then calls `content` with rects
    // relative to the window. Returns the window's rect.
    Rect window(int id, const Rect& rect, const WindowFunction& content, std::string_view text,
                const GuiStyle& style);

    // Content in `viewRect` coordinates scrolled by the returned position; dragging
    // inside the view scrolls it, the wheel too. Returns the (clamped) position.
    glm::vec2 beginScrollView(const Rect& position, glm::vec2 scrollPosition, const Rect& viewRect,
                              bool alwaysShowHorizontal = false, bool alwaysShowVertical = false);
    void endScrollView();

    // A click focuses the field; typed text and backspace edit it while focused. Returns
    // the edited text (`text` unchanged when not focused). maxLength < 0: no limit.
    std::string textField(const Rect& rect, std::string_view text, int maxLength = -1);
    std::string textField(const Rect& rect, std::string_view text, int maxLength,
                          const GuiStyle& style);
    std::string passwordField(const Rect& rect, std::string_view text, char32_t mask,
                              int maxLength = -1);
    std::string passwordField(const Rect& rect, std::string_view text, char32_t mask, int maxLength,
                              const GuiStyle& style);

    // ---- Introspection: what the last finished repaint pass drew, in draw order.
    const std::vector<GuiDrawCommand>& lastRepaint() const { return lastRepaint_; }
    int lastDrawCalls() const { return lastDrawCalls_; }

    // The engine allows, frame by frame, keeping the picture on screen when the repaint
    // pass draws exactly what was drawn last time; the pass then draws nothing and
    // lastRepaintKept() says so.
    void allowKeepingPicture(bool allow) { keepAllowed_ = allow; }
    bool lastRepaintKept() const { return kept_; }
    // Draws what the last repaint pass recorded, for a frame that did not draw when the
    // pass ran (a picture asked for later in the frame).
    void drawLastRepaint();

    // ---- The loop's contract: every onGUI call of a frame's pass sits between these two.
    void beginPass(const GuiEvent& event);
    void endPass();
    // Called by the world before each component's onGUI.
    void beginComponent();

  private:
    struct Impl;
    friend struct GuiOps; // the helpers the controls and the drawing share
    Engine& engine_;
    GuiEvent event_;
    std::vector<GuiDrawCommand> lastRepaint_;
    int lastDrawCalls_ = 0;
    bool keepAllowed_ = false;
    bool kept_ = false;
    std::uint64_t drawnFingerprint_ = 0;
    bool drawnOnce_ = false;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
