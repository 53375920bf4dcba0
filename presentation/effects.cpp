// The effects overlay: which picture each effect draws, the running duck, the delayed
// and self-ending effects.
#include "presentation/effects.h"

#include "framework/gui.h"
#include "framework/images.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_state.h"
#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "presentation/banners.h"
#include "presentation/camera_manager.h"
#include "presentation/cheer_girls.h"
#include "presentation/timing_flash.h"
#include "presentation/tutorial.h"

#include <array>

namespace {

struct EffectPicture {
    IMAGE_TYPE picture;
    engine::Rect rect;
    // Draws the full 960 x 640 backdrop under the picture; only the 4 and 6 go without it.
    bool background;
};

// The pictures of EFFECT_1_RUN .. EFFECT_WIDE, in effect order.
const std::array<EffectPicture, 14> kPictures{{
    {IMAGE_TYPE::TOV_TEX_EFFECT_1_RUN, {335, 175, 256, 224}, true},
    {IMAGE_TYPE::TOV_TEX_EFFECT_2_RUNS, {335, 175, 256, 224}, true},
    {IMAGE_TYPE::TOV_TEX_EFFECT_3_RUNS, {335, 175, 256, 224}, true},
    {IMAGE_TYPE::TOV_TEX_EFFECT_4_RUNS, {345, 180, 209, 231}, false},
    {IMAGE_TYPE::TOV_TEX_EFFECT_6_RUNS, {365, 180, 201, 235}, false},
    {IMAGE_TYPE::TOV_TEX_EFFECT_50_RUNS, {335, 175, 256, 224}, true},
    {IMAGE_TYPE::TOV_TEX_EFFECT_100_RUNS, {335, 175, 256, 200}, true},
    {IMAGE_TYPE::TOV_TEX_EFFECT_FREE_HITS, {355, 245, 256, 169}, true},
    {IMAGE_TYPE::TOV_TEX_EFFECT_NO_BALL, {350, 255, 256, 193}, true},
    {IMAGE_TYPE::TOV_TEX_EFFECT_NOT_OUT, {355, 175, 256, 201}, true},
    {IMAGE_TYPE::TOV_TEX_EFFECT_OUT, {270, 220, 476, 187}, true},
    {IMAGE_TYPE::TOV_TEX_EFFECT_POWER_PLAY, {365, 285, 256, 116}, true},
    {IMAGE_TYPE::TOV_TEX_EFFECT_RUN_OUT, {350, 255, 256, 188}, true},
    {IMAGE_TYPE::TOV_TEX_EFFECT_WIDE, {325, 275, 256, 86}, true},
}};

// The duck sheet's clip group and the size the whole sheet is drawn at.
constexpr float kDuckX = 808, kDuckY = 450;
// The whole sheet is drawn at this size, while duckAnimation's clip group, one cell large, lets a
// single frame show.
constexpr float kDuckSheetW = 465, kDuckSheetH = 345;

// A hit-and-score 1-, 2- or 3-run picture hands over to the next delivery after this.
constexpr float kRunCountEffectTime = 1.5f;

// An empty hook counts as false.
bool ask(const std::function<bool()>& hook) {
    return hook && hook();
}

} // namespace

// Switches the overlay to an effect, or off with NONE. _currentEffect selects the drawing method
// and showEffect says whether the overlay is on; NONE clears showEffect but leaves _currentEffect
// at its last value.
void Effects::DisplayEffect(EFFECTS effect) {
    currentEffect = effect;
    showEffect = true;
    if (effect == EFFECTS::DUCK_ANIMATION) {
        _currentEffect = Drawing::duckAnimation;
        totalcell = rowCount * colCount;
        const engine::TexturePtr sheet = Images::getTexture(IMAGE_TYPE::TEX_DUCK_SPRITE);
        width = sheet ? static_cast<float>(sheet->width()) : 0.0f;
        height = sheet ? static_cast<float>(sheet->height()) : 0.0f;
        // One cell of the sheet: 400 x 300 pixels in 4 columns and 3 rows would give 100 x 100. A
        // missing sheet gives 0 x 0. Both counts must be non-zero.
        size = {width / static_cast<float>(colCount), height / static_cast<float>(rowCount)};
        // Both counters restart here, so a second duck begins at the first frame with its full run
        // ahead.
        waitTime = 0.0f;
        duck_X = 0.0f;
    } else if (effect == EFFECTS::NONE) {
        showEffect = false;
        if (EffectHandler* rig = EffectHandler::SharedInstance()) rig->resetEffectVariables();
        stopcoroutine = false;
        // The hard cancel: a pending delayed effect and the hit-and-score auto-end go too.
        stopAllRoutines();
    } else {
        _currentEffect = Drawing::diplayEffect;
        // Only hit-and-score mode ends these pictures by itself; elsewhere the effect stays until
        // another call changes it.
        if (ask(hooks.isFunMode) && isRunCountEffect(currentEffect))
            startRoutine(endRunCountEffect());
    }
    engine().stateLog.publishForScene("effect", static_cast<int>(currentEffect));
}

// Closes a run-count picture and hands the match back to the pitch view. The wait is in scaled
// time, so a pause holds it.
engine::Routine Effects::endRunCountEffect() {
    co_await engine::wait(kRunCountEffectTime);
    showEffect = false;
    // The effect may have changed during the wait, so it is tested again. This has to come before
    // the NONE below, which overwrites currentEffect.
    if (hooks.showPitch && isRunCountEffect(currentEffect)) hooks.showPitch();
    // The NONE stops every routine of the overlay, this one included: it must come last.
    DisplayEffect(EFFECTS::NONE);
}

// Returns at once; the effect appears after sec scaled seconds. Despite its name, stopcoroutine
// set to true lets the delayed effect through, and false drops it.
void Effects::DisplayEffectAfter(EFFECTS effect, float sec) {
    stopcoroutine = true;
    startRoutine(displayEffectAfterDelay(effect, sec));
}

engine::Routine Effects::displayEffectAfterDelay(EFFECTS effect, float sec) {
    co_await engine::wait(sec);
    // Read on waking, not when scheduled, so clearing the flag during the wait is enough to drop
    // the effect. DisplayEffect may stop this very routine, so nothing should follow the call.
    if (stopcoroutine) DisplayEffect(effect);
}

// showEffect is not tested here; that check is left to the caller.
void Effects::EffectsGUI() {
    switch (_currentEffect) {
    case Drawing::diplayEffect:
        diplayEffect();
        break;
    case Drawing::duckAnimation:
        duckAnimation();
        break;
    case Drawing::None:
        break;
    }
}

void Effects::diplayEffect() {
    const int value = static_cast<int>(currentEffect);
    // The effect's number is the index into kPictures, 0 to 13, so the table and the enum must
    // keep the same order. A number outside that range draws nothing.
    if (value < 0 || value >= static_cast<int>(kPictures.size())) return;
    const EffectPicture& p = kPictures[static_cast<std::size_t>(value)];
    if (p.background) gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(p.rect, p.picture);
    // Repeated on every pass, so fireworks put out while this picture is still being drawn come
    // back on the next pass.
    if (currentEffect == EFFECTS::EFFECT_4_RUNS || currentEffect == EFFECTS::EFFECT_6_RUNS) {
        // The boundary's fireworks, until the umpire's decision or the director puts
        // them out.
        if (CameraManager* director = CameraManager::SharedInstance())
            if (director->NewEffectsParticleCamera)
                director->NewEffectsParticleCamera->setEnabled(true);
        if (engine::GameObject* fireworks = hooks.fireworks ? hooks.fireworks() : nullptr)
            fireworks->setActive(true);
    }
}

// Draws one frame of the running duck and counts its run. Both counters grow per pass, not by
// elapsed time. The clip group stays where it is: duck_X only measures progress, so a 960-wide
// screen takes 192 passes of 5.
void Effects::duckAnimation() {
    duck_X += 5.0f;
    waitTime += 0.01f;
    const int cells = rowCount * colCount;
    // With framePerSeconds at 10 and 12 cells, a waitTime of 0.25 gives frame 2. Frames wrap round
    // after the last cell.
    index = static_cast<int>(waitTime * static_cast<float>(framePerSeconds)) % cells;
    if (totalcell > 0) index %= totalcell;
    const int column = index % colCount;
    const int row = index / colCount;
    // Cells run row by row, and the sheet is shifted left and up until the wanted one lies in the
    // clip group. With 4 columns, index 6 is column 2, row 1: two cell widths left, one height up.
    offset = {-size.x * static_cast<float>(column), -size.y * static_cast<float>(row)};

    gui::BeginGroup(kDuckX, kDuckY, size.x, size.y);
    gui::DrawTexture(offset.x, offset.y, kDuckSheetW, kDuckSheetH, IMAGE_TYPE::TEX_DUCK_SPRITE);
    gui::EndGroup();

    // The duck lasts only while the batsman is walking off. If he is not, or the hook is empty,
    // the effect ends after this one drawing.
    if (!ask(hooks.batsmanLeaving)) {
        DisplayEffect(EFFECTS::NONE);
        return;
    }
    if (duck_X < static_cast<float>(engine().screenWidth())) return;
    // Reached only when the duck has run its full distance; the early end above does not call this
    // hook.
    if (hooks.duckRanOff) hooks.duckRanOff();
    DisplayEffect(EFFECTS::NONE);
}

// ---- The effect rig.

namespace {

// Null for a missing object as well as for one without a renderer, so rig parts that are not set
// are skipped.
engine::MeshRenderer* rendererOf(engine::GameObject* object) {
    return object ? object->getComponent<engine::MeshRenderer>() : nullptr;
}

void setTexture(engine::GameObject* object, IMAGE_TYPE id) {
    if (engine::MeshRenderer* r = rendererOf(object); r && r->material)
        r->material->texture = Images::getTexture(id);
}

constexpr float kBlurDelay = 0.05f;
constexpr float kRigTime = 1.4f;
// Speeds up only the plate's clip; the rig still stays up for kRigTime.
constexpr float kFunModePlateSpeed = 4.0f;

} // namespace

// Covers the whole rig, blur included. StartEffect switches on its own shorter list, because the
// blur is enabled separately.
void EffectHandler::setRendersEnabled(bool on) {
    for (engine::GameObject* o : {glowRight, glowLeft, EffectType, Yellow_Patch, BlurEffect})
        if (engine::MeshRenderer* r = rendererOf(o)) r->setEnabled(on);
    if (effectCamera) effectCamera->setEnabled(on);
}

// Shows the rig for one effect: parts on, plate clip playing, plate texture chosen, then two
// timers for the blur and the end. showEffect lets update turn the parts until endEffectAfter or
// resetEffectVariables clears it.
void EffectHandler::StartEffect(EFFECTS effect) {
    showEffect = true;
    for (engine::GameObject* o : {glowRight, glowLeft, EffectType, Yellow_Patch})
        if (engine::MeshRenderer* r = rendererOf(o)) r->setEnabled(true);
    if (effectCamera) effectCamera->setEnabled(true);
    curentEffet = effect;
    if (EffectUmpireDecision) {
        if (engine::AnimationState* s = EffectUmpireDecision->state("EffectUmpireDecision"))
            s->setSpeed(ask(hooks.isFunMode) ? kFunModePlateSpeed : 1.0f);
        EffectUmpireDecision->play();
    }
    // Relies on the plate images following TEX_EFFECT_1_RUN in the same order as the effects:
    // effect number 3 takes the third image after it. The sum is used only if the range test below
    // passes.
    const int plate = static_cast<int>(IMAGE_TYPE::TEX_EFFECT_1_RUN) + static_cast<int>(effect);
    if (effect >= EFFECTS::EFFECT_1_RUN && effect <= EFFECTS::EFFECT_WIDE)
        setTexture(EffectType, static_cast<IMAGE_TYPE>(plate));
    engine::MeshRenderer* glow = rendererOf(glowRight);
    // The right glow's empty texture marks the first use: all four shared textures are set then
    // and kept for later effects. Without a material on that glow, none of them is set.
    if (glow && glow->material && !glow->material->texture) {
        setTexture(glowRight, IMAGE_TYPE::TEX_ROUND_GLOW_PATCH);
        setTexture(glowLeft, IMAGE_TYPE::TEX_ROUND_GLOW_PATCH);
        setTexture(BlurEffect, IMAGE_TYPE::TEX_BLUR_SPRITE);
        setTexture(Yellow_Patch, IMAGE_TYPE::TEX_YELLOW_PATCH);
    }
    startBlurEffect = true;
    startRoutine(enableBlurAfter(kBlurDelay));
    startRoutine(endEffectAfter(kRigTime));
}

engine::Routine EffectHandler::enableBlurAfter(float sec) {
    co_await engine::wait(sec);
    if (engine::MeshRenderer* r = rendererOf(BlurEffect)) r->setEnabled(true);
}

// Takes the rig down after sec scaled seconds. The plate's texture is dropped, since StartEffect
// picks one for each effect, while the glow, blur and patch textures stay.
engine::Routine EffectHandler::endEffectAfter(float sec) {
    co_await engine::wait(sec);
    showEffect = false;
    setRendersEnabled(false);
    if (engine::MeshRenderer* r = rendererOf(EffectType); r && r->material)
        r->material->texture = nullptr;
    if (EffectUmpireDecision) EffectUmpireDecision->rewind();
    // Must run before curentEffet is cleared below, or the test would no longer see which effect
    // has just ended.
    if (hooks.showPitch && isRunCountEffect(curentEffet)) hooks.showPitch();
    curentEffet = EFFECTS::NONE;
}

// The immediate take-down, used by Effects when it gets NONE. Unlike endEffectAfter it neither
// calls showPitch nor clears curentEffet.
void EffectHandler::resetEffectVariables() {
    showEffect = false;
    setRendersEnabled(false);
    if (engine::MeshRenderer* r = rendererOf(EffectType); r && r->material)
        r->material->texture = nullptr;
    if (EffectUmpireDecision) EffectUmpireDecision->rewind();
}

void EffectHandler::update() {
    if (!showEffect) return;
    // Scaled by deltaTime, so the parts stand still while timeScale is 0. The glows turn against
    // each other and the yellow patch at twice their rate.
    const float step = static_cast<float>(Speed) * engine().time.deltaTime;
    if (glowRight) glowRight->transform().rotate({0.0f, step, 0.0f});
    if (glowLeft) glowLeft->transform().rotate({0.0f, -step, 0.0f});
    if (Yellow_Patch) Yellow_Patch->transform().rotate({0.0f, -2.0f * step, 0.0f});
    if (!startBlurEffect) return;
    // The cell comes from the game clock, not from the start of the effect. With fps 10 and
    // totalCells 8, time 12.3 gives 123 % 8 = 3.
    const int cell =
        totalCells > 0 ? static_cast<int>(static_cast<float>(fps) * engine().time.time) % totalCells
                       : 0;
    // This cell is still placed below; from the next update on the blur keeps it and no longer
    // animates.
    if (cell > 5) startBlurEffect = false;
    engine::MeshRenderer* blur = rendererOf(BlurEffect);
    // The grid counts are divisors below, so zero or negative values stop here.
    if (!blur || !blur->material || colCount <= 0 || rowCount <= 0) return;
    const float cols = static_cast<float>(colCount), rows = static_cast<float>(rowCount);
    blur->material->textureScale = {1.0f / cols, 1.0f / rows};
    // Row 0 gets the highest vertical offset and later rows count down. In a 4 x 4 grid with
    // colNumber and rowNumber at 0, cell 5 is column 1, row 1: offset 0.25 across and 1 - 0.25 -
    // 0.25 = 0.5 up.
    blur->material->textureOffset = {static_cast<float>(colNumber + cell % colCount) / cols,
                                     1.0f - 1.0f / rows -
                                         static_cast<float>(rowNumber + cell / colCount) / rows};
    blur->setEnabled(true);
}

// Puts all the overlays on one object, so they are deactivated or destroyed together. No hooks are
// installed here; until they are, the steps that depend on them are skipped.
void addMatchOverlays(engine::World& world) {
    engine::GameObject& overlays = world.createObject("Effects");
    overlays.addComponent<Effects>();
    overlays.addComponent<Banners>();
    overlays.addComponent<Tutorial>();
    overlays.addComponent<EffectHandler>();
    overlays.addComponent<CheerGirls>();
    overlays.addComponent<TimingFlash>(); // the stroke's timing over the striker
}
