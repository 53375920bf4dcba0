// The match's overlays: the effect pictures, the delayed and self-ending effects, the
// running duck and the end of the innings it may bring, the banner plate, the help
// markers, and the toss coin. A bare world: the game manager (its screen dispatcher
// switched off), an idle match controller whose GUI pass runs in every GUI pass the way
// the INGAME screen runs it, and the overlay object the match scene makes.
#include "batting/batsman_script.h"
#include "bowling/bowler_script.h"
#include "framework/game_states.h"
#include "framework/gui_manager.h"
#include "framework/images.h"
#include "match/ingame_controller.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state.h"
#include "platform/app/standard_systems.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/resources/resources.h"
#include "platform/scene/transform.h"
#include "presentation/banners.h"
#include "presentation/camera_manager.h"
#include "presentation/effects.h"
#include "presentation/enable_star.h"
#include "presentation/toss_coin.h"
#include "presentation/tutorial.h"
#include "shell/player_details.h"
#include "tests/framework/framework_fixture.h"
#include "tests/match/match_fixture.h"
#include "tests/shell/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace shell_test;
using framework_test::writePng;

class OverlayTest : public GameManagerFixture {
  protected:
    OverlayTest() : GameManagerFixture(2) {}

    // Runs once for each suite, including those that only alias this fixture, so the folder is
    // made and removed for each in turn. The process id keeps parallel test processes apart.
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("boundary_overlays_" + std::to_string(getpid()));
        std::vector<std::string> names{"RZ_TEX_COMMON_BG", "TEX_TUTORIAL",
                                       "TOV_TEX_HUD_PLAYER_DETAIL_BOARD",
                                       "TOV_TEX_HUD_PLAYER_DETAIL_BOARD_TARGET_BG"};
        // Uses the effect's value as an offset from the first effect picture, so both enums have
        // to keep the same order up to the wide.
        for (int e = 0; e <= static_cast<int>(EFFECTS::EFFECT_WIDE); ++e)
            names.emplace_back(imageTypeName(
                static_cast<IMAGE_TYPE>(static_cast<int>(IMAGE_TYPE::TOV_TEX_EFFECT_1_RUN) + e)));
        for (const std::string& name : names)
            writePng(root_ / "TEXTURES" / (name + ".png"), 8, 8);
        // The duck sheet at its true size: the overlay cuts its cells by pixels.
        writePng(root_ / "TEXTURES" / "TEX_DUCK_SPRITE.png", 465, 345);
    }
    // The data folders of the single tests lie under the same root and go with it.
    static void TearDownTestSuite() { fs::remove_all(root_); }

    // Gives each test a fresh data folder, data_1, data_2 and so on, so nothing saved by one test
    // is read by the next.
    void SetUp() override { startEngine(root_, root_ / ("data_" + std::to_string(++run_))); }

    void setUpWorld() override {
        engine::installStandardSystems(*engine_); // the toss coin's clip plays
        GameManager& manager = addManagerObject(engine_->world);
        // Keeps the manager's own screens out of the repaint; otherwise the checks that nothing
        // was drawn would see their textures.
        manager.gameObject().getComponent<GUIManager>()->setEnabled(false);

        engine::GameObject& controllerObject = engine_->world.createObject("InGamecontroller");
        // Added before the controller, since a component wakes inside addComponent and can find
        // only what is already on its object.
        controllerObject.addComponent<engine::AudioSource>();
        controller_ = &controllerObject.addComponent<InGamecontroller>();
        controller_->setEnabled(false); // idle: only what a test drives happens

        addMatchOverlays(engine_->world);
        controller_->installViewHooks(); // the overlays came after the controller woke
        auto& screen = engine_->world.createObject("INGAME").addComponent<framework_test::Screen>();
        // A frame can hold more than one GUI pass, and the duck and the plate move once per pass,
        // so passes are counted here separately from frames.
        screen.draw = [this] {
            ++guiPasses;
            controller_->UpdateState();
        };
    }

    InGamecontroller& c() { return *controller_; }
    Effects& effects() { return *Effects::SharedInstance(); }
    Banners& banners() { return *Banners::SharedInstance(); }

    // Adding a half rounds to the nearest frame, so a product that comes out as 41.99 still gives
    // 42 frames.
    void runSeconds(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Looks at the whole repaint, whoever drew it. It works as a test for an empty overlay because
    // nothing else in this world draws textures.
    bool drewAnyTexture() {
        for (const auto& command : engine_->gui().lastRepaint())
            if (command.kind == engine::GuiDrawCommand::Kind::Texture) return true;
        return false;
    }
    // Needs the full text to match and returns a copy, which stays usable after the next repaint.
    std::optional<engine::GuiDrawCommand> label(const std::string& text) {
        for (const auto& command : engine_->gui().lastRepaint())
            if (command.kind == engine::GuiDrawCommand::Kind::Text && command.text == text)
                return command;
        return std::nullopt;
    }

    // This flag is what the tests below call hit and score.
    void setFunMode(bool on) { manager().isFunMode = on; }

    static fs::path root_;
    // Static because each test gets a new fixture object; a plain member would start from 0 every
    // time and reuse the same folder.
    static int run_;
    InGamecontroller* controller_ = nullptr;
    int guiPasses = 0;
};

fs::path OverlayTest::root_;
int OverlayTest::run_ = 0;

// Half a pixel of tolerance absorbs rounding from scaling the layout to the screen.
void expectRect(const engine::Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.5f);
    EXPECT_NEAR(r.y, y, 0.5f);
    EXPECT_NEAR(r.width, w, 0.5f);
    EXPECT_NEAR(r.height, h, 0.5f);
}

// ---- The effect pictures.

using EffectPictures = OverlayTest;

// The effects follow one another without a NONE in between, so a single matching draw each time
// also shows that a new effect replaces the old picture.
TEST_F(EffectPictures, EachEffectDrawsItsPictureInItsRectOverTheBackgroundWhereDue) {
    struct Case {
        EFFECTS effect;
        IMAGE_TYPE picture;
        engine::Rect rect;
        bool background;
    };
    using E = EFFECTS;
    using I = IMAGE_TYPE;
    // The four and the six are the only rows without the common background.
    const std::vector<Case> cases{
        {E::EFFECT_1_RUN, I::TOV_TEX_EFFECT_1_RUN, {335, 175, 256, 224}, true},
        {E::EFFECT_3_RUNS, I::TOV_TEX_EFFECT_3_RUNS, {335, 175, 256, 224}, true},
        {E::EFFECT_4_RUNS, I::TOV_TEX_EFFECT_4_RUNS, {345, 180, 209, 231}, false},
        {E::EFFECT_6_RUNS, I::TOV_TEX_EFFECT_6_RUNS, {365, 180, 201, 235}, false},
        {E::EFFECT_100_RUNS, I::TOV_TEX_EFFECT_100_RUNS, {335, 175, 256, 200}, true},
        {E::EFFECT_FREE_HITS, I::TOV_TEX_EFFECT_FREE_HITS, {355, 245, 256, 169}, true},
        {E::EFFECT_NO_BALL, I::TOV_TEX_EFFECT_NO_BALL, {350, 255, 256, 193}, true},
        {E::EFFECT_NOT_OUT, I::TOV_TEX_EFFECT_NOT_OUT, {355, 175, 256, 201}, true},
        {E::EFFECT_OUT, I::TOV_TEX_EFFECT_OUT, {270, 220, 476, 187}, true},
        {E::EFFECT_POWER_PLAY, I::TOV_TEX_EFFECT_POWER_PLAY, {365, 285, 256, 116}, true},
        {E::EFFECT_RUN_OUT, I::TOV_TEX_EFFECT_RUN_OUT, {350, 255, 256, 188}, true},
        {E::EFFECT_WIDE, I::TOV_TEX_EFFECT_WIDE, {325, 275, 256, 86}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(imageTypeName(k.picture));
        effects().DisplayEffect(k.effect);
        frames();
        const auto picture = drawsOf(k.picture);
        ASSERT_EQ(picture.size(), 1u);
        expectRect(picture[0].screenRect, k.rect.x, k.rect.y, k.rect.width, k.rect.height);
        const auto background = drawsOf(IMAGE_TYPE::RZ_TEX_COMMON_BG);
        EXPECT_EQ(background.size(), k.background ? 1u : 0u);
        if (k.background) {
            expectRect(background[0].screenRect, 0, 0, 960, 640);
            EXPECT_LT(background[0].order, picture[0].order); // the picture goes on top
        }
    }
}

TEST_F(EffectPictures, APictureStaysUntilNoneAndNoneClearsTheOverlay) {
    effects().DisplayEffect(EFFECTS::EFFECT_OUT);
    // Five seconds is far beyond the timer used in hit and score, so outside that mode no timer
    // ends the picture.
    runSeconds(5.0f);
    EXPECT_TRUE(effects().showEffect);
    EXPECT_TRUE(drew(IMAGE_TYPE::TOV_TEX_EFFECT_OUT));

    effects().DisplayEffect(EFFECTS::NONE);
    frames();
    EXPECT_FALSE(effects().showEffect);
    EXPECT_FALSE(drewAnyTexture());
}

// Whether the overlay is shown and which picture it has are separate: a value without a picture,
// or a value changed by hand, draws nothing while showEffect stays true.
TEST_F(EffectPictures, ValuesWithoutAPictureAndACurrentEffectSetToNoneDrawNothingButStayShown) {
    effects().DisplayEffect(EFFECTS::MAIN_MENU_CHARACTER);
    frames();
    EXPECT_TRUE(effects().showEffect);
    EXPECT_FALSE(drewAnyTexture());

    // The toss screens blank a picture by its value alone.
    effects().DisplayEffect(EFFECTS::EFFECT_WIDE);
    // Writes the field directly and so skips what DisplayEffect does for NONE, which would also
    // clear showEffect.
    effects().currentEffect = EFFECTS::NONE;
    frames();
    EXPECT_TRUE(effects().showEffect);
    EXPECT_FALSE(drewAnyTexture());
}

TEST_F(EffectPictures, BoundariesLightTheFireworksAndTheParticleCameraOnEveryPass) {
    auto& director = engine_->world.createObject("Main Camera").addComponent<CameraManager>();
    // Only its particle camera field is needed here, so the director itself does not run.
    director.setEnabled(false);
    auto& particles =
        engine_->world.createObject("NewEffectsParticleCamera").addComponent<engine::Camera>();
    director.NewEffectsParticleCamera = &particles;
    engine::GameObject& fireworks = engine_->world.createObject("NewEffectsParticles");
    c().newFireWorksEffect = &fireworks;

    for (EFFECTS boundary : {EFFECTS::EFFECT_4_RUNS, EFFECTS::EFFECT_6_RUNS}) {
        // Both start off for each boundary, so the second round cannot pass on what the first one
        // switched on.
        particles.setEnabled(false);
        fireworks.setActive(false);
        effects().DisplayEffect(boundary);
        frames();
        EXPECT_TRUE(particles.enabled());
        EXPECT_TRUE(fireworks.activeSelf());
        // Put out (as the umpire does), they come on again while the picture shows.
        particles.setEnabled(false);
        fireworks.setActive(false);
        frames();
        // DisplayEffect was not called again, so the lights come from the drawing pass and not
        // from the request.
        EXPECT_TRUE(particles.enabled());
        EXPECT_TRUE(fireworks.activeSelf());
    }
    // Any other picture leaves them alone.
    particles.setEnabled(false);
    fireworks.setActive(false);
    effects().DisplayEffect(EFFECTS::EFFECT_1_RUN);
    frames();
    EXPECT_FALSE(particles.enabled());
    EXPECT_FALSE(fireworks.activeSelf());
}

// ---- Delayed effects.

using DelayedEffects = OverlayTest;

// The first request is due at 0.4 s and is checked at 0.3 and 0.5. The second is due at 1.2 s,
// meets a NONE at 0.6, and is still absent at 1.6.
TEST_F(DelayedEffects, ShowAfterTheirTimeUnlessNoneComesFirst) {
    effects().DisplayEffectAfter(EFFECTS::EFFECT_4_RUNS, 0.4f);
    runSeconds(0.3f);
    EXPECT_FALSE(effects().showEffect);
    runSeconds(0.2f);
    EXPECT_TRUE(effects().showEffect);
    EXPECT_EQ(effects().currentEffect, EFFECTS::EFFECT_4_RUNS);

    // Clears the picture shown by the first half, so the second half starts from an empty overlay.
    effects().DisplayEffect(EFFECTS::NONE);
    effects().DisplayEffectAfter(EFFECTS::EFFECT_NOT_OUT, 1.2f);
    runSeconds(0.6f);
    effects().DisplayEffect(EFFECTS::NONE);
    EXPECT_FALSE(effects().stopcoroutine);
    runSeconds(1.0f);
    EXPECT_FALSE(effects().showEffect);
    EXPECT_EQ(effects().currentEffect, EFFECTS::NONE);
}

// Each delayed request keeps its own timer. At 0.7 s the one due at 0.5 has replaced the wide, and
// at 1.2 s the one due at 1.0 has replaced that in turn.
TEST_F(DelayedEffects, NeitherASecondDelayedRequestNorAnImmediateEffectCancelsAPendingOne) {
    effects().DisplayEffectAfter(EFFECTS::EFFECT_NOT_OUT, 0.5f);
    effects().DisplayEffectAfter(EFFECTS::EFFECT_OUT, 1.0f);
    effects().DisplayEffect(EFFECTS::EFFECT_WIDE);
    runSeconds(0.7f);
    EXPECT_EQ(effects().currentEffect, EFFECTS::EFFECT_NOT_OUT);
    runSeconds(0.5f);
    EXPECT_EQ(effects().currentEffect, EFFECTS::EFFECT_OUT);
}

// ---- Hit and score: the run-count pictures end themselves.

using RunCountEffects = OverlayTest;

// The picture is still up at 1.4 s and gone by 1.6 s, and the move to SHOW_PITCH comes with its
// end.
TEST_F(RunCountEffects, InHitAndScoreTheOneToThreeRunPicturesEndAndStartTheNextDelivery) {
    setFunMode(true);
    for (EFFECTS e : {EFFECTS::EFFECT_1_RUN, EFFECTS::EFFECT_2_RUNS, EFFECTS::EFFECT_3_RUNS}) {
        SCOPED_TRACE(static_cast<int>(e));
        // The previous round left the match in SHOW_PITCH, which would make the last check pass
        // without a hand-over.
        c().currentState = INGAME_STATES::READY_TO_PLAY;
        effects().DisplayEffect(e);
        runSeconds(1.4f);
        EXPECT_TRUE(effects().showEffect);
        EXPECT_EQ(c().currentState, INGAME_STATES::READY_TO_PLAY);
        runSeconds(0.2f);
        EXPECT_FALSE(effects().showEffect);
        EXPECT_EQ(effects().currentEffect, EFFECTS::NONE);
        EXPECT_EQ(c().currentState, INGAME_STATES::SHOW_PITCH);
    }
}

// Waits 3 seconds, about twice the time after which the one-to-three pictures end in hit and
// score. Each row breaks one condition: the boundaries fail on the picture, the two runs on the
// mode.
TEST_F(RunCountEffects, BoundariesInHitAndScoreAndRunsInAMatchDoNotEndByThemselves) {
    struct Case {
        bool funMode;
        EFFECTS effect;
    };
    for (const Case& k : {Case{true, EFFECTS::EFFECT_4_RUNS}, Case{true, EFFECTS::EFFECT_6_RUNS},
                          Case{false, EFFECTS::EFFECT_2_RUNS}}) {
        SCOPED_TRACE(static_cast<int>(k.effect));
        setFunMode(k.funMode);
        c().currentState = INGAME_STATES::READY_TO_PLAY;
        effects().DisplayEffect(k.effect);
        runSeconds(3.0f);
        EXPECT_TRUE(effects().showEffect);
        EXPECT_EQ(c().currentState, INGAME_STATES::READY_TO_PLAY);
    }
}

// The timer started by the two-run picture goes on after OUT replaces it. When it fires it still
// clears the overlay, but it starts the next delivery only if its own picture is the current one.
TEST_F(RunCountEffects, ANewerEffectStopsTheHandOver) {
    setFunMode(true);
    c().currentState = INGAME_STATES::READY_TO_PLAY;
    effects().DisplayEffect(EFFECTS::EFFECT_2_RUNS);
    runSeconds(0.5f);
    effects().DisplayEffect(EFFECTS::EFFECT_OUT); // the picture changes before its end
    runSeconds(1.5f);
    EXPECT_EQ(c().currentState, INGAME_STATES::READY_TO_PLAY);
    EXPECT_EQ(effects().currentEffect, EFFECTS::NONE); // the timer still clears the overlay
}

// Unlike a newer effect, NONE stops the timer itself: the four raised right after it is still up
// at 2 seconds, when the old timer would have cleared it.
TEST_F(RunCountEffects, NoneCancelsThePendingHandOver) {
    setFunMode(true);
    c().currentState = INGAME_STATES::READY_TO_PLAY;
    effects().DisplayEffect(EFFECTS::EFFECT_1_RUN);
    runSeconds(0.5f);
    effects().DisplayEffect(EFFECTS::NONE);
    effects().DisplayEffect(EFFECTS::EFFECT_4_RUNS);
    runSeconds(1.5f);
    EXPECT_TRUE(effects().showEffect);
    EXPECT_EQ(effects().currentEffect, EFFECTS::EFFECT_4_RUNS);
    EXPECT_EQ(c().currentState, INGAME_STATES::READY_TO_PLAY);
}

// ---- The duck.

class DuckEffect : public OverlayTest {
  protected:
    // The batsman script keeps pointers to both, so they live in the fixture and not inside
    // addBatsman.
    Player_Details out, partner;
    void addBatsman(int runs) {
        out.Name = "A. Striker";
        out.BatsmanRuns = runs;
        auto& b = engine_->world.createObject("Batsman - Player").addComponent<BatsmanScript>();
        // Only the player records it points to are needed; its own update must not run.
        b.setEnabled(false);
        b.BatsmanObject = &out;
        b.RunnerObject = &partner;
    }
    // A first innings with overs and wickets to spare.
    void midInnings() {
        c().isBattingBowling = true;
        c().TotalOversToPlay = 5;
        c().NoOfOversDone = 2;
        c().WicketCount = 3;
    }
};

TEST_F(DuckEffect, OnlyABatsmanOutForNothingGetsTheDuckAsHeWalksOff) {
    midInnings();
    for (int runs : {0, 7}) {
        SCOPED_TRACE(runs);
        // The batsman of the previous round has been destroyed, so the cached instance has to be
        // dropped before a new one is looked up.
        SharedInstanceCache<BatsmanScript>::reset();
        addBatsman(runs);
        effects().DisplayEffect(EFFECTS::EFFECT_OUT);
        // Goes through the setter because entering this state is what raises the duck or clears
        // the picture. Both results are there at once, with no frame run.
        c().setCurrentInGameStateTo(INGAME_STATES::BATSMAN_EXIT_GROUND);
        EXPECT_EQ(effects().currentEffect, runs == 0 ? EFFECTS::DUCK_ANIMATION : EFFECTS::NONE);
        EXPECT_EQ(effects().showEffect, runs == 0);
        engine_->world.destroy(BatsmanScript::SharedInstance()->gameObject());
        // Carries out the destruction now, so the next round finds just its own batsman.
        engine_->world.flushDestroyed();
    }
}

TEST_F(DuckEffect, WaddlesThroughTheSheetCellsAtItsSpotForAScreenWidthOfPasses) {
    midInnings();
    // Assigned directly, so the duck comes only from the DisplayEffect call below and not from
    // entering the state.
    c().currentState = INGAME_STATES::BATSMAN_EXIT_GROUND;
    effects().DisplayEffect(EFFECTS::DUCK_ANIMATION);
    // One cell of the sheet: 465 / 3 columns = 155 and 345 / 3 rows = 115.
    EXPECT_EQ(effects().size, glm::vec2(155, 115));
    guiPasses = 0;
    frames();
    const auto sheet = drawsOf(IMAGE_TYPE::TEX_DUCK_SPRITE);
    ASSERT_EQ(sheet.size(), 1u);
    // One cell at (808, 450); its last 3 columns lie past the screen's right edge.
    expectRect(sheet[0].clip, 808, 450, 960 - 808, 115);
    // The cell shown is the one the duck's clock points at: the sheet slides under the clip.
    const int cell = effects().index;
    // Cell 4, for example, is column 1 of row 1, so the whole sheet is drawn at 808 - 155 = 653
    // and 450 - 115 = 335, and the clip lets only that cell through.
    expectRect(sheet[0].screenRect, 808.0f - 155.0f * float(cell % 3),
               450.0f - 115.0f * float(cell / 3), 465, 345);

    ASSERT_TRUE(effects().showEffect);
    // The counter was reset just before the first frames() call, so it now holds the passes of one
    // such call.
    const int passesPerFrame = guiPasses;
    // The limit of 1000 passes ends the loop even if the duck never finishes.
    while (effects().showEffect && guiPasses < 1000)
        frames();
    // duck_X only measures how long the duck has been walking; the picture keeps its spot.
    EXPECT_EQ(effects().duck_X, 960.0f); // 192 passes of 5 on a 960-pixel screen
    EXPECT_GE(guiPasses, 192);
    // The loop looks only between frames, so the count can run over 192 by less than one frame's
    // passes.
    EXPECT_LT(guiPasses, 192 + passesPerFrame);
    EXPECT_EQ(effects().currentEffect, EFFECTS::NONE);
}

TEST_F(DuckEffect, EndsOnTheNextPassOnceTheMatchLeavesTheWalkOff) {
    midInnings();
    c().currentState = INGAME_STATES::BATSMAN_EXIT_GROUND;
    effects().DisplayEffect(EFFECTS::DUCK_ANIMATION);
    frames(10);
    ASSERT_TRUE(effects().showEffect);
    c().currentState = INGAME_STATES::BATSMAN_ENTERING_GROUND;
    frames();
    EXPECT_FALSE(effects().showEffect);
    EXPECT_EQ(effects().currentEffect, EFFECTS::NONE);
    // Far short of 960, so the change of state ended the duck and not the full walk.
    EXPECT_LT(effects().duck_X, 200.0f);
}

// Each row changes one value of the same chase, 40 of 60 runs with overs and wickets left, and
// lets the duck run out. The win flag shows whether the result was taken again.
TEST_F(DuckEffect, AtItsEndTheResultIsCheckedWhenTheInningsCannotGoOn) {
    struct Case {
        const char* name;
        std::function<void(InGamecontroller&, GameManager&)> set;
        bool decided; // the result check decided the match
    };
    // In the overs and wickets rows the chase still stands at 40 of 60, so the result there is no
    // win and the flag stays false.
    const std::vector<Case> cases{
        {"innings goes on", [](InGamecontroller&, GameManager&) {}, false},
        // The chase is won: the decision already taken is cleared and taken again.
        {"target reached", [](InGamecontroller& c, GameManager&) { c.CurrentMatchRuns = 60; },
         true},
        {"all overs bowled", [](InGamecontroller& c, GameManager&) { c.NoOfOversDone = 5; }, false},
        {"tenth wicket", [](InGamecontroller& c, GameManager&) { c.WicketCount = 10; }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The second innings of a chase by the player: 60 to win.
        c().isBattingBowling = true;
        c().isPlayerBatting = true;
        c().inningChange = true;
        c().TotalOversToPlay = 5;
        c().NoOfOversDone = 2;
        c().WicketCount = 3;
        c().TargetRuns = 60;
        c().CurrentMatchRuns = 40;
        c().isPlayerTeamWin = false;
        c().MatchEnd = true; // stands for a decision taken before the duck's end
        // Runs after the common values are set, so a row's single change is not overwritten.
        k.set(c(), manager());
        c().currentState = INGAME_STATES::BATSMAN_EXIT_GROUND;
        effects().DisplayEffect(EFFECTS::DUCK_ANIMATION);
        // The walk takes 192 passes and a frame has at least one, so 200 frames always reach its
        // end.
        frames(200);
        ASSERT_FALSE(effects().showEffect);
        EXPECT_EQ(c().isPlayerTeamWin, k.decided);
    }
}

// The change of innings is not set here, so running out of overs leads to the break and not to a
// match result.
TEST_F(DuckEffect, AFirstInningsEndingOnTheDucksEndGoesToTheInningsBreak) {
    c().isBattingBowling = true;
    c().TotalOversToPlay = 5;
    c().WicketCount = 3;
    c().NoOfOversDone = 5; // he fell to the last ball of the innings
    c().currentState = INGAME_STATES::BATSMAN_EXIT_GROUND;
    effects().DisplayEffect(EFFECTS::DUCK_ANIMATION);
    frames(200);
    EXPECT_EQ(c().currentState, INGAME_STATES::INNING_END);
    EXPECT_FALSE(effects().showEffect);
}

// ---- The banner plate.

class BannerPlate : public OverlayTest {
  protected:
    Player_Details bowler;
    void addBowler() {
        bowler.Name = "C. Bowler";
        // Two full overs and three balls, shown on the plate as 2.3.
        bowler.OverCount = 2;
        bowler.goodBallsThrown = 3;
        bowler.BowlerRuns = 17;
        bowler.Wickets = 1;
        bowler.BowlerExtras = 2;
        auto& b = engine_->world.createObject("Bowler").addComponent<BowlerScript>();
        b.setEnabled(false);
        b.BowlerObject = &bowler;
    }
    // Seconds the plate spent at its top.
    float holdAtTop(BANNERS banner) {
        banners().DisplayBanner(banner);
        float atTop = 0.0f;
        // Stops after 600 frames, ten seconds, so a banner that never hides fails the check below
        // and does not hang the test.
        for (int i = 0; i < 600 && banners().showBanner; ++i) {
            frames();
            // Counts whole frames spent at full height, so the result is exact to about a sixtieth
            // of a second.
            if (banners().playerPlateOffset >= 80.0f) atTop += 1.0f / 60.0f;
        }
        EXPECT_FALSE(banners().showBanner);
        return atTop;
    }
};

TEST_F(BannerPlate, RisesEightyHoldsFallsAndHides) {
    addBowler();
    banners().DisplayBanner(BANNERS::BANNER_BOWLER_DETAILS);
    frames();
    const auto board = drawsOf(IMAGE_TYPE::TOV_TEX_HUD_PLAYER_DETAIL_BOARD);
    ASSERT_EQ(board.size(), 1u);
    // Drawn at the bottom edge, then risen 5 per pass.
    EXPECT_NEAR(board[0].screenRect.x, 124.0f, 0.5f);
    EXPECT_GT(board[0].screenRect.y, 640.0f - 20.0f);
    ASSERT_TRUE(label("C. Bowler"));
    ASSERT_TRUE(label("Overs : 2.3 \t\t Runs: 17 \t\t Wicket : 1 \t\t\tExtras : 2"));
    EXPECT_EQ(label("C. Bowler")->fontSize, 16);

    float highest = 0.0f;
    bool fell = false;
    for (int i = 0; i < 600 && banners().showBanner; ++i) {
        const float before = banners().playerPlateOffset;
        frames();
        highest = std::max(highest, banners().playerPlateOffset);
        // Remembers any drop in the offset, which shows that the plate slides down before it
        // hides.
        fell = fell || banners().playerPlateOffset < before;
    }
    // Exact comparison works: 80 is 16 steps of 5, and such steps carry no rounding error in a
    // float.
    EXPECT_EQ(highest, 80.0f);
    EXPECT_TRUE(fell);
    EXPECT_FALSE(banners().showBanner);
    // The last repaint may still hold the plate from before it hid, so one more is needed.
    frames();
    EXPECT_FALSE(drew(IMAGE_TYPE::TOV_TEX_HUD_PLAYER_DETAIL_BOARD));
}

TEST_F(BannerPlate, TheOpeningBatsmenHoldLongerThanTheRest) {
    addBowler();
    const float opening = holdAtTop(BANNERS::BANNER_OPENING_BATSMEN);
    const float umpire = holdAtTop(BANNERS::BANNER_UMPIRE_DETAILS);
    // The tolerance of 0.05 is half the gap between the two holds, so neither time could pass for
    // the other.
    EXPECT_NEAR(opening, 1.5f, 0.05f);
    EXPECT_NEAR(umpire, 1.4f, 0.05f);
}

TEST_F(BannerPlate, ABannerWithoutAContentOfItsOwnWaitsDrawingNothing) {
    banners().DisplayBanner(BANNERS::BANNER_QUICKMATCH);
    runSeconds(3.0f);
    EXPECT_TRUE(banners().showBanner);
    // Without content the plate does not even start to rise, so its hold never begins and the
    // banner never ends by itself.
    EXPECT_EQ(banners().playerPlateOffset, 0.0f);
    EXPECT_FALSE(drewAnyTexture());
    // After one with content, the next such value shows that content again.
    banners().DisplayBanner(BANNERS::BANNER_UMPIRE_DETAILS);
    // No frame lies between the two calls, so the content is chosen inside DisplayBanner and not
    // while drawing.
    banners().DisplayBanner(BANNERS::BANNERS_TOURNAMENT);
    frames();
    EXPECT_TRUE(label("UMPIRE"));
    banners().DisplayBanner(BANNERS::NONE);
    frames();
    EXPECT_FALSE(banners().showBanner);
    EXPECT_FALSE(drewAnyTexture());
}

TEST_F(BannerPlate, NeverDrawsInHitAndScore) {
    setFunMode(true);
    banners().DisplayBanner(BANNERS::BANNER_UMPIRE_DETAILS);
    frames(5);
    EXPECT_FALSE(label("UMPIRE"));
    // The plate is not just hidden: it does not move either.
    EXPECT_EQ(banners().playerPlateOffset, 0.0f);
}

// The first and last figures are summed in floats as overs plus a tenth per ball, and such a sum
// need not be exactly 2.3. The text must not show that error, and a whole number gets no decimal
// part.
TEST(BannerOvers, PrintTheShortestFormOfTheFigure) {
    EXPECT_EQ(Banners::oversText(2.0f + 3 * 0.1f), "2.3");
    EXPECT_EQ(Banners::oversText(4.0f), "4");
    EXPECT_EQ(Banners::oversText(0.0f + 5 * 0.1f), "0.5");
}

// ---- Help markers.

using HelpMarkers = OverlayTest;

TEST_F(HelpMarkers, ShowTheChosenHelpUntilNone) {
    Tutorial& help = *Tutorial::SharedInstance();
    auto& screen = engine_->world.createObject("Help").addComponent<framework_test::Screen>();
    // The help is not part of the controller's pass in this world, so it gets a screen of its own
    // that calls its drawing.
    screen.draw = [&help] { help.TutorialGUI(); };

    help.ShowHelpFor1(TUTORIAL::BOWLING_SPEED);
    frames();
    auto marker = drawsOf(IMAGE_TYPE::TEX_TUTORIAL);
    ASSERT_EQ(marker.size(), 1u);
    expectRect(marker[0].screenRect, 3, 513, 85, 120);
    ASSERT_TRUE(label("Tap to set bowling speed"));
    EXPECT_EQ(label("Tap to set bowling speed")->fontSize, 14);

    // A value past the list keeps the help on screen.
    help.ShowHelpFor1(static_cast<TUTORIAL>(12));
    frames();
    EXPECT_TRUE(drew(IMAGE_TYPE::TEX_TUTORIAL));

    help.ShowHelpFor1(TUTORIAL::NONE);
    frames();
    EXPECT_FALSE(help.showTutorial);
    EXPECT_FALSE(drewAnyTexture());
}

// ---- The toss coin.

using TossCoin = OverlayTest;

// The samples close in on both switches: the coin appears between 1.2 and 1.5 seconds and
// disappears between 3.0 and 3.2.
TEST_F(TossCoin, ShowsOnlyInTheMiddleOfItsFlight) {
    engine::GameObject& coin = engine_->world.createObject("Toss_Coin");
    auto& renderer = coin.addComponent<engine::MeshRenderer>(
        engine::Mesh::create(engine::shapes::cylinder(0.3f, 0.05f, 8), "coin"),
        engine::makeMaterial({1, 1, 0, 1}));
    auto& animation = coin.addComponent<engine::Animation>();
    // Both keys hold the same position, so the coin stays still; only the clip's length of 4
    // seconds matters.
    animation.addClip(engine::AnimationClip::Builder("Toss_Coin")
                          .position("", 0.0f, {0, 0, 0})
                          .position("", 4.0f, {0, 0, 0})
                          .build(),
                      "Toss_Coin");
    animation.defaultClip = "Toss_Coin";
    // Added last, when the renderer and the animation are already on the object for it to find.
    coin.addComponent<Toss_Coin>();

    struct Sample {
        float seconds; // into the 4-second clip
        bool shown;
    };
    float at = 0.0f;
    for (const Sample& s : {Sample{0.5f, false}, Sample{1.2f, false}, Sample{1.5f, true},
                            Sample{3.0f, true}, Sample{3.2f, false}, Sample{3.9f, false}}) {
        SCOPED_TRACE(s.seconds);
        // Each sample is counted from the start of the clip, so only the difference is run: from
        // 1.2 to 1.5 is 18 frames.
        runSeconds(s.seconds - at);
        at = s.seconds;
        EXPECT_EQ(renderer.enabled(), s.shown);
    }
}

} // namespace

// ---- In the match scene itself.

using OverlaysInTheMatch = match_test::MatchFixture;

TEST_F(OverlaysInTheMatch, TheMatchsGuiPassDrawsAnEffectRaisedInPlay) {
    loadMatch();
    ASSERT_TRUE(Effects::SharedInstance()) << "the match scene has no effects overlay";
    ASSERT_TRUE(Banners::SharedInstance());
    // Effects are drawn from the match screen's GUI pass, so the game has to reach that screen
    // before one is raised.
    ASSERT_TRUE(runUntil([] { return GameStates::currentState == GAME_STATE::INGAME; }, 120));
    Effects::SharedInstance()->DisplayEffect(EFFECTS::EFFECT_OUT);
    frames(2);
    const engine::TexturePtr out = Images::getTexture(IMAGE_TYPE::TOV_TEX_EFFECT_OUT);
    ASSERT_TRUE(out) << "no OUT picture among the built assets";
    bool drawn = false;
    // Compares the texture itself, so the background or another picture in the same repaint does
    // not count.
    for (const auto& command : engine_->gui().lastRepaint())
        drawn = drawn || command.texture == out.get();
    EXPECT_TRUE(drawn);
}

TEST_F(OverlaysInTheMatch, TheTossUmpireCarriesACoinThatFliesOnItsOwnClip) {
    loadMatch();
    engine::GameObject* umpire =
        engine_->resources.instantiate("Toss/Toss - Umpire", engine_->world);
    ASSERT_TRUE(umpire);
    engine::Transform* coin = umpire->transform().find("Toss_Coin");
    ASSERT_TRUE(coin);
    EXPECT_TRUE(coin->gameObject().getComponent<Toss_Coin>());
    auto* animation = coin->gameObject().getComponent<engine::Animation>();
    ASSERT_TRUE(animation);
    const engine::AnimationState* flight = animation->state("Toss_Coin");
    ASSERT_TRUE(flight) << "no clip AnimationClips/Toss_Coin among the built assets";
    // The times sampled in the bare-world coin test assume this length, so the built clip has to
    // have it too.
    EXPECT_FLOAT_EQ(flight->clip().length(), 4.0f);
    frames(2);
    // Two frames in, the flight is still in the early part where the coin is hidden.
    EXPECT_FALSE(coin->gameObject().getComponent<engine::MeshRenderer>()->enabled());
}

// ---- The level stars.

TEST(LevelStars, WakingHidesTheThreeTitleStarsUnderEveryLevelsLock) {
    const fs::path data =
        fs::temp_directory_path() / ("boundary_stars_" + std::to_string(getpid()));
    engine::EngineConfig config;
    config.headless = true;
    config.window = false;
    config.dataDir = data;
    // Held by pointer so that the engine can be shut down before its data folder is removed.
    auto running = std::make_unique<engine::Engine>(config);
    engine::Engine& e = *running;
    std::vector<engine::GameObject*> stars;
    for (int level = 1; level <= 15; ++level) {
        if (level == 7) continue; // a missing level is passed over
        engine::GameObject& object = e.world.createObject(std::to_string(level));
        // Repeats the path the component looks for: an object named by the level number, a Lock
        // below it, and the stars below that. Fourteen levels give 42 stars.
        engine::GameObject& lock = e.world.createObject("Lock", &object.transform());
        for (int star = 1; star <= 3; ++star)
            stars.push_back(
                &e.world.createObject("titleStar" + std::to_string(star), &lock.transform()));
    }
    // Shares its name with the first star of every level, so it shows that stars are found by
    // their place under a lock and not by name alone.
    engine::GameObject& other = e.world.createObject("titleStar1"); // not under a lock
    // Created last, because waking happens inside addComponent: the stars must already exist, and
    // no frame is needed before the checks.
    e.world.createObject("Levels").addComponent<EnableStar>();
    for (engine::GameObject* star : stars)
        EXPECT_FALSE(star->activeSelf()) << star->transform().parent()->gameObject().name;
    EXPECT_TRUE(other.activeSelf());
    running.reset();
    fs::remove_all(data);
}
