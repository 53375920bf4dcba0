#pragma once
// The stroke's timing, flashed over the striker's head for about a second after each
// stroke: "TOO EARLY", "EARLY", "GOOD", "PERFECT", "GOOD", "LATE", "TOO LATE", green when
// perfect, amber when good, red when early or late. It notices the ball's timing record
// going from NONE to a value (the ball records it when a stroke begins and clears it at
// every pitch view) and fades out on its own; the match's GUI pass draws it.
#include "batting/shot_accuracy.h"
#include "framework/shared_instance.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>

#include <string_view>

class TimingFlash : public engine::Component {
  public:
    static TimingFlash* SharedInstance() { return SharedInstanceCache<TimingFlash>::get(); }

    // How long the word shows, of which the last part fades out; real seconds, so a
    // slow-motion replay that stands game time still does not hold it up.
    static constexpr float kShowSeconds = 1.1f;
    static constexpr float kFadeSeconds = 0.45f;

    SHOT_ACCURACY shown = SHOT_ACCURACY::NONE; // the timing on show, NONE when nothing shows

    static std::string_view wordFor(SHOT_ACCURACY timing);
    static glm::vec4 colourFor(SHOT_ACCURACY timing);

    void awake() override;
    void onDestroy() override;
    // Watches the ball's record and ends a flash whose time is up.
    void update() override;
    // Draws the word while it shows (the match's GUI pass).
    void TimingFlashGUI();

    // How opaque the word is now: 1 until the fade starts, then down to 0.
    float opacity() const;
    // Where the word is centred on the 960 x 640 canvas: over the striker's head seen
    // through the main camera, or a fixed place over the pitch without either.
    glm::vec2 anchor() const;

  private:
    void flash(SHOT_ACCURACY timing);

    SHOT_ACCURACY lastSeen_ = SHOT_ACCURACY::NONE;
    double shownAt_ = 0.0;
};
