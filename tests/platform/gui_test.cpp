// The immediate-mode GUI driven through a real engine: pointer and key events queued
// into the input, whole frames run, and the controls' answers and the recorded drawing
// checked.
#include "app/demo_scene.h"
#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/scene/component.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::GuiDrawCommand;
using engine::Rect;
using engine::TextAnchor;

// Hands the GUI to whatever callback the running test has installed, or draws nothing when none is
// set. The engine calls onGUI several times a frame: once for layout, once for repaint and once
// more for a pointer event. A counter in a callback therefore counts passes, not frames.
struct Screen : engine::Component {
    std::function<void(engine::Gui&)> draw;
    void onGUI() override {
        if (draw) draw(engine().gui());
    }
};

// Gives a test its own headless engine with one Screen in it. A test installs its drawing through
// onGUI, queues input, runs whole frames, then reads either the locals its callback wrote or the
// commands recorded by the last repaint.
class ImmediateGui : public testing::Test {
  protected:
    void SetUp() override { make(false); }
    void TearDown() override {
        // The engine goes first because its asset and data folders lie inside the directory
        // removed next.
        engine_.reset();
        fs::remove_all(dir_);
    }

    // Replaces the engine, so it also serves as a reset in the middle of a test. The old Screen
    // goes with the old world, along with its callback, so onGUI must be called again afterwards.
    // Releasing the old engine first means the two never exist side by side.
    void make(bool window, int width = 960, int height = 640) {
        engine_.reset();
        fs::create_directories(dir_);
        engine::EngineConfig c;
        c.headless = true;
        c.window = window;
        c.width = width;
        c.height = height;
        c.assetRoot = dir_ / "assets";
        c.dataDir = dir_ / "data";
        engine_ = std::make_unique<engine::Engine>(c);
        // The world owns the component; screen_ only points at it and is good until the next make
        // or TearDown.
        screen_ = &engine_->world.createObject("Screen").addComponent<Screen>();
    }

    engine::Gui& gui() { return engine_->gui(); }
    // The callback is stored and run by later frames, so locals it captures by reference must
    // outlive those frames. A second call replaces the first callback instead of adding to it.
    void onGUI(std::function<void(engine::Gui&)> f) { screen_->draw = std::move(f); }
    void frame() { engine_->frame(); }
    // Runs a frame for the one event it queues, so a press and its release are handled in separate
    // frames and the controls are redrawn in between.
    void pointer(engine::PointerEvent::Type type, glm::vec2 at) {
        engine_->input.queuePointer({type, at, 0, -1});
        frame();
    }
    void down(glm::vec2 at) { pointer(engine::PointerEvent::Type::Down, at); }
    void move(glm::vec2 at) { pointer(engine::PointerEvent::Type::Move, at); }
    void up(glm::vec2 at) { pointer(engine::PointerEvent::Type::Up, at); }
    void click(glm::vec2 at) {
        down(at);
        up(at);
    }
    // Picks one kind out of the last repaint and keeps the drawing order, so index 0 is the
    // deepest and earliest of that kind. The result is a copy, which lets a test compare it with
    // drawing made after the engine has been replaced.
    std::vector<GuiDrawCommand> commands(GuiDrawCommand::Kind kind) const {
        std::vector<GuiDrawCommand> out;
        for (const auto& c : engine_->gui().lastRepaint())
            if (c.kind == kind) out.push_back(c);
        return out;
    }

    // The process id keeps test binaries that run at the same time out of each other's files.
    // Tests within one process share the path one after another, which is why TearDown empties it.
    fs::path dir_ = fs::temp_directory_path() / ("imgui_test_" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> engine_;
    Screen* screen_ = nullptr;
};

// kA covers x 100 to 200 and kB x 300 to 400, both y 100 to 150, so a point between them belongs
// to neither.
constexpr Rect kA{100, 100, 100, 50};
constexpr Rect kB{300, 100, 100, 50};

TEST_F(ImmediateGui, ButtonFiresOnlyWhenReleasedOverTheControlItWasPressedOn) {
    struct Case {
        const char* name;
        glm::vec2 press, release;
        int firesA, firesB;
    };
    const Case cases[] = {
        {"press and release on A", {150, 125}, {160, 130}, 1, 0},
        {"press on A, release on B", {150, 125}, {350, 125}, 0, 0},
        {"press on B, release on A", {350, 125}, {150, 125}, 0, 0},
        {"press on A, release off every control", {150, 125}, {600, 500}, 0, 0},
        {"press off every control, release on A", {600, 500}, {150, 125}, 0, 0},
        // Rects are half-open: the far edge belongs to the neighbour, not to A.
        {"press on A's far edge", {200, 125}, {200, 125}, 0, 0},
    };
    for (const Case& c : cases) {
        // A new engine for each row, so a press left over from one case cannot affect the next.
        make(false);
        int a = 0, b = 0;
        onGUI([&](engine::Gui& g) {
            if (g.button(kA, "A")) ++a;
            if (g.button(kB, "B")) ++b;
        });
        frame();
        down(c.press);
        // A plain click sends no move, so the first row tests press and release without a drag
        // pass.
        if (c.press != c.release) move(c.release);
        up(c.release);
        // One more frame after the release would expose a button that answers twice for the same
        // click, since the counts below are exact.
        frame();
        EXPECT_EQ(a, c.firesA) << c.name;
        EXPECT_EQ(b, c.firesB) << c.name;
    }
}

TEST_F(ImmediateGui, ButtonShowsItsActiveFaceOnlyWhileHeldOverIt) {
    auto normal = engine::Texture::solid(10, 10, 10),
         active = engine::Texture::solid(200, 200, 200);
    engine::GuiStyle style;
    style.normal.background = normal;
    style.active.background = active;
    onGUI([&](engine::Gui& g) { g.button(kA, "A", style); });
    // Takes the first texture drawn, which is the button's background. If nothing was drawn, at()
    // throws instead of reading past the end.
    auto face = [&] { return commands(GuiDrawCommand::Kind::Texture).at(0).texture; };
    frame();
    EXPECT_EQ(face(), normal.get());
    down({150, 125});
    EXPECT_EQ(face(), active.get());
    move({600, 500});
    EXPECT_EQ(face(), normal.get()) << "dragged off: back to normal";
    up({600, 500});
    EXPECT_EQ(face(), normal.get());
}

TEST_F(ImmediateGui, AButtonThatSwellsWhileHeldStillFires) {
    int fires = 0;
    bool held = false;
    onGUI([&](engine::Gui& g) {
        engine::GuiStyle style = g.skin().button;
        // The held rect covers 95 to 205 by 95 to 155, so the pointer at (150, 125) is inside both
        // shapes. The button fires only if the GUI still takes it for the pressed control although
        // its rect has changed since the press.
        const Rect r = held ? Rect(95, 95, 110, 60) : kA; // the pressed look grows
        if (g.button(r, "A", style)) ++fires;
    });
    frame();
    down({150, 125});
    // Set after the press frame, so the press lands on kA and the frame that follows already draws
    // the larger shape.
    held = true;
    frame();
    up({150, 125});
    EXPECT_EQ(fires, 1);
}

TEST_F(ImmediateGui, RepeatButtonAnswersEveryPassWhileHeldInside) {
    int trues = 0;
    onGUI([&](engine::Gui& g) {
        if (g.repeatButton(kA, "R", g.skin().button)) ++trues;
    });
    frame();
    EXPECT_EQ(trues, 0);
    down({150, 125}); // the press pass chooses the control; layout and repaint then hold it
    EXPECT_EQ(trues, 2);
    trues = 0;
    frame();
    frame();
    EXPECT_EQ(trues, 4) << "layout and repaint of two frames with no events";
    trues = 0;
    move({160, 130}); // a drag pass inside, then layout and repaint
    EXPECT_EQ(trues, 3);
    trues = 0;
    move({600, 500});
    EXPECT_EQ(trues, 0) << "held outside the control";
    // The pointer comes back inside before the release, so the zero counted below is due to the
    // release and not to the pointer being outside.
    move({150, 125});
    up({150, 125});
    trues = 0;
    frame();
    EXPECT_EQ(trues, 0) << "released";
}

TEST_F(ImmediateGui, ToggleFlipsOnClickAndReportsTheChange) {
    bool value = false, changed = false;
    onGUI([&](engine::Gui& g) {
        // The control hands back the new value and the caller must store it; passing the old value
        // again would undo the click.
        value = g.toggle(kA, value, "T", g.skin().toggle);
        // Latched in a local, so a change reported in one pass is still known after the later
        // passes of the same frame.
        if (g.changed) changed = true;
    });
    frame();
    EXPECT_FALSE(changed);
    click({150, 125});
    EXPECT_TRUE(value);
    EXPECT_TRUE(changed);
    click({150, 125});
    EXPECT_FALSE(value);
}

TEST_F(ImmediateGui, DisabledControlsDrawDimmedAndNeverReact) {
    int fires = 0;
    bool on = false;
    onGUI([&](engine::Gui& g) {
        // Set before the controls in each pass, so layout, events and repaint all see them
        // disabled.
        g.enabled = false;
        if (g.button(kA, "A")) ++fires;
        on = g.toggle(kB, on, "B", g.skin().toggle);
    });
    click({150, 125});
    click({350, 125});
    frame();
    EXPECT_EQ(fires, 0);
    EXPECT_FALSE(on);
    const auto drawn = commands(GuiDrawCommand::Kind::Texture);
    // One background for the button and one for the toggle; disabled controls are still drawn, at
    // half alpha.
    ASSERT_EQ(drawn.size(), 2u);
    for (const auto& c : drawn)
        EXPECT_NEAR(c.color.a, 0.5f, 0.01f);
    const auto text = commands(GuiDrawCommand::Kind::Text);
    ASSERT_EQ(text.size(), 2u);
    EXPECT_EQ(text[0].text, "A");
    EXPECT_LE(text[0].color.a, 0.5f);
}

TEST_F(ImmediateGui, ThePressGoesToTheControlOnTop) {
    struct Case {
        const char* name;
        int depthFirst, depthSecond;
        int firstFires, secondFires;
    };
    const Case cases[] = {
        {"lower depth is on top even when called first", 0, 1, 1, 0},
        {"lower depth is on top when called second", 1, 0, 0, 1},
        {"equal depth: the later call was drawn over", 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        make(false);
        int first = 0, second = 0;
        // The buttons overlap from 150 to 300 across and 150 to 200 down. In the first row the
        // button called first must win over one called later, so a press cannot be settled by call
        // order alone: the depths of both have to count.
        onGUI([&](engine::Gui& g) {
            g.depth = c.depthFirst;
            if (g.button({100, 100, 200, 100}, "first")) ++first;
            g.depth = c.depthSecond;
            if (g.button({150, 150, 200, 100}, "second")) ++second;
        });
        click({200, 175}); // inside both
        EXPECT_EQ(first, c.firstFires) << c.name;
        EXPECT_EQ(second, c.secondFires) << c.name;
    }
}

TEST_F(ImmediateGui, AWindowOnTopShieldsTheControlsUnderIt) {
    int under = 0, inside = 0;
    onGUI([&](engine::Gui& g) {
        g.depth = 1;
        if (g.button({0, 0, 960, 640}, "under")) ++under;
        g.depth = 0;
        // The window covers 200 to 600 by 100 to 400 and lies at depth 0, above the full-screen
        // button at depth 1. Coordinates in its callback start at the window's corner, so the
        // inner button is on screen at 220 to 320 by 140 to 180.
        g.window(
            7, {200, 100, 400, 300},
            [&](int id) {
                EXPECT_EQ(id, 7);
                if (g.button({20, 40, 100, 40}, "inside")) ++inside;
            },
            "Pop-up", g.skin().window);
    });
    click({400, 350}); // the window's body
    EXPECT_EQ(under, 0);
    click({250, 160}); // the button in the window: window-relative (20, 40)
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(under, 0);
    click({100, 600}); // outside the window
    EXPECT_EQ(under, 1);
}

TEST_F(ImmediateGui, DrawingIsOrderedDeepestFirstAndKeepsCallOrderWithinADepth) {
    auto tex = engine::Texture::solid(255, 0, 0);
    onGUI([&](engine::Gui& g) {
        const int depths[] = {2, 0, 1, 0, 2};
        for (int i = 0; i < 5; ++i) {
            g.depth = depths[i];
            // x is ten times the call index, so the recorded x values tell which call each command
            // came from. Calls 0 and 4 have depth 2 and come out first as 0 and 40, then call 2 as
            // 20, then calls 1 and 3 as 10 and 30.
            g.drawTexture({static_cast<float>(i * 10), 0, 5, 5}, tex);
        }
    });
    frame();
    const auto& drawn = gui().lastRepaint();
    ASSERT_EQ(drawn.size(), 5u);
    const float expectedX[] = {0, 40, 20, 10, 30}; // depth 2, 2, 1, 0, 0
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(drawn[i].screenRect.x, expectedX[i]) << i;
}

TEST_F(ImmediateGui, LabelAnchorsPlaceTheTextInTheRect) {
    struct Case {
        TextAnchor anchor;
        glm::vec2 fraction; // where the text's box sits across and down the free space
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 0}},      {TextAnchor::UpperCenter, {0.5f, 0}},
        {TextAnchor::MiddleLeft, {0, 0.5f}},  {TextAnchor::MiddleCenter, {0.5f, 0.5f}},
        {TextAnchor::MiddleRight, {1, 0.5f}}, {TextAnchor::LowerRight, {1, 1}},
    };
    const Rect area{200, 100, 400, 200};
    for (const Case& c : cases) {
        engine::GuiStyle style;
        style.alignment = c.anchor;
        style.fontSize = 24;
        // Replaces the label of the previous row on the same engine, so one text command is
        // expected each time.
        onGUI([&](engine::Gui& g) { g.label(area, "Hello", style); });
        frame();
        const auto text = commands(GuiDrawCommand::Kind::Text);
        ASSERT_EQ(text.size(), 1u);
        const Rect& r = text[0].screenRect;
        // Rules out an empty or tiny box, which could meet the position checks below without the
        // text having been measured.
        ASSERT_GT(r.width, 30.0f);
        ASSERT_GT(r.height, 15.0f);
        // The free space is the area less the text's own size. A text 60 wide, centred, would
        // start at 200 + (400 - 60) * 0.5 = 370; anchored right, at 540.
        EXPECT_NEAR(r.x, area.x + (area.width - r.width) * c.fraction.x, 1.5f)
            << static_cast<int>(c.anchor);
        EXPECT_NEAR(r.y, area.y + (area.height - r.height) * c.fraction.y, 1.5f)
            << static_cast<int>(c.anchor);
        EXPECT_EQ(text[0].anchor, c.anchor);
        EXPECT_EQ(text[0].fontSize, 24);
    }
}

TEST_F(ImmediateGui, TheMatrixMapsTheCanvasToPixelsAndThePointerBack) {
    make(false, 1920, 1080);
    int fires = 0;
    auto tex = engine::Texture::solid(255, 0, 0);
    glm::vec2 mouse{0.0f};
    onGUI([&](engine::Gui& g) {
        // Scales by 2 across and 1.6875 down. The texture at (480, 320), 10 by 10, should thus be
        // recorded in pixels at (960, 540), 20 by 16.875.
        g.matrix = glm::scale(glm::mat4(1.0f), glm::vec3(1920.0f / 960.0f, 1080.0f / 640.0f, 1.0f));
        g.drawTexture({480, 320, 10, 10}, tex);
        if (g.button({480, 320, 20, 20}, "")) ++fires;
        g.label({0, 0, 960, 100}, "Scaled");
        // Read under the same matrix, so the position comes back in canvas units, ready to compare
        // with the rects passed to the controls.
        mouse = g.mousePosition();
    });
    frame();
    const auto drawn = commands(GuiDrawCommand::Kind::Texture);
    ASSERT_FALSE(drawn.empty());
    EXPECT_FLOAT_EQ(drawn[0].screenRect.x, 960.0f);
    EXPECT_FLOAT_EQ(drawn[0].screenRect.y, 540.0f);
    EXPECT_FLOAT_EQ(drawn[0].screenRect.width, 20.0f);
    EXPECT_NEAR(drawn[0].screenRect.height, 16.875f, 1e-3f);

    click({975, 560}); // canvas (487.5, 331.85): inside the button
    EXPECT_EQ(fires, 1);
    EXPECT_NEAR(mouse.x, 487.5f, 0.01f);
    EXPECT_NEAR(mouse.y, 560.0f / 1.6875f, 0.01f);
    click({1000, 560}); // canvas x 500: on the button's far edge, outside
    EXPECT_EQ(fires, 1);

    // Text is rasterised at its on-screen size: the skin's 20 drawn 1.6875 times as tall.
    const auto text = commands(GuiDrawCommand::Kind::Text);
    // The button's empty label records no text, so the one command is the label's.
    ASSERT_EQ(text.size(), 1u);
    // Draws the same label on an unscaled 960 by 640 screen for comparison. The first measurement
    // stays in the copied commands.
    make(false);
    onGUI([&](engine::Gui& g) { g.label({0, 0, 960, 100}, "Scaled"); });
    frame();
    const auto plain = commands(GuiDrawCommand::Kind::Text);
    ASSERT_EQ(plain.size(), 1u);
    // Compares the two heights instead of fixing one, so the check doesn't depend on the font's
    // metrics. The tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR(text[0].screenRect.height / plain[0].screenRect.height, 1.6875f, 0.1f);
}

TEST_F(ImmediateGui, GroupsOffsetAndClipWhatIsInside) {
    auto tex = engine::Texture::solid(0, 255, 0);
    int inner = 0, clipped = 0;
    onGUI([&](engine::Gui& g) {
        g.beginGroup({100, 100, 50, 50});
        g.drawTexture({10, 10, 100, 100}, tex);
        if (g.button({10, 10, 20, 20}, "")) ++inner;
        if (g.button({60, 10, 20, 20}, "")) ++clipped; // wholly outside the group's clip
        g.beginGroup({5, 5, 10, 10});
        g.drawTexture({0, 0, 5, 5}, tex);
        g.endGroup();
        g.endGroup();
        g.drawTexture({0, 0, 5, 5}, tex);
    });
    frame();
    const auto drawn = commands(GuiDrawCommand::Kind::Texture);
    // Three textures drawn here and the faces of the two buttons. The button outside the clip is
    // still recorded and sits at index 2, so the nested texture is at index 3.
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0].screenRect, Rect(110, 110, 100, 100));
    // The rect keeps its full size and the cut is recorded apart from it: the texture runs to 210,
    // while the clip ends at 150.
    EXPECT_EQ(drawn[0].clip, Rect(100, 100, 50, 50));
    EXPECT_EQ(drawn[3].screenRect, Rect(105, 105, 5, 5)) << "nested groups add up";
    EXPECT_EQ(drawn[3].clip, Rect(105, 105, 10, 10));
    EXPECT_EQ(drawn[4].screenRect, Rect(0, 0, 5, 5)) << "closed groups no longer offset";
    EXPECT_EQ(drawn[4].clip, Rect(0, 0, 960, 640));

    click({115, 115});
    // On screen the second button covers 160 to 180, so this click is inside its rect but beyond
    // the group's edge at 150. Clipping has to apply to the pointer as well as to the drawing.
    click({165, 115});
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(clipped, 0);
}

TEST_F(ImmediateGui, UnclosedGroupsDoNotLeakIntoTheNextScreen) {
    auto tex = engine::Texture::solid(0, 255, 0);
    auto& other = engine_->world.createObject("Other").addComponent<Screen>();
    onGUI([&](engine::Gui& g) { g.beginGroup({100, 100, 50, 50}); });
    // Set directly because the fixture's onGUI reaches only the first Screen. A leaked group would
    // move this texture to (100, 100) and clip it to 50 by 50.
    other.draw = [&](engine::Gui& g) { g.drawTexture({0, 0, 5, 5}, tex); };
    frame();
    const auto drawn = commands(GuiDrawCommand::Kind::Texture);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].screenRect, Rect(0, 0, 5, 5));
    EXPECT_EQ(drawn[0].clip, Rect(0, 0, 960, 640));
}

TEST_F(ImmediateGui, TextFieldEditsOnlyWhileFocused) {
    std::string name = "ab";
    // The field returns the edited text and the caller passes it back in on the next pass. The
    // last argument limits the length in code points, not bytes.
    onGUI([&](engine::Gui& g) { name = g.textField({100, 100, 300, 40}, name, 5); });
    frame();
    // Typed while nothing has the focus, so it must be dropped and not kept for later: no x turns
    // up after the click below.
    engine_->input.queueText("x");
    frame();
    EXPECT_EQ(name, "ab") << "not focused yet";

    click({150, 120});
    engine_->input.queueText("c\xC3\xA9"); // "cé"
    frame();
    EXPECT_EQ(name, "abc\xC3\xA9");
    engine_->input.queueKey(engine::Key::Backspace, true);
    frame();
    EXPECT_EQ(name, "abc") << "backspace removes the whole two-byte code point";
    engine_->input.queueText("defg");
    frame();
    EXPECT_EQ(name, "abcde") << "five code points at most";
    engine_->input.queueKey(engine::Key::Return, true);
    frame();
    engine_->input.queueKey(engine::Key::Backspace, true);
    frame();
    EXPECT_EQ(name, "abcde") << "Enter let go of the focus";

    click({150, 120});
    // The field ends at x 400 and y 140, so this point is well outside it.
    click({700, 500}); // a click elsewhere unfocuses too
    engine_->input.queueText("z");
    frame();
    EXPECT_EQ(name, "abcde");
}

TEST_F(ImmediateGui, PasswordFieldDrawsTheMaskAndReturnsTheRealText) {
    std::string secret = "pw";
    onGUI([&](engine::Gui& g) { secret = g.passwordField({100, 100, 300, 40}, secret, U'*'); });
    click({150, 120});
    engine_->input.queueText("1");
    frame();
    EXPECT_EQ(secret, "pw1");
    const auto text = commands(GuiDrawCommand::Kind::Text);
    // One text command means the real text isn't drawn beside the mask: three characters give
    // three stars.
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].text, "***");
}

TEST_F(ImmediateGui, ScrollViewDragScrollsClampsAndCancelsThePressUnderIt) {
    glm::vec2 scroll{0.0f};
    int fires = 0;
    auto tex = engine::Texture::solid(0, 0, 255);
    onGUI([&](engine::Gui& g) {
        // The offset lives in the caller and is passed back in on each pass. Content 500 tall in a
        // view 200 tall can scroll by 300 at most.
        scroll = g.beginScrollView({100, 100, 200, 200}, scroll, {0, 0, 200, 500});
        g.drawTexture({0, 0, 200, 40}, tex);
        if (g.button({0, 100, 200, 40}, "row")) ++fires;
        g.endScrollView();
    });
    frame();
    // At scroll 0 this is content y 120, on the row at 100 to 140. The row would fire on release
    // if the drag did not cancel the press.
    down({200, 220});
    move({200, 200});
    move({200, 120}); // 100 px up: past the slop, so this is a scroll
    up({200, 120});
    EXPECT_EQ(fires, 0);
    // The drag covers 100 pixels, but the part used up by the slop may not be scrolled, hence a
    // range and not an exact value.
    EXPECT_GT(scroll.y, 70.0f);
    EXPECT_LE(scroll.y, 100.0f);
    EXPECT_FLOAT_EQ(scroll.x, 0.0f);

    frame();
    const auto drawn = commands(GuiDrawCommand::Kind::Texture);
    ASSERT_FALSE(drawn.empty());
    // The row's button records textures too, so the strip is looked up by its texture and not by
    // index.
    const auto first = std::find_if(drawn.begin(), drawn.end(), [&](const GuiDrawCommand& c) {
        return c.texture == tex.get();
    });
    ASSERT_NE(first, drawn.end());
    EXPECT_FLOAT_EQ(first->screenRect.y, 100.0f - scroll.y) << "content moved by the scroll";
    EXPECT_EQ(first->clip, Rect(100, 100, 200, 200));

    // Each drag goes up by 190 pixels, so three of them ask for far more than the 300 available,
    // even with the slop taken off.
    for (int i = 0; i < 3; ++i) { // far past the end
        down({200, 290});
        move({200, 250});
        move({200, 100});
        up({200, 100});
    }
    EXPECT_FLOAT_EQ(scroll.y, 300.0f) << "content 500 tall in a 200 view";

    const float before = scroll.y;
    // At scroll 300 this point is content y 350, below the row, so the click checks that a tap
    // without a drag leaves the offset alone.
    click({200, 150}); // a plain tap on a row still works
    EXPECT_FLOAT_EQ(scroll.y, before);
    // The row is at content y 100..140, on screen at 100 + 100 - 300 < 100: tap where it is.
    scroll = {0, 0};
    // The callback passes the reset offset in here, so the content is back at the top before the
    // click; y 220 is then content y 120. A final count of 1 also shows that none of the earlier
    // drags fired the row.
    frame();
    click({200, 220});
    EXPECT_EQ(fires, 1);
}

TEST_F(ImmediateGui, SkinFileSetsFontSizeAndColourAndBadFilesFallBack) {
    const fs::path system = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    ASSERT_TRUE(fs::exists(system));
    struct Case {
        const char* name;
        const char* json; // nullptr: no skin file
        int size;
        glm::vec4 color;
    };
    const Case cases[] = {
        {"a good skin",
         R"({"font": "Skin.ttf", "size": 31, "color": [1, 0.5, 0, 1]})",
         31,
         {1, 0.5f, 0, 1}},
        {"no skin file", nullptr, 20, glm::vec4(1.0f)},
        {"not JSON", "{ size: ", 20, glm::vec4(1.0f)},
        {"a missing font still gives the size", R"({"font": "Nope.ttf", "size": 12})", 12,
         glm::vec4(1.0f)},
    };
    for (const Case& c : cases) {
        // Clears the previous row's files; otherwise the row without a skin file would find the
        // JSON left by the one before it.
        fs::remove_all(dir_ / "assets");
        fs::create_directories(dir_ / "assets" / "FontSkin");
        fs::copy_file(system, dir_ / "assets" / "FontSkin" / "Skin.ttf");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // make builds the engine that reads it.
        if (c.json) std::ofstream(dir_ / "assets" / "FontSkin" / "FontSkin.json") << c.json;
        make(false);
        onGUI([&](engine::Gui& g) { g.label({0, 0, 400, 100}, "Skin"); });
        frame();
        EXPECT_EQ(gui().skin().fontSize, c.size) << c.name;
        // Holds in every row, so a missing or unreadable skin still leaves a font to draw with.
        ASSERT_TRUE(gui().skin().font) << c.name;
        const auto text = commands(GuiDrawCommand::Kind::Text);
        ASSERT_EQ(text.size(), 1u) << c.name;
        EXPECT_EQ(text[0].color, c.color) << c.name;
        EXPECT_EQ(text[0].fontSize, c.size) << c.name;
    }
}

TEST_F(ImmediateGui, DrawTextureScaleModesKeepOrCropTheShape) {
    auto wide =
        std::make_shared<engine::Texture>(200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255));
    onGUI([&](engine::Gui& g) {
        g.drawTexture({0, 0, 100, 100}, wide, engine::ScaleMode::StretchToFill);
        g.drawTexture({0, 0, 100, 100}, wide, engine::ScaleMode::ScaleToFit);
        g.drawTexture({0, 0, 100, 100}, wide, engine::ScaleMode::ScaleAndCrop);
        g.drawTexture({0, 0, 100, 100}, nullptr);
    });
    frame();
    const auto drawn = commands(GuiDrawCommand::Kind::Texture);
    // Four calls but three commands: a null texture records nothing.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].screenRect, Rect(0, 0, 100, 100));
    // Fitting takes the smaller scale, 100 / 200 = 0.5, giving 100 by 50, with the spare 50 pixels
    // split evenly above and below.
    EXPECT_EQ(drawn[1].screenRect, Rect(0, 25, 100, 50)) << "fit: letterboxed";
    EXPECT_EQ(drawn[2].screenRect, Rect(0, 0, 100, 100)) << "crop: fills, cutting the sides";
}

// With a window the recorded commands become pixels: a texture where its rect says, cut
// by its group, and text inked around the middle of a centred label.
TEST_F(ImmediateGui, DrawnPixelsLandWhereTheCommandsSay) {
    make(true, 320, 200);
    ASSERT_TRUE(engine_->hasWindow());
    auto red = engine::Texture::solid(255, 0, 0);
    engine::GuiStyle centred;
    centred.alignment = TextAnchor::MiddleCenter;
    centred.fontSize = 30;
    onGUI([&](engine::Gui& g) {
        g.beginGroup({20, 20, 40, 40});
        g.drawTexture({10, 10, 100, 100}, red); // shows only 30..60 x 30..60
        g.endGroup();
        g.label({100, 100, 200, 80}, "Hi", centred);
    });
    const fs::path shot = dir_ / "shot.png";
    // Must come before the frame, since that frame writes the picture.
    engine_->requestScreenshot(shot);
    frame();
    EXPECT_GT(gui().lastDrawCalls(), 0);
    auto image = engine::Texture::load(shot);
    ASSERT_TRUE(image);
    const auto& px = image->pixels();
    auto at = [&](int x, int y) {
        // Rows are stored one after another at four bytes a pixel. The cast comes first so that
        // the whole product is worked out in std::size_t.
        const std::size_t i = (static_cast<std::size_t>(y) * image->width() + x) * 4;
        return glm::ivec3(px[i], px[i + 1], px[i + 2]);
    };
    EXPECT_EQ(at(45, 45), glm::ivec3(255, 0, 0));
    EXPECT_EQ(at(29, 45), glm::ivec3(0, 0, 0)) << "left of the drawn rect";
    // The texture would reach x 130, but the group ends at 60.
    EXPECT_EQ(at(70, 45), glm::ivec3(0, 0, 0)) << "cut by the group";

    // The bounds start inside out, so the first bright pixel sets all four. If there is none, x1
    // stays at -1, which the assertion below catches.
    int x0 = 1000, x1 = -1, y0 = 1000, y1 = -1;
    for (int y = 90; y < 190; ++y)
        for (int x = 90; x < 310; ++x)
            if (at(x, y).g > 128) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, 0) << "no text drawn";
    // The label's centre is (200, 140). The vertical tolerance is wider because the ink of the
    // letters need not sit in the middle of the line's height.
    EXPECT_NEAR((x0 + x1) / 2.0, 200.0, 3.0);
    EXPECT_NEAR((y0 + y1) / 2.0, 140.0, 4.0);
}

// A 9-slice face keeps its corners at their size however far the rect stretches.
TEST_F(ImmediateGui, NineSliceBordersKeepTheirCornersUnstretched) {
    make(true, 200, 100);
    ASSERT_TRUE(engine_->hasWindow());
    // 12 x 12: red 4 x 4 corners, green edges, blue middle.
    std::vector<std::uint8_t> rgba(12 * 12 * 4, 255);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool edgeX = x < 4 || x >= 8, edgeY = y < 4 || y >= 8;
            const glm::ivec3 c = edgeX && edgeY   ? glm::ivec3(255, 0, 0)
                                 : edgeX || edgeY ? glm::ivec3(0, 255, 0)
                                                  : glm::ivec3(0, 0, 255);
            // Writes colour only; alpha keeps the 255 the buffer was filled with.
            std::uint8_t* p = &rgba[(y * 12 + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
        }
    auto face = std::make_shared<engine::Texture>(12, 12, rgba, "face");
    // Nearest filtering without mipmaps keeps neighbouring colours from blending, so the pixels
    // can be compared exactly.
    face->setFilter(engine::TextureFilter::Nearest);
    face->mipmaps = false;
    engine::GuiStyle style = engine::GuiStyle::none();
    style.normal.background = face;
    // Matches the 4-pixel corners painted above; another width would cut through them.
    style.border = engine::RectOffset(4.0f);
    onGUI([&](engine::Gui& g) { g.box({20, 20, 160, 60}, "", style); });
    const fs::path shot = dir_ / "slice.png";
    engine_->requestScreenshot(shot);
    frame();
    auto image = engine::Texture::load(shot);
    ASSERT_TRUE(image);
    auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * image->width() + x) * 4;
        return glm::ivec3(image->pixels()[i], image->pixels()[i + 1], image->pixels()[i + 2]);
    };
    EXPECT_EQ(at(21, 21), glm::ivec3(255, 0, 0)) << "top-left corner";
    EXPECT_EQ(at(178, 78), glm::ivec3(255, 0, 0)) << "bottom-right corner";
    // This is 10 pixels in from the left. Stretched as a whole, the face would be 160 / 12, about
    // 13 pixels per texel, and its red corner would reach about 53 pixels in.
    EXPECT_EQ(at(30, 21), glm::ivec3(0, 255, 0)) << "a stretched face would still be corner here";
    EXPECT_EQ(at(21, 50), glm::ivec3(0, 255, 0)) << "left edge";
    EXPECT_EQ(at(100, 50), glm::ivec3(0, 0, 255)) << "middle";
}

// Quads that share a texture go out together unless something drawn between them
// overlaps, in which case the stacking still shows.
TEST_F(ImmediateGui, BatchingMergesApartQuadsAndKeepsOverlapsStacked) {
    make(true, 200, 100);
    ASSERT_TRUE(engine_->hasWindow());
    auto red = engine::Texture::solid(255, 0, 0), blue = engine::Texture::solid(0, 0, 255);
    bool overlap = false;
    onGUI([&](engine::Gui& g) {
        for (int i = 0; i < 4; ++i) {
            const float x = static_cast<float>(i) * 40.0f;
            g.drawTexture({x, 10, 20, 20}, red);
            g.drawTexture({x, 50, 20, 20}, blue);
        }
        if (overlap) {
            g.drawTexture({160, 10, 30, 30}, blue);
            g.drawTexture({170, 20, 30, 30}, red); // over the blue
        }
    });
    frame();
    // Eight quads alternate between two textures, but none overlap, so they can be regrouped into
    // one red and one blue call.
    EXPECT_EQ(gui().lastDrawCalls(), 2);

    // The callback holds this by reference, so the next frame draws the extra pair.
    overlap = true;
    const fs::path shot = dir_ / "stack.png";
    engine_->requestScreenshot(shot);
    frame();
    // The extra blue can join the earlier blue quads. The extra red cannot join the red ones if
    // those are drawn before the blue, as it would end up under the quad it must cover.
    EXPECT_EQ(gui().lastDrawCalls(), 3) << "the last red must wait for the blue under it";
    auto image = engine::Texture::load(shot);
    ASSERT_TRUE(image);
    // Pixel (180, 30) lies in the overlap, which runs from 170 to 190 by 20 to 40.
    const std::size_t i = (static_cast<std::size_t>(30) * image->width() + 180) * 4;
    EXPECT_EQ(image->pixels()[i], 255) << "red on top where they overlap";
    EXPECT_EQ(image->pixels()[i + 2], 0);
}

// The demo screen at a size other than the canvas: its button is found through the
// scale matrix, counts clicks and publishes the count; a drag off it counts nothing.
TEST(DemoScreen, PressMeCountsClicksAtAnyWindowSize) {
    engine::EngineConfig c;
    c.headless = true;
    c.window = false;
    c.width = 1920;
    c.height = 1080;
    c.assetRoot = BOUNDARY_TEST_ASSETS;
    engine::Engine e(c);
    app::buildDemoScene(e.world);
    auto presses = [&] { return e.stateLog.value("presses")->get<int>(); };
    auto send = [&](engine::PointerEvent::Type type, glm::vec2 canvas) {
        // Turns canvas coordinates into window pixels, the reverse of what the GUI does with the
        // pointer: (480, 400) becomes (960, 675).
        e.input.queuePointer({type, canvas * glm::vec2(2.0f, 1080.0f / 640.0f), 0, -1});
        e.frame();
    };
    e.frame();
    // The presses helper dereferences the logged value without a check, so this must pass before
    // its first call. The frame above gives the scene a chance to publish it.
    ASSERT_NE(e.stateLog.value("presses"), nullptr);
    EXPECT_EQ(presses(), 0);
    const glm::vec2 button{480, 400}, away{100, 100};
    for (int i = 0; i < 2; ++i) {
        send(engine::PointerEvent::Type::Down, button);
        send(engine::PointerEvent::Type::Up, button);
    }
    EXPECT_EQ(presses(), 2);
    send(engine::PointerEvent::Type::Down, button);
    send(engine::PointerEvent::Type::Move, away);
    send(engine::PointerEvent::Type::Up, away);
    EXPECT_EQ(presses(), 2);

    // Looks for the count in the drawn text as well, so the screen and the published value must
    // agree.
    bool countShown = false;
    for (const auto& cmd : e.gui().lastRepaint())
        if (cmd.kind == GuiDrawCommand::Kind::Text && cmd.text == "Presses: 2") countShown = true;
    EXPECT_TRUE(countShown);
}

} // namespace
