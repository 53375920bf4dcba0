#pragma once
// What the match's pictures share: registering a picture or a button's two faces once
// (another family may already draw the same member), and the captions on its buttons.
#include "tools/assetgen/buttons.h"
#include "tools/assetgen/registry.h"

#include <cstdint>
#include <functional>
#include <string>

namespace assetgen {

// "TEXTURES/" + member, unless some family registered it already.
void addMatchImage(Registry& registry, const std::string& member, const std::string& recipe,
                   const std::string& params, std::function<Canvas()> draw);
// member + "_NORMAL" and member + "_ACTIVE".
void addMatchButtonPair(Registry& registry, const std::string& member, const std::string& recipe,
                        const std::string& params, std::function<Canvas(ButtonState)> draw);

// White over cream with a dark-green outline, a touch heavier than the menus' so short
// words stay legible on a 62-pixel face.
CaptionStyle matchButtonCaption();

// A small repeatable random stream for confetti and sparkles.
struct Scatter {
    std::uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    }
};

// A four-pointed sparkle, drawn as light.
void drawSparkle(Canvas& c, glm::vec2 at, float r, float alpha);
// `count` light rays fanning out of `at`, fading out by `reach`.
void drawRays(Canvas& c, glm::vec2 at, float reach, int count, Color color);
// A gold-edged ribbon across `box`, its notched tails folded back behind both ends.
void drawRibbon(Canvas& c, const Box& box, Color top, Color bottom);

// The power-up medallions of the store items (55x55 on screen).
void addPowerUpButtons(Registry& registry);
// The result, innings-break and scorecard pictures, then hit and score's.
void addMatchScreenAssets(Registry& registry);
void addHitAndScoreAssets(Registry& registry);
// The bowler's set-up panel: pace meter, its level bar and no-ball line, the spin arrows.
void addDeliveryAssets(Registry& registry);
// The effect badges, the duck sheet, the help marker, the banner boards, the rig textures.
void addEffectAssets(Registry& registry);
// The batting joystick's base and knob.
void addJoystickAssets(Registry& registry);
// The six stroke-direction buttons and the joystick scheme's stroke button.
void addBattingControlAssets(Registry& registry);

} // namespace assetgen
