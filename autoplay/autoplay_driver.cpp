#include "autoplay/autoplay_driver.h"

#include "framework/control_rects.h"
#include "platform/app/engine.h"

#include <algorithm>
#include <array>

namespace autoplay {
namespace {

// Screens that only wait for next.
bool nextOnly(const std::string& state) {
    static constexpr std::array<const char*, 9> kScreens{
        "SELECT_TEAM_TOUR",      "GROUP_POINTS_TABLE",   "START_BATSMAN_SELECT_SCREEN",
        "BATSMAN_SELECT_SCREEN", "BOWLER_SELECT_SCREEN", "INNINGS_END",
        "SCORE_BOARD",           "GAME_DECISION",        "PLAY_MODE"};
    return std::find(kScreens.begin(), kScreens.end(), state) != kScreens.end();
}

// The match's own screens between deliveries that next carries on.
bool matchScreenWithNext(const std::string& ingame) {
    static constexpr std::array<const char*, 6> kStates{
        "SHOW_ENTIRE_GROUND_VIEW", "TARGET_SCREEN",      "TOSS_SCREEN", "TOSS_RESULT",
        "BATSMAN_ENTERING_GROUND", "BATSMAN_EXIT_GROUND"};
    return std::find(kStates.begin(), kStates.end(), ingame) != kStates.end();
}

} // namespace

const Skill& skillOf(int level) {
    static const std::array<Skill, 3> kSkills{{
        // poor: sprays the cursor, bowls at any pace, times a stroke to within a stride
        // of the ball and runs whenever the ball is off the square, fielded or not
        {1.8f, 4.0f, 0.42f, 0.22f, 5.0f, false, 14.0f, false, 0.4f},
        // club
        {0.9f, 2.0f, 0.30f, 0.08f, 2.0f, true, 30.0f, true, 0.2f},
        // good: on a length at a lively pace, the stroke nearly always in time, a run
        // taken whenever the ball is past the infield and no fielder has it yet
        {0.35f, 0.9f, 0.22f, 0.03f, 0.7f, true, 24.0f, true, 0.25f},
    }};
    return kSkills[static_cast<std::size_t>(std::clamp(level, 0, 2))];
}

AutoplayDriver::AutoplayDriver(Plan plan, std::uint64_t seed)
    : plan_(plan), skill_(skillOf(plan.level)), random_(seed ^ 0xa070'91a7'0000'0001ULL) {}

const nlohmann::json* AutoplayDriver::View::value(const char* key) const {
    return engine->stateLog.value(key);
}

std::string AutoplayDriver::View::text(const char* key) const {
    const nlohmann::json* v = value(key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

double AutoplayDriver::View::number(const char* key, double otherwise) const {
    const nlohmann::json* v = value(key);
    return v && v->is_number() ? v->get<double>() : otherwise;
}

float AutoplayDriver::normal(float sd) {
    return sd <= 0.0f ? 0.0f : std::normal_distribution<float>(0.0f, sd)(random_);
}

float AutoplayDriver::uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}

AutoplayDriver::Entry AutoplayDriver::entryAt(int index) const {
    const int quick = plan_.play == Plan::Play::Tournament ? 0 : plan_.quickMatches;
    const bool tournament = plan_.play != Plan::Play::Quick;
    if (index < quick) return Entry::Quick;
    if (index == quick && tournament) return Entry::Tournament;
    return Entry::None;
}

void AutoplayDriver::publish(const View& v, const std::string& action) {
    v.engine->stateLog.publish("autoplay", action);
}

void AutoplayDriver::tap(const View& v, const engine::Rect& control, const std::string& action) {
    hands_.tap(control.center());
    lastTap_ = v.now;
    ++tapsOnScreen_;
    publish(v, action);
}

bool AutoplayDriver::settled(const View& v, double seconds) const {
    return v.now - screenSince_ >= seconds;
}

void AutoplayDriver::pressNext(const View& v) {
    if (settled(v) && v.now - lastTap_ >= 0.7) tap(v, controls::kNextArea, "next");
}

void AutoplayDriver::feed(engine::Engine& engine) {
    View v;
    v.engine = &engine;
    v.now = engine.time.realtimeSinceStartup;
    v.state = v.text("state");
    v.popup = v.text("popup");
    v.ingame = v.state == "INGAME" ? v.text("ingame") : "";
    v.ball = v.text("ball");
    const std::string screen = v.state + "/" + v.popup + "/" + v.ingame;
    if (v.state == "GAME_DECISION" && lastState_ != v.state) ++matchesInEntry_;
    lastState_ = v.state;
    if (screen != screen_) {
        screen_ = screen;
        screenSince_ = v.now;
        tapsOnScreen_ = 0;
    }
    if (hands_.idle() || drag_.active) decide(v);
    hands_.feed(engine);
}

void AutoplayDriver::decide(const View& v) {
    if (v.state != "MAIN_MENU") onMenu_ = false;
    if (drag_.active) {
        stepCursorDrag(v);
        return;
    }
    if (v.state == "MAIN_MENU" || v.state == "RZ_GAME_EXIT") {
        onMainMenu(v);
    } else if (v.popup == "TOURNAMENT_POPUP" || v.popup == "GAMEDATASAVE_POPUP") {
        // Carry on with the same team; resume the match left unfinished.
        if (settled(v) && v.now - lastTap_ >= 0.7) tap(v, controls::kPopupYes, "yes");
    } else if (v.popup == "TOURNAMENT_LOSE_POPUP") {
        if (settled(v) && v.now - lastTap_ >= 0.7) tap(v, controls::kTournamentLoseOk, "ok");
    } else if (v.state == "SELECT_TEAM") {
        onSetUp(v);
    } else if (v.state == "INGAME") {
        onMatch(v);
    } else if (nextOnly(v.state)) {
        pressNext(v);
    }
}

void AutoplayDriver::onMainMenu(const View& v) {
    if (!v.popup.empty()) {
        // The resume question is answered yes; any other question (the exit one) no.
        if (!settled(v) || v.now - lastTap_ < 0.7) return;
        if (v.popup == "GAMEDATASAVE_POPUP" || v.popup == "TOURNAMENT_POPUP")
            tap(v, controls::kPopupYes, "yes");
        else
            tap(v, controls::kPopupNo, "no");
        return;
    }
    if (!onMenu_) {
        onMenu_ = true;
        // Back at the menu after an entry's last result: that entry is done.
        if (entryStarted_) {
            ++entriesDone_;
            entryStarted_ = false;
        }
    }
    const Entry entry = entryAt(entriesDone_);
    if (entry == Entry::None) {
        publish(v, "done");
        v.engine->requestQuit();
        return;
    }
    if (!settled(v, 0.5) || v.now - lastTap_ < 0.7) return;
    entryStarted_ = true;
    matchesInEntry_ = 0;
    if (entry == Entry::Quick)
        tap(v, controls::kMenuQuickMatch, "quick match");
    else
        tap(v, controls::kMenuTournament, "tournament");
}

void AutoplayDriver::onSetUp(const View& v) {
    if (!settled(v, 0.3) || v.now - lastTap_ < 0.15) return;
    const bool tournament = entryAt(entriesDone_) == Entry::Tournament;
    struct Row {
        const char* key;
        int wanted;
        controls::ArrowPair arrows;
        bool open;
    };
    // A tournament fixes its mode, and its length after the first match.
    const bool lengthOpen = !tournament || matchesInEntry_ == 0;
    const std::array<Row, 4> rows{{
        {"OverIndex", plan_.oversChoice, controls::kSetUpOvers, lengthOpen},
        {"DifficultyIndex", plan_.difficulty, controls::kSetUpDifficulty, lengthOpen},
        {"TempMode", plan_.mode, controls::kSetUpMode, !tournament},
        {"controlCount", plan_.control.value_or(-1), controls::kSetUpControl,
         plan_.control.has_value()},
    }};
    // A value that does not follow its arrow (the screen does not offer it) is left after
    // a few presses, so the set-up always moves on.
    constexpr int kMostPresses = 16;
    for (const Row& row : rows) {
        const int shown = static_cast<int>(v.number(row.key, -1));
        if (!row.open || shown == row.wanted || tapsOnScreen_ >= kMostPresses) continue;
        tap(v, controls::arrowArea(row.arrows.rightX, row.arrows.y),
            std::string("set ") + row.key + " " + std::to_string(row.wanted));
        hands_.wait(4); // the screen shows the new value before the next look
        return;
    }
    if (v.now - lastTap_ >= 0.7) tap(v, controls::kNextArea, "next");
}

void AutoplayDriver::onMatch(const View& v) {
    const bool batting = v.number("playerBatting", 0) == 1;
    const std::string& s = v.ingame;
    if (s == "TOSS_RESULT" && !tossChosen_ && settled(v)) {
        // Won the toss: bat or bowl, as a coin of its own falls.
        tossChosen_ = true;
        const bool bat = uniform(0.0f, 1.0f) < 0.5f;
        tap(v, bat ? controls::kTossBat : controls::kTossBowl, bat ? "toss bat" : "toss bowl");
        return;
    }
    if (s != "TOSS_RESULT") tossChosen_ = false;
    if (matchScreenWithNext(s)) {
        pressNext(v);
        return;
    }
    if (s == "SHOW_PITCH") {
        // A new delivery: what was chosen for the last one goes.
        stroked_ = false;
        leaving_ = false;
        loft_ = -1;
        strokeZ_ = 0.0f;
        seenBall_ = false;
        struckAt_ = -1.0;
        paceTarget_ = -1.0f;
        lastPace_ = -1.0f;
        spinTarget_ = 99;
        if (!settled(v, 0.3) || v.now - lastTap_ < 0.7) return;
        if (batting)
            tap(v, controls::kReadyButton, "ready");
        else
            startCursorDrag(v);
        return;
    }
    if (batting) {
        if (s == "START_BOWLING" || s == "READY_TO_PLAY") {
            playStroke(v);
            callRuns(v);
        }
        return;
    }
    if (s == "SET_BALL_CURSOR" && v.now - lastTap_ >= 0.5)
        startCursorDrag(v); // the press that began on the pitch view was let go as a tap
    else if (s == "SET_BOWLING_SPEED")
        stopPaceMeter(v);
    else if (s == "SET_SPIN_DIR")
        stopSpinArrow(v);
}

} // namespace autoplay
