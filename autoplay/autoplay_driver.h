#pragma once
// The computer playing the player's side: an input source that reads the published state
// (the values the state log writes) and answers with the touches a player would make, on
// the controls of the shared table (framework/control_rects.h). On the screens it presses
// next and the set-up's arrows; bowling, it drags the pitching cursor to a length and line
// and stops the pace meter and the spin arrow; batting, it plays a stroke by the control
// scheme as the ball arrives and calls the runs by where the ball and the fielders are.
// Each action is published as `autoplay` ("next", "stroke PERFECT", "run", ...).
#include "autoplay/autoplay_plan.h"
#include "platform/gui/rect.h"
#include "platform/input/synthetic_input.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <random>
#include <string>

namespace autoplay {

// How well each level plays: the spread of its errors and the risks it takes.
struct Skill {
    float lineError;     // units across the pitch the cursor may miss its line by (sd)
    float lengthError;   // units along it
    float paceTarget;    // where on the pace meter it aims (0 fastest; under 0.14 a no-ball)
    float paceError;     // sd of the meter stop
    float timingError;   // sd, in units along the pitch, of where the ball is at the stroke
    bool leavesWide;     // leaves a ball passing well wide of off stump
    float runDistance;   // how far the ball must be from the striker before it runs
    bool watchesFielder; // no run while a fielder holds the ball, and a run called off
    float loftShare;     // the share of strokes lofted
};
const Skill& skillOf(int level);

class AutoplayDriver : public engine::InputSource {
  public:
    AutoplayDriver(Plan plan, std::uint64_t seed);
    void feed(engine::Engine& engine) override;

    const Plan& plan() const { return plan_; }

  private:
    // One frame's look at the published state.
    struct View {
        engine::Engine* engine = nullptr;
        double now = 0.0;
        std::string state, popup, ingame, ball;
        const nlohmann::json* value(const char* key) const;
        std::string text(const char* key) const;
        double number(const char* key, double otherwise) const;
    };

    void decide(const View& v);
    void onMainMenu(const View& v);
    void onSetUp(const View& v);
    void onMatch(const View& v);
    // Bowling (autoplay_bowling.cpp).
    void startCursorDrag(const View& v);
    void stepCursorDrag(const View& v);
    void stopPaceMeter(const View& v);
    void stopSpinArrow(const View& v);
    // Batting (autoplay_batting.cpp).
    void playStroke(const View& v);
    void callRuns(const View& v);

    void tap(const View& v, const engine::Rect& control, const std::string& action);
    // Next, once the screen has settled, again if the first press was lost.
    void pressNext(const View& v);
    bool settled(const View& v, double seconds = 0.35) const;
    void publish(const View& v, const std::string& action);
    float normal(float sd);
    float uniform(float low, float high);

    enum class Entry : int { None, Quick, Tournament };
    Entry entryAt(int index) const;

    Plan plan_;
    const Skill& skill_;
    std::mt19937_64 random_;
    engine::GesturePlayer hands_;

    // The screen on show and since when.
    std::string screen_, lastState_;
    double screenSince_ = 0.0;
    double lastTap_ = -10.0;
    int tapsOnScreen_ = 0;

    // The entries of the plan done, and whether the one under way has left the menu.
    int entriesDone_ = 0;
    bool entryStarted_ = false;
    bool onMenu_ = false;
    int matchesInEntry_ = 0;
    bool tossChosen_ = false;

    // Bowling: the drag of the pitching cursor, and the marks chosen for the ball.
    struct CursorDrag {
        bool active = false;
        float targetX = 0.0f, targetZ = 0.0f;
        glm::vec2 finger{0.0f}, lastFinger{0.0f};
        glm::vec2 lastCursor{0.0f};
        bool seenCursor = false;
        int frames = 0;
    } drag_;
    // Units of the cursor per canvas pixel of the finger, learnt as it drags (across and
    // along the pitch), kept from ball to ball.
    float unitsPerPixelX_ = 0.13f, unitsPerPixelY_ = -0.5f; // as the bowler view shows it
    float paceTarget_ = -1.0f, lastPace_ = -1.0f;
    int spinTarget_ = 99;

    // Batting: one stroke a delivery, timed from where the ball is.
    bool stroked_ = false;
    bool leaving_ = false;
    int loft_ = -1; // -1 not chosen for this ball, 0 along the grass, 1 lofted
    float strokeZ_ = 0.0f;
    glm::vec3 lastBall_{0.0f};
    bool seenBall_ = false;
    double lastBallAt_ = 0.0;
    double struckAt_ = -1.0, runCalledAt_ = -1.0;
    bool calledOff_ = false, comingBack_ = false;
    float lastDistance_ = 0.0f;
};

} // namespace autoplay
