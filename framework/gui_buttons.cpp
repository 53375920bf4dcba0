// Buttons and toggles of the screen GUI layer.
#include "framework/gui.h"

#include "framework/gui_detail.h"
#include "framework/images.h"

namespace {

using gui_detail::engineGui;

// The normal face alone decides whether a button answers the back key, so giving a button
// different art can also change how it behaves.
bool isBackFace(IMAGE_TYPE normal) {
    return normal == IMAGE_TYPE::BTN_BACK_NORMAL || normal == IMAGE_TYPE::BTN_BACK_RIGHT_NORMAL;
}

// The confirmation pop-ups' answers, which must work while a back press waits.
bool isYesNoFace(IMAGE_TYPE normal) {
    return normal == IMAGE_TYPE::BTN_NO_NORMAL || normal == IMAGE_TYPE::BTN_YES_NORMAL;
}

// All image buttons share style_Gui, so both faces must be set before each draw or the button
// shows those of the one drawn before it.
void setFaces(const engine::TexturePtr& normal, const engine::TexturePtr& active) {
    gui::style_Gui.normal.background = normal;
    gui::style_Gui.active.background = active;
}

// A frameless face for text toggles: the caption only.
const engine::GuiStyle& captionOnlyStyle() {
    // The lambda runs once, on the first call; later calls return the same style.
    static const engine::GuiStyle style = [] {
        engine::GuiStyle s;
        s.normal.textColor = glm::vec4(1.0f);
        s.alignment = engine::TextAnchor::MiddleCenter;
        return s;
    }();
    return style;
}

// Shared by the text buttons; a null style picks the engine call that takes none. The control is
// drawn before the back key is checked, so a pending back press leaves the button visible and only
// drops its click.
bool textButton(const engine::Rect& r, std::string_view text, const engine::GuiStyle* style) {
    gui::rect = r;
    engine::Gui* g = engineGui();
    if (!g) return false;
    const bool clicked = style ? g->button(r, text, *style) : g->button(r, text);
    if (gui::isBackKeyPressed || !clicked) return false;
    // Claimed only once the button really fires, so that the same tap is not answered again in a
    // later pass of the frame.
    gui_detail::claimTap();
    gui::playClickSound(nullptr);
    return true;
}

} // namespace

bool gui::Button(const engine::Rect& r, IMAGE_TYPE normalImage_Id, IMAGE_TYPE activeImage_Id,
                 bool isTouchEnable, engine::AudioSource* audioSource, std::string_view str_text) {
    rect = r;
    setFaces(Images::getTexture(normalImage_Id), Images::getTexture(activeImage_Id));
    engine::Gui* g = engineGui();
    // Without an engine GUI nothing is drawn and clicked stays false, but the back key can still
    // fire the button below.
    const bool clicked = g && g->button(r, str_text, style_Gui);

    const bool backFace = isBackFace(normalImage_Id);
    // With a back press pending, a click on a YES or NO face gets through here, while a click on
    // another face is dropped and has to pass the next test.
    bool fire = clicked && (!isBackKeyPressed || isYesNoFace(normalImage_Id));
    // Tested in order: a back button with a press pending fires without asking getTouch. For
    // example, BTN_BACK_NORMAL with isBackKeyPressed true fires with no click at all.
    if (!fire) fire = (isBackKeyPressed && backFace) || (isTouchEnable && getTouch(r));
    if (!fire) return false;

    // Uses up the press, so a second back button drawn afterwards does not fire on it too. A YES
    // or NO answer leaves the press pending.
    if (backFace) isBackKeyPressed = false;
    gui_detail::claimTap();
    playClickSound(audioSource);
    return true;
}

bool gui::Button(float x, float y, float w, float h, IMAGE_TYPE normalImage_Id,
                 IMAGE_TYPE activeImage_Id, bool isTouchEnable, engine::AudioSource* audioSource,
                 std::string_view str_text) {
    return Button(engine::Rect(x, y, w, h), normalImage_Id, activeImage_Id, isTouchEnable,
                  audioSource, str_text);
}

bool gui::Button(float x, float y, float w, float h, const engine::TexturePtr& texturenormal,
                 const engine::TexturePtr& textactive, std::string_view str_text) {
    setRect(x, y, w, h);
    setFaces(texturenormal, textactive);
    engine::Gui* g = engineGui();
    // The back key is not consulted, so a click counts even while a back press is pending.
    if (!g || !g->button(rect, str_text, style_Gui)) return false;
    gui_detail::claimTap();
    return true;
}

bool gui::Button(float x, float y, float w, float h, std::string_view str_text) {
    return textButton(engine::Rect(x, y, w, h), str_text, nullptr);
}

bool gui::Button(const engine::Rect& r, std::string_view str_text) {
    return textButton(r, str_text, nullptr);
}

bool gui::Button(float x, float y, float w, float h, std::string_view str_text,
                 const engine::GuiStyle& style) {
    // The style is passed by address and used only during this call, so a temporary is fine.
    return textButton(engine::Rect(x, y, w, h), str_text, &style);
}

bool gui::Button(const engine::Rect& r, std::string_view str_text, const engine::GuiStyle& style) {
    return textButton(r, str_text, &style);
}

bool gui::RepeatButton(const engine::Rect& r, IMAGE_TYPE normalImage_Id, IMAGE_TYPE activeImage_Id,
                       std::string_view str_text) {
    rect = r;
    setFaces(Images::getTexture(normalImage_Id), Images::getTexture(activeImage_Id));
    engine::Gui* g = engineGui();
    // No tap is claimed, because a held button has to report true again in the passes that follow.
    return g && g->repeatButton(r, str_text, style_Gui);
}

bool gui::RepeatButton(float x, float y, float w, float h, IMAGE_TYPE normalImage_Id,
                       IMAGE_TYPE activeImage_Id, std::string_view str_text) {
    return RepeatButton(engine::Rect(x, y, w, h), normalImage_Id, activeImage_Id, str_text);
}

bool gui::ToggleButton(float x, float y, float w, float h, IMAGE_TYPE offImage_Id,
                       IMAGE_TYPE onImage_Id, bool toggleFlag, engine::AudioSource* audioSource) {
    setRect(x, y, w, h);
    // The tap test decides only the sound; the returned value comes from the engine's toggle
    // below.
    if (getTouch(rect)) playClickSound(audioSource);
    engine::Gui* g = engineGui();
    if (!g) return toggleFlag;
    // The face follows the flag passed in, so the caller must store the result and pass it back
    // for the new face to appear.
    const engine::TexturePtr face = Images::getTexture(toggleFlag ? onImage_Id : offImage_Id);
    static const engine::GuiStyle frameless = engine::GuiStyle::none();
    return g->toggle(rect, toggleFlag, face, frameless);
}

bool gui::ToggleButton(float x, float y, float w, float h, std::string_view On_text,
                       std::string_view OFF_text, bool toggleFlag,
                       engine::AudioSource* audioSource) {
    setRect(x, y, w, h);
    if (getTouch(rect)) playClickSound(audioSource);
    engine::Gui* g = engineGui();
    // With no engine GUI the flag comes back unchanged, so a caller that stores the result loses
    // nothing.
    if (!g) return toggleFlag;
    return g->toggle(rect, toggleFlag, toggleFlag ? On_text : OFF_text, captionOnlyStyle());
}
