#pragma once
// The screen GUI layer every screen draws through. Screens are authored on a 960 x 640
// canvas (origin top left); setGUIScale() maps it onto the device. On top of the engine's
// immediate-mode controls it adds:
//   - image buttons whose faces are IMAGE_TYPE textures, with the device back key routed
//     to back buttons (BTN_BACK_NORMAL, BTN_BACK_RIGHT_NORMAL) and the confirmation
//     pop-ups' YES/NO faces still answering while a back press is pending;
//   - touch hit tests that catch taps the engine's click misses (a release on the button
//     without a matching press);
//   - the click sound.
//
// Touch tests. Only the first touch counts. The single-tap test passes when that touch
// ended this frame with a tap count of exactly 1 (a double tap's second tap does not
// pass), or, where a mouse runs beside a touch screen, when the left button went down
// this frame; the position must lie inside the rectangle scaled to screen pixels. A tap
// is answered in one GUI pass only: the first pass of the frame that asks. Without that,
// a tap that switches screens in one pass would also press whatever the next screen
// draws at the same spot in the frame's later passes. While GUI input is disabled (a
// pop-up makes the screen below inert) the single-tap test fails.
//
// The click sound is SOUNDS/BUTTON_CLICK played once on the audio source a button is
// given, or on the click-sound owner (the game manager's object) when it is given none;
// nothing plays while the player has switched sound off.
#include "framework/image_type.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/rect.h"
#include "platform/render/texture.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine

class gui {
  public:
    gui() = delete;

    using WindowFunction = engine::Gui::WindowFunction;

    // ---- State shared with the dispatcher and the screens.
    static bool isBackKeyPressed;      // a back press is pending
    static int backKeycount;           // back presses counted since the last reset
    static engine::Rect rect;          // the last widget's rectangle, canvas units
    static engine::Rect scalerect;     // the last rectangle converted to screen pixels
    static glm::vec3 vect3;            // the GUI matrix scale: (width / 960, height / 640, 0.1)
    static glm::vec2 vect2;            // the last touch position tested, pixels, top-left origin
    static engine::GuiStyle style_Gui; // the image buttons' style; faces replaced per call
    // The label skin ("FontSkin/FontSkin", else the engine's default skin), loaded on the
    // first label call. Its label style's colour, size and alignment change per call.
    static engine::GuiSkin& skin_Gui();

    // ---- The click sound's default owner. The game manager hands over its object when
    // it wakes; an AudioSource is added to it when it has none.
    static void setClickSoundOwner(engine::GameObject* owner);
    // Whether the player has sound on; the game manager installs it. Empty: clicks sound.
    static std::function<bool()> clickSoundOn;
    static engine::AudioSource* clickSoundSource();
    static void playClickSound(engine::AudioSource* audioSource);

    // ---- Scale and rectangles.
    // Sets the engine's GUI matrix to a scale by vect3, recomputed from the live screen
    // size (a desktop window can be resized; a phone's size never changes).
    static void setGUIScale();
    static void setRect(float x, float y, float w, float h);
    static engine::Rect ScaleRect(const engine::Rect& r);

    // ---- Touch tests.
    static bool getTouch(const engine::Rect& r);
    static bool Contains(const engine::Rect& r);
    static bool Contains(float x, float y, float w, float h);
    static bool Contains_POS(const engine::Rect& r);
    static bool Contains_POS(float x, float y, float w, float h);

    // ---- Buttons.
    // Image button: fires on the engine's click (ignored while a back press is pending,
    // except for YES/NO faces), on a pending back press when it is a back button (which
    // clears the press), or on a single tap when isTouchEnable is set. Plays the click.
    static bool Button(float x, float y, float w, float h, IMAGE_TYPE normalImage_Id,
                       IMAGE_TYPE activeImage_Id, bool isTouchEnable,
                       engine::AudioSource* audioSource, std::string_view str_text);
    static bool Button(const engine::Rect& r, IMAGE_TYPE normalImage_Id, IMAGE_TYPE activeImage_Id,
                       bool isTouchEnable, engine::AudioSource* audioSource,
                       std::string_view str_text);
    // Faces given as textures: the engine's click only; no sound, no back-key rule.
    static bool Button(float x, float y, float w, float h, const engine::TexturePtr& texturenormal,
                       const engine::TexturePtr& textactive, std::string_view str_text);
    // Text buttons: never fire while a back press is pending; a click plays the click on
    // the click-sound owner. An empty text with GuiStyle::none() is an invisible hot area.
    static bool Button(float x, float y, float w, float h, std::string_view str_text);
    static bool Button(const engine::Rect& r, std::string_view str_text);
    static bool Button(float x, float y, float w, float h, std::string_view str_text,
                       const engine::GuiStyle& style);
    static bool Button(const engine::Rect& r, std::string_view str_text,
                       const engine::GuiStyle& style);
    // True on every GUI pass while held; no sound.
    static bool RepeatButton(float x, float y, float w, float h, IMAGE_TYPE normalImage_Id,
                             IMAGE_TYPE activeImage_Id, std::string_view str_text);
    static bool RepeatButton(const engine::Rect& r, IMAGE_TYPE normalImage_Id,
                             IMAGE_TYPE activeImage_Id, std::string_view str_text);
    // A frameless toggle showing the on face when toggleFlag is set; returns the new value.
    // A single tap on it plays the click.
    static bool ToggleButton(float x, float y, float w, float h, IMAGE_TYPE offImage_Id,
                             IMAGE_TYPE onImage_Id, bool toggleFlag,
                             engine::AudioSource* audioSource);
    static bool ToggleButton(float x, float y, float w, float h, std::string_view On_text,
                             std::string_view OFF_text, bool toggleFlag,
                             engine::AudioSource* audioSource);

    // ---- Drawing.
    static void Label(float x, float y, float w, float h, std::string_view str_text, int FontSize,
                      glm::vec4 fontColor, engine::TextAnchor alignment);
    static void Label(float x, float y, float w, float h, std::string_view str_text, int FontSize,
                      glm::vec4 fontColor);
    static void Label(float x, float y, float w, float h, std::string_view str_text, int FontSize);
    // White, upper left, keeping the previous label's font size.
    static void Label(float x, float y, float w, float h, std::string_view str_text);
    static void Label(const engine::Rect& r, std::string_view str_text, int FontSize,
                      glm::vec4 fontColor, engine::TextAnchor alignment);
    // Draws nothing when the texture does not exist.
    static void DrawTexture(float x, float y, float w, float h, IMAGE_TYPE Image_Id);
    static void DrawTexture(const engine::Rect& r, IMAGE_TYPE Image_Id);
    static void DrawTexture(float x, float y, float w, float h, const engine::TexturePtr& tex);
    static void DrawTexture(const engine::Rect& r, const engine::TexturePtr& tex);

    static void BeginGroup(float x, float y, float w, float h, std::string_view str_text = {});
    static void BeginGroup(const engine::Rect& r, std::string_view str_text = {});
    static void EndGroup();
    static void Window(int id, float x, float y, float w, float h, const WindowFunction& func,
                       std::string_view str_text, const engine::GuiStyle& style);

    static std::string TextField(float x, float y, float w, float h, std::string_view str_text);
    static std::string TextField(float x, float y, float w, float h, std::string_view str_text,
                                 const engine::GuiStyle& style);
    static std::string PasswordField(float x, float y, float w, float h, std::string_view str_text,
                                     char32_t mask);
    static std::string PasswordField(float x, float y, float w, float h, std::string_view str_text,
                                     char32_t mask, const engine::GuiStyle& style);

    static void SetQualityLevel() {} // nothing to set on this platform

    // ---- Engine GUI state the screens set (reset by the engine before each component).
    static void setDepth(int depth);
    static void setEnabled(bool enabled);
    static bool enabled();

    // Back to start-up values; every engine does this as it ends.
    static void reset();
};
