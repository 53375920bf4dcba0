// Bowling: the pitching cursor dragged to a chosen length and line, the pace meter and the
// spin arrow stopped by taps, each with the error of the driver's level.
#include "autoplay/autoplay_driver.h"
#include "content/ingame/ingame_values.h"
#include "framework/control_rects.h"
#include "platform/app/engine.h"

#include <algorithm>
#include <cmath>

namespace autoplay {
namespace {

namespace values = content::ingame;

// Where the finger goes down for the drag: on the pitch, inside the lower confirm zone and
// clear of the HUD's controls, with room to move every way.
constexpr glm::vec2 kDragStart{480, 470};
// The finger stays this far inside the confirm zone, so the release confirms.
constexpr float kZoneMargin = 8.0f;
constexpr float kMostPixelsAFrame = 30.0f;
constexpr int kMostDragFrames = 90;
// Close enough: within this of the chosen mark the cursor is let go.
constexpr float kCloseAcross = 0.12f, kCloseAlong = 0.3f;
// The lengths a bowler aims at, and the room either side of the middle for the line.
constexpr float kAimedLineLimit = 1.2f;
constexpr float kShortestCursorZ = 3.0f;
// The meter is stopped by a press let go a frame later: it reads two frames on.
constexpr float kMeterFramesAhead = 2.0f;
constexpr double kMostSecondsOnAStep = 4.0;

} // namespace

void AutoplayDriver::startCursorDrag(const View& v) {
    const float goodLength = values::kLengthMarkerZ[2];
    const float full = values::kLengthMarkerZ[1];
    const float yorker = values::kLengthMarkerZ[0];
    // Mostly a good length, now and then fuller or a yorker, as a seamer mixes it.
    const float pick = uniform(0.0f, 1.0f);
    const float aimedZ = pick < 0.7f ? goodLength : (pick < 0.9f ? full : yorker);
    const float aimedX = uniform(-kAimedLineLimit, kAimedLineLimit);
    drag_ = {};
    drag_.active = true;
    drag_.targetX = std::clamp(aimedX + normal(skill_.lineError), -values::xLimit, values::xLimit);
    drag_.targetZ =
        std::clamp(aimedZ + normal(skill_.lengthError), kShortestCursorZ, values::yLimit);
    drag_.finger = kDragStart;
    hands_.press(kDragStart);
    lastTap_ = v.now;
    publish(v, "cursor press");
}

void AutoplayDriver::stepCursorDrag(const View& v) {
    CursorDrag& d = drag_;
    ++d.frames;
    const nlohmann::json* cursor = v.value("cursor");
    const bool placing =
        v.ingame == "SET_BALL_CURSOR" && cursor && cursor->is_array() && cursor->size() == 2;
    if (!placing) {
        // The press did not start the set-up (the view was not ready): let go, try again.
        if (d.frames > 20 || (v.ingame != "SHOW_PITCH" && v.ingame != "SET_BALL_CURSOR")) {
            hands_.release();
            d.active = false;
        }
        return;
    }
    const glm::vec2 at{(*cursor)[0].get<float>(), (*cursor)[1].get<float>()};
    if (d.seenCursor) {
        // Learn how far the cursor goes for a pixel of finger, each way.
        const glm::vec2 moved = d.finger - d.lastFinger;
        const glm::vec2 went = at - d.lastCursor;
        if (std::fabs(moved.x) > 2.0f && std::fabs(went.x) > 0.02f)
            unitsPerPixelX_ = std::clamp(went.x / moved.x, -1.0f, 1.0f);
        if (std::fabs(moved.y) > 2.0f && std::fabs(went.y) > 0.02f)
            unitsPerPixelY_ = std::clamp(went.y / moved.y, -1.0f, 1.0f);
    }
    d.seenCursor = true;
    d.lastCursor = at;
    d.lastFinger = d.finger;

    const float missAcross = d.targetX - at.x, missAlong = d.targetZ - at.y;
    const bool close = std::fabs(missAcross) < kCloseAcross && std::fabs(missAlong) < kCloseAlong;
    if (close || d.frames > kMostDragFrames) {
        hands_.release();
        d.active = false;
        char text[80];
        std::snprintf(text, sizeof text, "cursor %.2f %.2f aimed %.2f %.2f", at.x, at.y, d.targetX,
                      d.targetZ);
        publish(v, text);
        return;
    }
    auto step = [](float miss, float perPixel) {
        if (std::fabs(perPixel) < 1e-4f) return 0.0f;
        return std::clamp(miss / perPixel, -kMostPixelsAFrame, kMostPixelsAFrame);
    };
    const engine::Rect zone = controls::kCursorConfirmLower;
    glm::vec2 next =
        d.finger + glm::vec2(step(missAcross, unitsPerPixelX_), step(missAlong, unitsPerPixelY_));
    next.x = std::clamp(next.x, zone.x + kZoneMargin, zone.xMax() - kZoneMargin);
    next.y = std::clamp(next.y, zone.y + kZoneMargin, zone.yMax() - kZoneMargin);
    if (next == d.finger) {
        // At the zone's edge with the mark still out of reach: let go here.
        hands_.release();
        d.active = false;
        publish(v, "cursor at the edge");
        return;
    }
    d.finger = next;
    hands_.moveTo(next);
}

void AutoplayDriver::stopPaceMeter(const View& v) {
    const float meter = static_cast<float>(v.number("paceMeter", -1.0));
    if (meter < 0.0f) return;
    if (paceTarget_ < 0.0f)
        paceTarget_ = std::clamp(skill_.paceTarget + normal(skill_.paceError), 0.0f, 1.0f);
    const float rate = lastPace_ < 0.0f ? 0.0f : meter - lastPace_;
    lastPace_ = meter;
    const float ahead = meter + rate * kMeterFramesAhead;
    const bool onMark = rate != 0.0f && std::fabs(ahead - paceTarget_) <= std::fabs(rate) * 0.5f;
    if (onMark || v.now - screenSince_ > kMostSecondsOnAStep) {
        char text[32];
        std::snprintf(text, sizeof text, "pace %.2f", paceTarget_);
        tap(v, controls::kPaceMeterStop, text);
    }
}

void AutoplayDriver::stopSpinArrow(const View& v) {
    const nlohmann::json* spin = v.value("spin");
    if (!spin || !spin->is_number()) return;
    if (spinTarget_ == 99) {
        // A good bowler turns it a little; the others take what comes.
        spinTarget_ = plan_.level >= 2 ? static_cast<int>(std::lround(uniform(-1.4f, 1.4f)))
                                       : static_cast<int>(std::lround(uniform(-2.4f, 2.4f)));
    }
    // The arrow holds each step for half a second: the press lands on the one it saw.
    if (spin->get<int>() == spinTarget_ && v.now - screenSince_ > 0.1)
        tap(v, controls::kSpinArrowStop, "spin " + std::to_string(spinTarget_));
    else if (v.now - screenSince_ > kMostSecondsOnAStep * 2)
        tap(v, controls::kSpinArrowStop, "spin late");
}

} // namespace autoplay
