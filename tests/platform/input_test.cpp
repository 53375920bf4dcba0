// Input: mouse as touch 0, tap counts, and scripted input through the real loop.
#include "platform/app/engine.h"
#include "platform/input/input_script.h"

#include <gtest/gtest.h>

namespace {

using engine::Engine;
using engine::InputScript;
using engine::PointerEvent;
using engine::TouchPhase;

// The default size equals the 960 x 640 canvas that script coordinates use, so a scripted x of 100
// comes back as pixel 100. A test that passes another size has to scale its expected positions.
engine::EngineConfig noWindow(int w = 960, int h = 640) {
    engine::EngineConfig c;
    c.window = false;
    c.width = w;
    c.height = h;
    return c;
}

// Records what game code would see each frame.
struct InputSpy : engine::Component {
    // The values are filled in by position in update(), so the order of these fields must match
    // the initialiser there.
    struct Seen {
        int touches;
        TouchPhase phase;
        glm::vec2 position;
        int tapCount;
        bool mouseDown, mouseUp, back;
    };
    std::vector<Seen> frames;
    // Adds one entry per update, so frames[i] holds what frame number i + 1 showed. Tests index
    // the list on that basis.
    void update() override {
        const auto& in = engine().input;
        Seen s{in.touchCount(),     TouchPhase::Canceled, {}, 0, in.mouseButtonDown(0),
               in.mouseButtonUp(0), in.backKeyDown()};
        // Touch 0 is read only when there is one. Without it the entry keeps Canceled, (0, 0) and
        // 0 taps as fillers, so check touches before relying on the phase or position.
        if (in.touchCount() > 0) {
            s.phase = in.touch(0).phase;
            s.position = in.touch(0).position;
            s.tapCount = in.touch(0).tapCount;
        }
        frames.push_back(s);
    }
};

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a function returning void. A
// script that does not parse marks the test failed and yields an empty script, so the caller
// carries on without dereferencing a missing result.
InputScript parseOrFail(const std::string& text) {
    std::string error;
    auto script = InputScript::parse(text, error);
    EXPECT_TRUE(script) << error;
    return script ? std::move(*script) : InputScript{};
}

TEST(InputScript, ScriptedTapAtCanvasCentreArrivesAtThePixelCentreOfA1080pScreen) {
    // The screen is 16:9 and the canvas 3:2, yet the canvas middle (480, 320) must still land on
    // the screen middle (960, 540).
    Engine e(noWindow(1920, 1080));
    auto& spy = e.world.createObject("spy").addComponent<InputSpy>();
    e.setInputScript(std::make_unique<InputScript>(parseOrFail("f1 tap 480 320\n")));
    for (int i = 0; i < 4; ++i)
        e.frame();
    // Guards the indexing below, which reads the first three entries. A line marked f1 shows up in
    // frames[0].
    ASSERT_GE(spy.frames.size(), 3u);
    // Frame 1: began at (960, 540) with the bottom-left origin (1080 - 540 = 540).
    EXPECT_EQ(spy.frames[0].touches, 1);
    EXPECT_EQ(spy.frames[0].phase, TouchPhase::Began);
    EXPECT_EQ(spy.frames[0].position, glm::vec2(960.0f, 540.0f));
    EXPECT_TRUE(spy.frames[0].mouseDown);
    EXPECT_EQ(spy.frames[0].tapCount, 1);
    // Frame 2: the release.
    EXPECT_EQ(spy.frames[1].phase, TouchPhase::Ended);
    EXPECT_TRUE(spy.frames[1].mouseUp);
    // Frame 3: gone.
    EXPECT_EQ(spy.frames[2].touches, 0);
    // Checks the conversion on its own, so a failure here points at the mapping rather than at
    // script playback.
    EXPECT_EQ(engine::canvasToPixels({480, 320}, 1920, 1080), glm::vec2(960, 540));
}

// Frame lines and seconds lines written out of order run in the order of their times:
// frame 30 (0.5 s) before 1.0 s, 1.0 s before frame 90 (1.5 s).
TEST(InputScript, FrameAndSecondsLinesInterleaveByTheirTimes) {
    Engine e(noWindow());
    auto& spy = e.world.createObject("spy").addComponent<InputSpy>();
    e.setInputScript(std::make_unique<InputScript>(
        parseOrFail("f90 tap 300 100\n1.0 tap 200 100\nf30 tap 100 100\n")));
    // Runs past frame 90, so the latest of the three taps has time to arrive.
    for (int i = 0; i < 100; ++i)
        e.frame();
    // The mouse button counts as down only on the frame of the press, so each tap adds one pair.
    // Its x tells which script line it came from.
    std::vector<std::pair<std::size_t, float>> presses; // frame index, x
    for (std::size_t i = 0; i < spy.frames.size(); ++i)
        if (spy.frames[i].mouseDown) presses.emplace_back(i, spy.frames[i].position.x);
    ASSERT_EQ(presses.size(), 3u);
    EXPECT_EQ(presses[0].second, 100.0f);
    EXPECT_EQ(presses[1].second, 200.0f);
    EXPECT_EQ(presses[2].second, 300.0f);
    // At 60 frames a second 1.0 s is frame 60, which is index 59 here; likewise f30 is 29 and f90
    // is 89. The tolerance allows one frame either way.
    EXPECT_NEAR(static_cast<double>(presses[0].first), 29.0, 1.0);
    EXPECT_NEAR(static_cast<double>(presses[1].first), 59.0, 1.0);
    EXPECT_NEAR(static_cast<double>(presses[2].first), 89.0, 1.0);
}

TEST(Input, PressAndReleaseInOneFrameAreSeenOnTwoFramesAndQuickTapsCount) {
    Engine e(noWindow());
    auto& spy = e.world.createObject("spy").addComponent<InputSpy>();
    // Queues press and release together, with no frame between them, so the input code has to
    // spread them out itself. The final -1 marks the mouse; a finger carries its own id, such as
    // 77 in the touch screen test.
    auto tap = [&] {
        e.input.queuePointer({PointerEvent::Type::Down, {100, 100}, 0, -1});
        e.input.queuePointer({PointerEvent::Type::Up, {100, 100}, 0, -1});
    };
    tap();
    // Two frames are needed per tap: the first shows the press, the second the release that was
    // held back.
    e.frame();
    e.frame();
    tap(); // within 0.3 s: a double tap
    e.frame();
    e.frame();
    ASSERT_EQ(spy.frames.size(), 4u);
    EXPECT_EQ(spy.frames[0].phase, TouchPhase::Began);
    EXPECT_EQ(spy.frames[1].phase, TouchPhase::Ended);
    EXPECT_EQ(spy.frames[2].phase, TouchPhase::Began);
    // The second press comes two frames after the first, about 0.03 s. The count is already 2 on
    // the press and stays 2 on the release.
    EXPECT_EQ(spy.frames[2].tapCount, 2);
    EXPECT_EQ(spy.frames[3].tapCount, 2);
}

TEST(Input, ARealTouchScreenKeepsTheMouseOutOfTheTouches) {
    Engine e(noWindow());
    auto& spy = e.world.createObject("spy").addComponent<InputSpy>();
    e.input.touchScreenPresent = true;
    e.input.queuePointer({PointerEvent::Type::Down, {10, 10}, 0, -1});
    e.input.queuePointer({PointerEvent::Type::Down, {50, 600}, 0, 77}); // a finger
    e.frame();
    ASSERT_EQ(spy.frames.size(), 1u);
    // Two pointers went down but only the finger is counted.
    EXPECT_EQ(spy.frames[0].touches, 1);
    // Queued positions measure y from the top and touches from the bottom: 640 - 600 = 40.
    EXPECT_EQ(spy.frames[0].position, glm::vec2(50.0f, 40.0f));
}

TEST(InputScript, BackKeyAndSwipeReachTheGame) {
    Engine e(noWindow());
    auto& spy = e.world.createObject("spy").addComponent<InputSpy>();
    e.setInputScript(std::make_unique<InputScript>(
        parseOrFail("# a swipe then back\n0.0 swipe 100 320 700 320 0.1\n0.5 back\n")));
    // The back key is due at 0.5 s, about frame 30, so 40 frames cover both it and the 0.1 s
    // swipe.
    for (int i = 0; i < 40; ++i)
        e.frame();
    std::vector<TouchPhase> phases;
    float lastX = 0.0f;
    int backs = 0;
    for (const auto& s : spy.frames) {
        if (s.touches) {
            phases.push_back(s.phase);
            lastX = s.position.x;
        }
        // Adds 1 for each frame that reports the back key, so a key reported on two frames would
        // give 2.
        backs += s.back;
    }
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases.front(), TouchPhase::Began);
    EXPECT_EQ(phases[1], TouchPhase::Moved);
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
    // The release must land exactly on the swipe's end point, not on the last step before it.
    EXPECT_FLOAT_EQ(lastX, 700.0f);
    EXPECT_EQ(backs, 1);
}

// Every key a script can name arrives as the keyboard's press, held for its frame and
// released on the next; a key pressed twice at once is two presses, not one.
TEST(InputScript, KeyLinesPressAndReleaseTheirKeys) {
    using engine::Key;
    // Keeps an entry only for frames where a watched key is down, held or up, so idle frames leave
    // no trace. Frames count from 1, like the script's f numbers.
    struct KeySpy : engine::Component {
        struct Seen {
            int frame;
            Key key;
            bool down, held, up;
        };
        std::vector<Key> watched{Key::Left,  Key::Right, Key::Up,    Key::Down,
                                 Key::Space, Key::L,     Key::Escape};
        std::vector<Seen> seen;
        int frame = 0;
        void update() override {
            ++frame;
            const auto& in = engine().input;
            for (Key k : watched)
                if (in.keyDown(k) || in.keyHeld(k) || in.keyUp(k))
                    seen.push_back({frame, k, in.keyDown(k), in.keyHeld(k), in.keyUp(k)});
        }
    };
    Engine e(noWindow());
    auto& spy = e.world.createObject("spy").addComponent<KeySpy>();
    e.setInputScript(std::make_unique<InputScript>(
        parseOrFail("f1 key left\nf3 key right\nf5 key up\nf7 key down\nf9 key space\n"
                    "f11 key l\nf13 key escape\nf15 key space\nf15 key space\n")));
    for (int i = 0; i < 22; ++i)
        e.frame();

    // Runs over all seven watched keys; a key added to the list needs this bound and a script line
    // as well.
    for (std::size_t i = 0; i < 7; ++i) {
        const Key k = spy.watched[i];
        SCOPED_TRACE(static_cast<int>(k));
        std::vector<KeySpy::Seen> mine;
        // Space is pressed at f9 and again from f15. The cut at 14 keeps the later presses out of
        // this check and leaves them for the count below.
        for (const auto& s : spy.seen)
            if (s.key == k && (k != Key::Space || s.frame < 14)) mine.push_back(s);
        // One entry for the press and one for the release; a key stuck down would add more.
        ASSERT_EQ(mine.size(), 2u);
        EXPECT_TRUE(mine[0].down && mine[0].held && !mine[0].up);
        EXPECT_EQ(mine[1].frame, mine[0].frame + 1);
        EXPECT_TRUE(!mine[1].down && !mine[1].held && mine[1].up);
    }
    int laterSpaces = 0;
    for (const auto& s : spy.seen)
        if (s.key == Key::Space && s.frame >= 14 && s.down) ++laterSpaces;
    // Both lines are due on frame 15. Merged into one press they would count as 1.
    EXPECT_EQ(laterSpaces, 2);
}

// An `on` line answers the state log: each time the watched value becomes its own, the
// event follows after its delay; lines on the same value take turns; a value that stays
// does not fire again until it has changed and come back.
TEST(InputScript, OnLinesFireWhenTheStateLogTakesTheirValue) {
    Engine e(noWindow());
    auto& spy = e.world.createObject("spy").addComponent<InputSpy>();
    e.setInputScript(std::make_unique<InputScript>(
        parseOrFail("on ball=bat 0.1 tap 100 100\non ball=bat 0 tap 200 100\n"
                    "on runs=4 0 tap 300 100\n")));
    std::vector<float> pressedAt; // x of each press, in order
    // Steps the engine and looks at the newest entry after each frame, so presses are gathered
    // across several calls in the order they happen.
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            e.frame();
            if (spy.frames.back().mouseDown) pressedAt.push_back(spy.frames.back().position.x);
        }
    };
    // Publishes before stepping, so the frame that follows is the first to run with the new value.
    const auto frameAt = [&](auto&& publish) {
        publish();
        run(1);
    };
    run(3);
    EXPECT_TRUE(pressedAt.empty()) << "nothing watched has happened";
    frameAt([&] { e.stateLog.publish("ball", "bat"); });
    // With the frame run at publishing this makes 4 frames, about 0.07 s, still short of the
    // delay. The next 6 bring it to 10, about 0.17 s, which is past it.
    run(3);
    EXPECT_TRUE(pressedAt.empty()) << "the first line waits its 0.1 s";
    run(6);
    ASSERT_EQ(pressedAt.size(), 1u);
    EXPECT_EQ(pressedAt[0], 100.0f);
    run(30);
    EXPECT_EQ(pressedAt.size(), 1u) << "a value that stays fires once";
    // Moves the value away from bat so that publishing bat again counts as a change. This second
    // time the x = 200 line takes its turn.
    frameAt([&] { e.stateLog.publish("ball", "keeper"); });
    frameAt([&] { e.stateLog.publish("ball", "bat"); });
    // Published as an integer, while the script wrote the value as the text 4.
    frameAt([&] { e.stateLog.publish("runs", 4); });
    run(4);
    ASSERT_EQ(pressedAt.size(), 3u);
    EXPECT_EQ(pressedAt[1], 200.0f) << "the second line's turn";
    EXPECT_EQ(pressedAt[2], 300.0f) << "a number matches its written form";
}

TEST(InputScript, MalformedLinesAreReportedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"0.5 tap 480\n", "line 1: tap needs X Y"},
        {"# ok\n\nabc tap 1 2\n", "line 3: bad time"},
        {"0.1 jump 1 2\n", "line 1: unknown event \"jump\""},
        {"fx tap 1 2\n", "line 1: bad frame number"},
        {"1 swipe 0 0 1 1\n", "line 1: swipe needs"},
        {"1 screenshot\n", "line 1: screenshot needs a file name"},
        {"1 quit now\n", "line 1: unexpected \"now\""},
        {"-1 back\n", "line 1: bad time"},
        {"1 key\n", "line 1: key needs a name"},
        {"1 key jump\n", "line 1: unknown key \"jump\""},
        {"1 key Space\n", "line 1: unknown key \"Space\""},
        {"1 key l r\n", "line 1: unexpected \"r\" after key"},
        {"on ball 0.1 tap 1 2\n", "line 1: on needs KEY=VALUE"},
        {"on =bat 0.1 tap 1 2\n", "line 1: on needs KEY=VALUE"},
        {"on ball=bat tap 1 2\n", "line 1: on \"ball=bat\" needs a delay"},
        {"on ball=bat -1 tap 1 2\n", "line 1: on \"ball=bat\" needs a delay"},
        {"on ball=bat 0.1\n", "line 1: missing event"},
        // Numbers that are not numbers, or absurd ones: an endless swipe would hold back
        // every later line, quit included.
        {"inf back\n", "line 1: bad time"},
        {"nan back\n", "line 1: bad time"},
        {"1 tap inf 320\n", "line 1: tap needs X Y"},
        {"1 move 480 nan\n", "line 1: move needs X Y"},
        {"1 down 1e39 320\n", "line 1: down needs X Y"},
        {"1 swipe 0 0 1 1 inf\n2 quit\n", "line 1: swipe needs"},
        {"1 swipe 0 0 1 1 1e39\n", "line 1: swipe needs"},
        {"1 swipe 0 0 1 1 5000\n", "line 1: swipe duration"},
        // Hostile words are quoted escaped and cut short.
        {"1 \x1b[2J\x07\n", "line 1: unknown event \"\\x1b[2J\\x07\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
    }
    std::string error;
    // A word of 100,000 characters must still give a message of under 100, so a broken script
    // cannot flood the log.
    EXPECT_FALSE(InputScript::parse("1 " + std::string(100000, 'x') + "\n", error));
    EXPECT_LT(error.size(), 100u) << error.substr(0, 200);

    // A byte-order mark before the first line is skipped; one anywhere else is not.
    auto ok = InputScript::parse("\xEF\xBB\xBF"
                                 "f10 down 1 2 # press\n0.25 move 3 4\n1 up 3 4\n2 quit\n",
                                 error);
    ASSERT_TRUE(ok) << error;
    // Four events from four lines: the trailing # comment is dropped, and frame and seconds times
    // may be mixed in one script.
    EXPECT_EQ(ok->events().size(), 4u);
    EXPECT_FALSE(InputScript::parse("1 quit\n\xEF\xBB\xBF"
                                    "2 quit\n",
                                    error));
}

TEST(InputScript, AFolderOrAMissingFileCannotBeRead) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    // A folder exists and on Linux can even be opened, failing only when read, so it is tried
    // beside a path that is not there. Both must give the same message.
    for (const std::filesystem::path& file : {folder, folder / "no-such-script-here.txt"}) {
        std::string error;
        EXPECT_FALSE(InputScript::load(file, error)) << file;
        EXPECT_EQ(error, "cannot read " + file.string());
    }
}

} // namespace
