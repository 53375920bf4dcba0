#pragma once
// The effects overlay: the picture a delivery's outcome puts over the match (a four, an
// out, a wide, a free hit ...) and the running duck that follows a batsman out for no
// runs. The umpire, the ball, the keeper, the catching fielder and the match controller
// raise effects; the match controller's GUI pass draws the overlay while showEffect is
// set. A picture stays until something asks for another effect or NONE; in hit-and-score
// mode the 1-, 2- and 3-run pictures clear themselves after 1.5 s and start the next
// delivery.
//
// EffectHandler is the 3D effect rig (glows, plate, yellow patch and blur sprite seen
// through its own camera). Nothing in the match starts it, but every NONE resets it.
//
// Both read and move the match through `hooks`, which the match controller installs; a
// hook left empty means there is no match, and the step that needs it is skipped.
#include "framework/shared_instance.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>

namespace engine {
class Animation;
class Camera;
class GameObject;
} // namespace engine

enum class EFFECTS : std::int32_t {
    EFFECT_1_RUN = 0,
    EFFECT_2_RUNS = 1,
    EFFECT_3_RUNS = 2,
    EFFECT_4_RUNS = 3,
    EFFECT_6_RUNS = 4,
    EFFECT_50_RUNS = 5,
    EFFECT_100_RUNS = 6,
    EFFECT_FREE_HITS = 7,
    EFFECT_NO_BALL = 8,
    EFFECT_NOT_OUT = 9,
    EFFECT_OUT = 10,
    EFFECT_POWER_PLAY = 11,
    EFFECT_RUN_OUT = 12,
    EFFECT_WIDE = 13,
    MAIN_MENU_CHARACTER = 14,
    DUCK_ANIMATION = 15,
    NONE = 16,
};

// The 1-, 2- and 3-run effects: the ones that hand over to the next delivery by
// themselves.
inline bool isRunCountEffect(EFFECTS effect) {
    return static_cast<std::int32_t>(effect) <= static_cast<std::int32_t>(EFFECTS::EFFECT_3_RUNS);
}

// What the overlay and the rig read from the match, and the two ways they move it on.
struct EffectsHooks {
    std::function<bool()> isFunMode;
    std::function<void()> showPitch; // hands the match back to the pitch view
    std::function<engine::GameObject*()> fireworks;
    std::function<bool()> batsmanLeaving; // the out batsman is walking off
    // The duck has run across the screen: the match decides whether the innings goes on.
    std::function<void()> duckRanOff;
};

class Effects : public engine::Component {
  public:
    enum class Drawing : int { None = 0, diplayEffect = 1, duckAnimation = 2 };

    static Effects* SharedInstance() { return SharedInstanceCache<Effects>::get(); }

    Drawing _currentEffect = Drawing::None; // the drawing routine
    EFFECTS currentEffect = EFFECTS::NONE;  // the effect last requested
    bool showEffect = false;                // the controller draws the overlay while set
    bool stopcoroutine = false;             // a delayed effect is pending and still wanted
    int rowCount = 3;                       // the duck sheet
    int colCount = 3;
    int framePerSeconds = 65; // duck cells per unit of waitTime
    int totalcell = 0;
    float width = 0.0f; // the duck sheet's pixel size
    float height = 0.0f;
    glm::vec2 size{0.0f};   // one cell
    glm::vec2 offset{0.0f}; // where the sheet sits inside the one-cell clip group
    int index = 0;
    float waitTime = 0.0f; // the duck's clock: 0.01 per GUI pass
    float duck_X = 0.0f;   // the duck's progress: 5 per GUI pass

    EffectsHooks hooks;

    // Shows `effect` now, or clears the overlay (and every pending timer) with NONE.
    void DisplayEffect(EFFECTS effect);
    // Shows `effect` after `sec` seconds of game time unless NONE comes first.
    void DisplayEffectAfter(EFFECTS effect, float sec);
    // Runs the current drawing routine; the match controller calls it each GUI pass while
    // showEffect is set.
    void EffectsGUI();

    // The drawing routines.
    void diplayEffect();
    void duckAnimation();

  private:
    engine::Routine displayEffectAfterDelay(EFFECTS effect, float sec);
    engine::Routine endRunCountEffect();
};

class EffectHandler : public engine::Component {
  public:
    static EffectHandler* SharedInstance() { return SharedInstanceCache<EffectHandler>::get(); }

    engine::GameObject* glowRight = nullptr;
    engine::GameObject* glowLeft = nullptr;
    engine::GameObject* EffectType = nullptr; // the plate carrying the picture
    engine::GameObject* Yellow_Patch = nullptr;
    engine::GameObject* BlurEffect = nullptr;
    int Speed = 300; // degrees per second
    bool startBlurEffect = false;
    bool showEffect = false;
    engine::Camera* effectCamera = nullptr;
    engine::Animation* EffectUmpireDecision = nullptr; // the plate's animation
    EFFECTS curentEffet = EFFECTS::NONE;
    int colCount = 3;
    int rowCount = 3;
    int rowNumber = 0;
    int colNumber = 0;
    int totalCells = 9;
    int fps = 3; // blur cells per second

    EffectsHooks hooks;

    // Lights the rig with `effect`'s plate for 1.4 s.
    void StartEffect(EFFECTS effect);
    // Turns the rig off at once.
    void resetEffectVariables();

    void update() override;

  private:
    void setRendersEnabled(bool on);
    engine::Routine enableBlurAfter(float sec);
    engine::Routine endEffectAfter(float sec);
};

namespace engine {
class World;
}

// The match's overlay object "Effects": the effects overlay, the banner plate, the help
// markers, the (unrigged) effect rig and the cheer girls' starter.
void addMatchOverlays(engine::World& world);
