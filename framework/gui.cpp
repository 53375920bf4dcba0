/*
 * Holds the GUI layer's shared state and finds two resources on demand: the label skin and the
 * source that plays clicks. Each is remembered with the engine or world it came from, so a later
 * engine gets a fresh skin and clicks need an owner set again. A reset returns everything here,
 * and the touch code's tap gate, to start-up values.
 */
#include "framework/gui.h"

#include "framework/gui_detail.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

#include <cstdint>

bool gui::isBackKeyPressed = false;
int gui::backKeycount = 0;
engine::Rect gui::rect{0.0f, 0.0f, 960.0f, 640.0f};
engine::Rect gui::scalerect{0.0f, 0.0f, 960.0f, 640.0f};
glm::vec3 gui::vect3{1.0f, 1.0f, 0.1f};
glm::vec2 gui::vect2{0.0f};
engine::GuiStyle gui::style_Gui;
std::function<bool()> gui::clickSoundOn;

namespace {

struct SkinSlot {
    const engine::Engine* owner = nullptr; // the skin's font belongs to this engine's session
    std::unique_ptr<engine::GuiSkin> skin;
};
SkinSlot& skinSlot() {
    static SkinSlot slot;
    return slot;
}

// The click-sound source, held by id so a destroyed object or a finished engine is
// never touched.
struct ClickSlot {
    const engine::World* world = nullptr;
    std::uint64_t sourceId = 0;
};
ClickSlot& clickSlot() {
    static ClickSlot slot;
    return slot;
}

bool soundSwitchedOn() {
    return !gui::clickSoundOn || gui::clickSoundOn();
}

} // namespace

engine::GuiSkin& gui::skin_Gui() {
    SkinSlot& slot = skinSlot();
    engine::Engine* e = engine::Engine::current();
    // A skin built while no engine ran has a null owner, so the first call under an engine
    // replaces it.
    if (!slot.skin || slot.owner != e) {
        slot.owner = e;
        std::shared_ptr<engine::GuiSkin> loaded =
            e ? e->gui().loadSkin("FontSkin/FontSkin") : nullptr;
        // The slot takes its own copy, because labels restyle it on each call and would otherwise
        // alter the shared skin.
        if (loaded)
            slot.skin = std::make_unique<engine::GuiSkin>(*loaded);
        else if (e)
            slot.skin = std::make_unique<engine::GuiSkin>(e->gui().skin());
        else
            slot.skin = std::make_unique<engine::GuiSkin>();
    }
    return *slot.skin;
}

void gui::setClickSoundOwner(engine::GameObject* owner) {
    ClickSlot& slot = clickSlot();
    // Cleared first, so a null owner leaves no default source.
    slot = ClickSlot{};
    if (!owner) return;
    engine::AudioSource* source = owner->getComponent<engine::AudioSource>();
    if (!source) source = &owner->addComponent<engine::AudioSource>();
    slot.world = &owner->world();
    slot.sourceId = source->instanceId();
}

engine::AudioSource* gui::clickSoundSource() {
    const ClickSlot& slot = clickSlot();
    engine::Engine* e = engine::Engine::current();
    // An id counts only in the world it was taken from; 0 means no owner was set.
    if (!e || slot.world != &e->world || slot.sourceId == 0) return nullptr;
    return dynamic_cast<engine::AudioSource*>(e->world.componentById(slot.sourceId));
}

void gui::playClickSound(engine::AudioSource* audioSource) {
    if (!soundSwitchedOn()) return;
    engine::AudioSource* source = audioSource ? audioSource : clickSoundSource();
    engine::Engine* e = engine::Engine::current();
    if (!source || !e) return;
    if (engine::AudioClipPtr clip = engine::loadAudioClip(e->resources, "SOUNDS/BUTTON_CLICK"))
        source->playOneShot(clip);
}

namespace {
const bool kResetAtEnd = engine::Engine::resetAtEnd(&gui::reset);
} // namespace

void gui::reset() {
    isBackKeyPressed = false;
    backKeycount = 0;
    rect = scalerect = engine::Rect(0.0f, 0.0f, 960.0f, 640.0f);
    vect3 = glm::vec3(1.0f, 1.0f, 0.1f);
    vect2 = glm::vec2(0.0f);
    style_Gui = engine::GuiStyle{};
    skinSlot() = SkinSlot{};
    clickSlot() = ClickSlot{};
    clickSoundOn = {};
    // A frame number kept from the ended engine could match one in the next and turn its tap away.
    gui_detail::resetTapGate();
}
