// The GUI's passes, coordinates and the choice of which control a press belongs to.
#include "platform/gui/gui.h"

#include "platform/app/engine.h"
#include "platform/gui/gui_internal.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A press that travels further than this inside a scroll view scrolls it instead.
constexpr float kScrollSlopPixels = 10.0f;

bool isPointerEvent(GuiEventType t) {
    return t == GuiEventType::MouseDown || t == GuiEventType::MouseUp ||
           t == GuiEventType::MouseDrag || t == GuiEventType::MouseMove;
}

} // namespace

Gui::Gui(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    impl_->white = Texture::solid(255, 255, 255);
    impl_->white->mipmaps = false;
    impl_->clips.reserve(16);
    impl_->candidates.reserve(64);
    impl_->records.reserve(256);
    impl_->sorted.reserve(256);
}

Gui::~Gui() = default;

glm::vec2 Gui::mousePosition() const {
    const glm::vec4 p = glm::inverse(matrix) * glm::vec4(GuiOps::pointerPixels(*this), 0.0f, 1.0f);
    const glm::vec2 offset = impl_->clips.empty() ? glm::vec2(0.0f) : impl_->clips.back().offset;
    return glm::vec2(p.x, p.y) - offset;
}

void Gui::beginPass(const GuiEvent& event) {
    event_ = event;
    Impl& im = *impl_;
    im.componentIndex = 0;
    im.callIndex = 0;
    im.order = 0;
    im.candidates.clear();
    changed = false;
    if (isRepaint()) {
        im.recordCount = 0;
        im.fontsUsed.clear();
    }
    beginComponent();
}

void Gui::beginComponent() {
    matrix = glm::mat4(1.0f);
    depth = 0;
    enabled = true;
    color = glm::vec4(1.0f);
    Impl& im = *impl_;
    ++im.componentIndex;
    im.callIndex = 0;
    // Groups a screen left open end with it.
    im.clips.clear();
    im.clips.push_back({glm::vec2(0.0f), Rect(0.0f, 0.0f, static_cast<float>(engine_.screenWidth()),
                                              static_cast<float>(engine_.screenHeight()))});
    im.scrollStack.clear();
}

void Gui::endPass() {
    Impl& im = *impl_;
    switch (event_.type) {
    case GuiEventType::MouseDown:
        GuiOps::resolvePress(*this);
        break;
    case GuiEventType::MouseUp:
        im.hot = 0;
        im.drag = {};
        break;
    case GuiEventType::Repaint:
        GuiOps::finishRepaint(*this);
        break;
    default:
        break;
    }
}

ControlId GuiOps::nextId(Gui& g) {
    Gui::Impl& im = *g.impl_;
    ++im.callIndex;
    return (static_cast<ControlId>(im.componentIndex) << 32) | static_cast<ControlId>(im.callIndex);
}

glm::vec2 GuiOps::pointerPixels(const Gui& g) {
    const GuiEvent& e = g.event_;
    if (isPointerEvent(e.type) || e.type == GuiEventType::KeyDown || e.type == GuiEventType::KeyUp)
        return e.mousePosition;
    // Layout and repaint carry no position: ask the input where the pointer is now.
    const glm::vec2 m = g.engine_.input.mousePosition();
    return {m.x, static_cast<float>(g.engine_.screenHeight()) - m.y};
}

glm::vec2 GuiOps::matrixScale(const Gui& g) {
    return {std::abs(g.matrix[0][0]), std::abs(g.matrix[1][1])};
}

Rect GuiOps::toScreen(const Gui& g, const Rect& local) {
    const glm::vec2 offset =
        g.impl_->clips.empty() ? glm::vec2(0.0f) : g.impl_->clips.back().offset;
    const glm::vec2 p0 = local.position() + offset;
    const glm::vec4 a = g.matrix * glm::vec4(p0, 0.0f, 1.0f);
    const glm::vec4 b = g.matrix * glm::vec4(p0 + local.size(), 0.0f, 1.0f);
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool GuiOps::pointerOver(const Gui& g, const Rect& local) {
    const glm::vec2 p = pointerPixels(g);
    return toScreen(g, local).contains(p) && g.impl_->clips.back().clip.contains(p);
}

glm::vec4 GuiOps::tint(const Gui& g, glm::vec4 c) {
    c *= g.color;
    if (!g.enabled) c.a *= 0.5f;
    return c;
}

void GuiOps::offerPress(Gui& g, ControlId id, PressCandidate::Kind kind) {
    Gui::Impl& im = *g.impl_;
    im.candidates.push_back({id, g.depth, im.order++, kind});
}

// The press goes to the candidate on top: the lowest depth, and at equal depth the one
// called last (it was drawn over the others). A blocker (a window's body) takes the
// press for nobody. The innermost scroll view under the pointer starts a drag unless
// something above it took the press.
void GuiOps::resolvePress(Gui& g) {
    Gui::Impl& im = *g.impl_;
    const PressCandidate* top = nullptr;
    const PressCandidate* scroll = nullptr;
    for (const PressCandidate& c : im.candidates) {
        if (c.kind == PressCandidate::Kind::ScrollView) {
            if (!scroll || c.depth < scroll->depth ||
                (c.depth == scroll->depth && c.order > scroll->order))
                scroll = &c;
            continue;
        }
        if (!top || c.depth < top->depth || (c.depth == top->depth && c.order > top->order))
            top = &c;
    }
    im.hot = 0;
    im.focus = 0;
    im.drag = {};
    if (top && top->kind != PressCandidate::Kind::Blocker) {
        im.hot = top->id;
        if (top->kind == PressCandidate::Kind::TextField) im.focus = top->id;
    }
    if (scroll && (!top || scroll->depth <= top->depth)) {
        im.drag.id = scroll->id;
        im.drag.last = g.event_.mousePosition;
    }
    im.candidates.clear();
}

GuiOps::Press GuiOps::press(Gui& g, ControlId id, const Rect& local, PressCandidate::Kind kind) {
    Gui::Impl& im = *g.impl_;
    Press p;
    p.inside = pointerOver(g, local);
    if (!g.enabled) return p;
    switch (g.event_.type) {
    case GuiEventType::MouseDown:
        if (p.inside && g.event_.button == 0) offerPress(g, id, kind);
        break;
    case GuiEventType::MouseUp:
        p.clicked = im.hot == id && p.inside;
        break;
    default:
        break;
    }
    p.held = im.hot == id && p.inside && g.event_.type != GuiEventType::MouseUp;
    return p;
}

glm::vec2 GuiOps::scrollDragStep(Gui& g, glm::vec2 pointer) {
    Gui::Impl& im = *g.impl_;
    glm::vec2 deltaPixels = pointer - im.drag.last;
    im.drag.last = pointer;
    im.drag.travelled += std::abs(deltaPixels.x) + std::abs(deltaPixels.y);
    if (!im.drag.scrolling && im.drag.travelled > kScrollSlopPixels) {
        im.drag.scrolling = true;
        im.hot = 0; // the press became a scroll: the button under it must not fire
    }
    return im.drag.scrolling ? deltaPixels : glm::vec2(0.0f);
}

} // namespace engine
