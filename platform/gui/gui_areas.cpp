// Areas that move and clip what is inside them: groups, windows and scroll views.
#include "platform/gui/gui.h"
#include "platform/gui/gui_internal.h"

#include <algorithm>

namespace engine {
namespace {

// Thumbs of this width lie inside the right and bottom edges of the view. The scrollable range is
// worked out from the full view size and does not subtract them.
constexpr float kScrollBarWidth = 6.0f; // GUI units

} // namespace

// Opens a nested area. The rect is converted while the parent frame is still on top, so it is read
// in the parent's coordinates. The clip is cut by the parent's, and offsets add up: a group at
// (100, 50) inside one at (20, 10) gets the offset (120, 60).
void GuiOps::pushArea(Gui& g, const Rect& rect, glm::vec2 contentOrigin) {
    Gui::Impl& im = *g.impl_;
    const GuiClipFrame& parent = im.clips.back();
    GuiClipFrame frame;
    frame.clip = toScreen(g, rect).intersect(parent.clip);
    frame.offset = parent.offset + contentOrigin;
    im.clips.push_back(frame);
}

void Gui::beginGroup(const Rect& rect) {
    GuiOps::pushArea(*this, rect, rect.position());
}

// The background is drawn before the group opens, because the rect is relative to the parent.
// Drawing it afterwards would add the rect's position twice.
void Gui::beginGroup(const Rect& rect, std::string_view text, const GuiStyle& style) {
    GuiOps::drawStyled(*this, rect, text, nullptr, style, false, false);
    beginGroup(rect);
}

// Recording and pushArea read the top frame without checking for an empty stack, so one frame has
// to remain.
void Gui::endGroup() {
    // The screen-wide frame at the bottom stays: an extra endGroup does no harm.
    if (impl_->clips.size() > 1) impl_->clips.pop_back();
}

// The body offers its press before the content runs, so at equal depth the controls inside, being
// called later, win over it.
Rect Gui::window(int id, const Rect& rect, const WindowFunction& content, std::string_view text,
                 const GuiStyle& style) {
    const ControlId body = GuiOps::nextId(*this);
    // The window's body takes presses that miss its controls, so nothing under it reacts.
    if (enabled && event_.type == GuiEventType::MouseDown && GuiOps::pointerOver(*this, rect))
        GuiOps::offerPress(*this, body, PressCandidate::Kind::Blocker);
    if (isRepaint()) {
        GuiOps::drawStyled(*this, rect, {}, nullptr, style, false, false);
        if (!text.empty()) {
            // The caption sits in the top band the padding leaves free.
            const float fontSize =
                static_cast<float>(style.fontSize > 0 ? style.fontSize : skin().fontSize);
            // With a font size of 16 and a top padding of 10 the band is 24 units high, so a small
            // padding cannot squash the caption.
            const float band = std::max(style.padding.top, fontSize * 1.5f);
            GuiStyle caption = style;
            // The vertical padding is dropped so that the caption centres in the band instead of
            // being pushed below it.
            caption.padding = RectOffset(style.padding.left, style.padding.right, 0.0f, 0.0f);
            // The remainder keeps the horizontal part of the alignment: anchor value 7 gives
            // column 1 and so anchor 4.
            const int column = static_cast<int>(style.alignment) % 3;
            caption.alignment = static_cast<TextAnchor>(3 + column); // middle row
            const GuiStyleState& state = style.state(false, false);
            if (state.textColor.a > 0.0f)
                GuiOps::recordText(*this,
                                   caption.padding.shrink(Rect(rect.x, rect.y, rect.width, band)),
                                   text, caption, state.textColor);
        }
    }
    beginGroup(rect);
    // The content runs on each pass, not just on repaint, because its controls need the input
    // events and have to take the same ids every time.
    if (content) content(id);
    endGroup();
    return rect;
}

glm::vec2 Gui::beginScrollView(const Rect& position, glm::vec2 scrollPosition, const Rect& viewRect,
                               bool alwaysShowHorizontal, bool alwaysShowVertical) {
    Impl& im = *impl_;
    const ControlId id = GuiOps::nextId(*this);
    if (enabled && event_.type == GuiEventType::MouseDown && event_.button == 0 &&
        GuiOps::pointerOver(*this, position))
        GuiOps::offerPress(*this, id, PressCandidate::Kind::ScrollView);

    // A view 200 high over content 500 high can scroll by 300. Content smaller than the view gives
    // 0 rather than a negative range.
    const glm::vec2 maxScroll = glm::max(glm::vec2(0.0f), viewRect.size() - position.size());
    if (im.drag.id == id && event_.type == GuiEventType::MouseDrag) {
        const glm::vec2 delta = GuiOps::scrollDragStep(*this, event_.mousePosition);
        // The drag step is in pixels and the scroll position in GUI units: at a scale of 2, a step
        // of 10 pixels scrolls by 5. The lower bound keeps a zero scale from dividing by zero.
        const glm::vec2 scale = glm::max(GuiOps::matrixScale(*this), glm::vec2(1e-6f));
        scrollPosition -= delta / scale; // content follows the finger
        changed = changed || delta != glm::vec2(0.0f);
    }
    // Clamping happens on every pass, so a position left over from longer content is corrected
    // even without a drag. The caller has to keep the returned value.
    scrollPosition = glm::clamp(scrollPosition, glm::vec2(0.0f), maxScroll);

    // The thumbs are recorded before the area is pushed, so they stay fixed in the parent's
    // coordinates while the content moves.
    if (isRepaint()) {
        const TexturePtr& thumb = skin().scrollThumb.normal.background;
        if (maxScroll.y > 0.0f || alwaysShowVertical) {
            // For a view of 200 over content of 500 the fraction is 0.4 and the thumb 80 high.
            // Scrolled by 150 of 300, it sits 60 below the top.
            const float visible =
                viewRect.height > 0.0f ? std::min(1.0f, position.height / viewRect.height) : 1.0f;
            const float h = position.height * visible;
            const float t = maxScroll.y > 0.0f ? scrollPosition.y / maxScroll.y : 0.0f;
            GuiOps::recordTexture(
                *this,
                GuiOps::toScreen(*this,
                                 Rect(position.xMax() - kScrollBarWidth,
                                      position.y + (position.height - h) * t, kScrollBarWidth, h)),
                thumb, glm::vec2(0.0f), glm::vec2(1.0f), SpriteBlend::Straight, glm::vec4(1.0f));
        }
        if (maxScroll.x > 0.0f || alwaysShowHorizontal) {
            const float visible =
                viewRect.width > 0.0f ? std::min(1.0f, position.width / viewRect.width) : 1.0f;
            const float w = position.width * visible;
            // A bar that is shown although nothing can scroll has a range of 0, so the division is
            // skipped and the thumb stays at the start.
            const float t = maxScroll.x > 0.0f ? scrollPosition.x / maxScroll.x : 0.0f;
            GuiOps::recordTexture(
                *this,
                GuiOps::toScreen(*this,
                                 Rect(position.x + (position.width - w) * t,
                                      position.yMax() - kScrollBarWidth, w, kScrollBarWidth)),
                thumb, glm::vec2(0.0f), glm::vec2(1.0f), SpriteBlend::Straight, glm::vec4(1.0f));
        }
    }
    // Content at the view rect's corner plus the scroll position lands on the corner of the
    // visible area. With the area at y 10 and a scroll of 50, a control at y 50 appears at y 10.
    GuiOps::pushArea(*this, position, position.position() - scrollPosition - viewRect.position());
    im.scrollStack.push_back(id);
    return scrollPosition;
}

// Undoes both pushes of beginScrollView, the id and the clip frame, so the two calls have to be
// paired.
void Gui::endScrollView() {
    if (!impl_->scrollStack.empty()) impl_->scrollStack.pop_back();
    endGroup();
}

} // namespace engine
