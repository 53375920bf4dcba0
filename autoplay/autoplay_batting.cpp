// Batting: a stroke played as the ball arrives, by the scheme the set-up chose (the six
// direction buttons, a swipe, or a joystick push), its moment judged from the ball's
// position and speed with the driver's error; then the runs called by where the ball is
// and whether a fielder has it.
#include "autoplay/autoplay_driver.h"
#include "batting/joystick_control.h"
#include "content/ingame/ingame_values.h"
#include "content/stadium/stadium_values.h"
#include "framework/control_rects.h"
#include "platform/app/engine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace autoplay {
namespace {

namespace values = content::ingame;

// Where the ball is when a perfectly timed stroke starts.
constexpr float kPerfectZ = values::kShotAccuracyZ[3];
// Frames from the first event of a gesture to the stroke it plays, as measured: a button
// fires on its release on the next frame; a swipe is read on its first move.
constexpr float kButtonFrames = 1.0f;
constexpr int kSwipeFrames = 3;
constexpr float kSwipeLeadFrames = 1.0f;
// The position read was published on the last frame: it is that much old.
constexpr float kSeenLate = 1.0f / 60.0f;
// A ball passing the stumps wider than this is left alone by a batsman who judges it.
constexpr float kWideOfTheStumps = 3.0f;
// The swipes the batsman plays, from the middle of the screen: down the screen drives,
// across it plays square (the front view's strokes).
constexpr glm::vec2 kSwipeFrom{480, 300};
constexpr std::array<glm::vec2, 5> kSwipeTo{
    {{480, 560}, {400, 560}, {560, 560}, {660, 460}, {700, 400}}};
// Taps on the direction buttons, off side first, top to bottom: mostly the drives of the
// middle row.
constexpr std::array<float, 6> kButtonWeights{0.12f, 0.3f, 0.08f, 0.12f, 0.28f, 0.1f};
constexpr float kJoystickPush = 60.0f;
// Held until the ball, released about 0.8 s into the wait, has been struck.
constexpr int kJoystickHoldFrames = 90;
// No run while the ball is this fresh off the bat: the batsman watches where it goes.
constexpr double kWatchSeconds = 0.3;
// Each run already taken asks for the ball this much further away before the next.
constexpr float kFurtherForEachRun = 12.0f;
constexpr double kCallOffWithin = 0.35;

bool fielderHasBall(const std::string& fielder) {
    return fielder.find("THROW") != std::string::npos ||
           fielder.find("CATCH") != std::string::npos || fielder == "APPEAL";
}

} // namespace

void AutoplayDriver::playStroke(const View& v) {
    if (stroked_ || leaving_) return;
    // Lofted or along the grass: chosen as the toggle shows, pressed before the ball comes.
    const int loftShown = static_cast<int>(v.number("loft", -1));
    if (loft_ < 0 && loftShown >= 0) loft_ = uniform(0.0f, 1.0f) < skill_.loftShare ? 1 : 0;
    if (loft_ >= 0 && loftShown >= 0 && loftShown != loft_ && v.now - lastTap_ >= 0.3) {
        tap(v, controls::kLoftToggle, loft_ == 1 ? "loft" : "no loft");
        return;
    }
    const int control = static_cast<int>(v.number("controlCount", 1));
    if (control == 2) {
        // The joystick's stroke is taken by the game as the ball leaves the bowler's hand,
        // from the knob as it then stands: it is pushed before the release and held.
        if (v.ingame == "READY_TO_PLAY" && v.ball != "bat" && settled(v, 0.2)) {
            stroked_ = true;
            const engine::Rect base = JoystickControl::kBaseRect;
            const float angle = uniform(0.15f, 0.85f) * 3.14159f; // up the screen, either side
            const glm::vec2 push{std::cos(angle) * kJoystickPush, -std::sin(angle) * kJoystickPush};
            hands_.press(base.center());
            hands_.moveTo(base.center() + push * 0.5f);
            hands_.moveTo(base.center() + push);
            hands_.wait(kJoystickHoldFrames);
            hands_.release();
            lastTap_ = v.now;
            publish(v, "stroke joystick");
        }
        return;
    }
    if (v.ball != "straight" && v.ball != "bounced") return;
    const nlohmann::json* at = v.value("ballAt");
    if (!at || !at->is_array() || at->size() != 3) return;
    const glm::vec3 ball{(*at)[0].get<float>(), (*at)[1].get<float>(), (*at)[2].get<float>()};
    // The ball moves on the physics steps, not every frame: its speed is taken between
    // the frames on which it was seen to move.
    if (seenBall_ && ball == lastBall_) return;
    const bool first = !seenBall_;
    const glm::vec3 moved = ball - lastBall_;
    const double seconds = v.now - lastBallAt_;
    seenBall_ = true;
    lastBall_ = ball;
    lastBallAt_ = v.now;
    if (first || seconds <= 0.0) return;
    const glm::vec3 velocity = moved / static_cast<float>(seconds);
    // Coming on toward the striker at a bowler's pace (a jump is the ball put in play).
    if (velocity.z < 20.0f || velocity.z > 400.0f) return;
    // The moment for this ball, with the batsman's error in it: chosen once.
    if (strokeZ_ == 0.0f) strokeZ_ = kPerfectZ + normal(skill_.timingError);

    const nlohmann::json* buttons = v.value("strokeButtons");
    const bool tapScheme = control == 1;
    const float leadFrames = tapScheme ? kButtonFrames : kSwipeLeadFrames;
    const float lead = leadFrames / 60.0f + kSeenLate;
    if (ball.z + velocity.z * lead < strokeZ_) return;

    // Where it will pass the stumps: a ball far outside off is left by one who judges it.
    const float toStumps = (content::stadium::kStumpsZ - ball.z) / velocity.z;
    const float passesAt = ball.x + velocity.x * toStumps;
    if (skill_.leavesWide && std::fabs(passesAt) > kWideOfTheStumps) {
        leaving_ = true;
        publish(v, "leave");
        return;
    }
    stroked_ = true;
    strokeZ_ = 0.0f;
    if (tapScheme) {
        if (!buttons || !buttons->is_array() || buttons->size() != kButtonWeights.size()) {
            publish(v, "no buttons");
            return;
        }
        std::discrete_distribution<int> which(kButtonWeights.begin(), kButtonWeights.end());
        const int i = which(random_);
        const auto& r = (*buttons)[static_cast<std::size_t>(i)];
        const engine::Rect area{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(),
                                r[3].get<float>()};
        tap(v, area, "stroke button " + std::to_string(i));
    } else {
        const std::size_t i =
            std::uniform_int_distribution<std::size_t>(0, kSwipeTo.size() - 1)(random_);
        hands_.swipe(kSwipeFrom, kSwipeTo[i], kSwipeFrames);
        publish(v, "stroke swipe " + std::to_string(i));
    }
    lastTap_ = v.now;
}

void AutoplayDriver::callRuns(const View& v) {
    const std::string face = v.text("runControl");
    if (v.ball == "bat" && struckAt_ < 0.0) {
        struckAt_ = v.now;
        calledOff_ = false;
        comingBack_ = false;
        lastDistance_ = 0.0f;
    }
    if (struckAt_ < 0.0) return;
    const nlohmann::json* at = v.value("ballAt");
    if (!at || !at->is_array() || at->size() != 3) return;
    const glm::vec2 ball{(*at)[0].get<float>(), (*at)[2].get<float>()};
    const float fromStriker = glm::distance(ball, glm::vec2(0.0f, content::stadium::kStumpsZ));
    // The ball on its way back in (thrown, or rolling back) is watched on every step.
    if (fromStriker != lastDistance_) {
        comingBack_ = fromStriker < lastDistance_ - 0.05f;
        lastDistance_ = fromStriker;
    }
    if (face.empty() || v.now - lastTap_ < 0.2) return;
    const int runs = static_cast<int>(v.number("runningRuns", 0));
    const bool held = fielderHasBall(v.text("fielder"));
    if (face == "RUN") {
        const float needed = skill_.runDistance + kFurtherForEachRun * static_cast<float>(runs);
        // A batsman who judges it never sets off while the ball is held or coming back in,
        // nor again once he has called a run off.
        const bool safe = !(skill_.watchesFielder && (held || comingBack_ || calledOff_));
        if (v.now - struckAt_ >= kWatchSeconds && fromStriker > needed && safe) {
            runCalledAt_ = v.now;
            tap(v, controls::kRunControl, "run");
        }
    } else if (face == "STOP" && skill_.watchesFielder && held && runCalledAt_ >= 0.0 &&
               v.now - runCalledAt_ < kCallOffWithin) {
        calledOff_ = true;
        tap(v, controls::kRunControl, "stop");
    }
}

} // namespace autoplay
