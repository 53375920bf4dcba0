// The umpire in the real match scene: each typical chain of decisions, asked for the way
// the ball and the keeper ask, runs its signals to the end and leaves the match in the
// right state with the right score, extras and balls faced. The delivery itself is
// booked by hand, as the bowler books it at the release.
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "match/match_events.h"
#include "match/umpire.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/world.h"
#include "presentation/effects.h"
#include "tests/match/match_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

static void PrintTo(INGAME_STATES state, std::ostream* os) {
    *os << ingameStateName(state);
}
static void PrintTo(UMPIRE_DECISION decision, std::ostream* os) {
    *os << umpireDecisionName(decision);
}

namespace {

using namespace match_test;
using S = INGAME_STATES;
using D = UMPIRE_DECISION;

// A bat-only quick match stopped after its opening, a bowler with the over in hand and
// the striker at the crease. The top level rests on a screen that draws nothing, so the
// field's actors stand still and only the umpire moves the match.
class UmpireTest : public MatchFixture {
  public:
    using MatchFixture::match;

    void SetUp() override {
        MatchFixture::SetUp();
        loadMatch();
        ASSERT_NE(controller(), nullptr);
        ASSERT_NE(Umpire::SharedInstance(), nullptr) << "no umpire in the match scene";
        match().stopControllerTimers();
        if (CameraManager* camera = CameraManager::SharedInstance())
            camera->setCurrentCameraTypeTo(CAMERA_TYPES::STEADY);
        GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
        match().Init();
        match().isBattingOnly = true;
        match().isBattingBowling = false;
        match().TargetRuns = 50;        // out of reach: no chase ends here
        manager().isButtonMode = false; // swipe controls: the HUD gives way to the umpire

        ASSERT_FALSE(manager().PlayerTeam.empty());
        ASSERT_FALSE(manager().OpponentTeam.empty());
        BowlerScript::SharedInstance()->BowlerObject = &manager().OpponentTeam[0];
        striker_ = &manager().PlayerTeam[0];
        BatsmanScript::SharedInstance()->BatsmanObject = striker_;
        match().setCurrentInGameStateTo(S::SHOW_PITCH);
        match().setCurrentInGameStateTo(S::READY_TO_PLAY); // the ball is on its way
    }

    Umpire& umpire() { return *Umpire::SharedInstance(); }
    BallScript& ball() { return *BallScript::SharedInstance(); }
    Player_Details& striker() { return *striker_; }
    Player_Details& bowler() { return manager().OpponentTeam[0]; }

    // The ball leaves the hand and reaches the striker, reported as the bowler and the
    // ball report it: a front-foot no-ball is an extra at once.
    void release(BALL_TYPE type) {
        InGamecontroller& c = match();
        // The match's own slots for the delivery, as it starts the bowler.
        c.WicketSequenceList.push_back(0);
        c.FourSequenceList.push_back(0);
        c.SixSequenceList.push_back(0);
        MatchEvents& events = c;
        events.ballBowled(type == BALL_TYPE::NO_BALL);
        events.ballFaced();
    }
    // The batsmen complete `runs` runs on this ball.
    void run(int runs) {
        BatsmanScript::SharedInstance()->RunningRuns = runs;
        static_cast<MatchEvents&>(match()).runsScored(runs, RunKind::BAT);
    }
    // The wicket as the ball (bowled) or the keeper (run out) reports it.
    void wicket(HowOut how) { static_cast<MatchEvents&>(match()).wicketTaken(how); }
    void markNoBall() {
        BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance();
        ASSERT_NE(setUp, nullptr) << "no delivery set-up in the match scene";
        setUp->isNoBall = true;
    }

    // What a chain did, frame by frame, until `done` or `seconds` of game time: each
    // decision signalled with the game time it began, and the match states in order.
    struct Trace {
        std::vector<D> decisions;
        std::vector<double> began;
        std::vector<S> states;
        std::vector<EFFECTS> pictures; // the effect pictures put up, in order
        bool hudShownWhileDeciding = false;
        double end = 0.0;
        bool done = false;
    };
    Trace follow(const std::function<bool()>& done, float seconds) {
        Trace t;
        auto note = [&] {
            if (t.decisions.empty() || t.decisions.back() != umpire().currentDecision) {
                t.decisions.push_back(umpire().currentDecision);
                t.began.push_back(engine_->time.time);
            }
            if (t.states.empty() || t.states.back() != ingameState())
                t.states.push_back(ingameState());
            if (const Effects* e = Effects::SharedInstance();
                e && e->showEffect && e->currentEffect != EFFECTS::NONE &&
                (t.pictures.empty() || t.pictures.back() != e->currentEffect))
                t.pictures.push_back(e->currentEffect);
            if (ingameState() == S::UMPIRE_DECISION && umpire().currentDecision != D::IDLE &&
                match().isDisplayHud)
                t.hudShownWhileDeciding = true;
        };
        note();
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i) {
            frames();
            note();
        }
        t.done = done();
        t.end = engine_->time.time;
        return t;
    }
    // The shortest a signal can take: its clip at double pace.
    float shortestSignal(D decision) {
        const auto& clip = umpire().animationClip[static_cast<std::size_t>(decision)];
        return clip ? clip->length() / 2.0f : 0.0f;
    }

    Player_Details* striker_ = nullptr;
};

// ---- The typical chains.

struct Chain {
    const char* name;
    void (*deliver)(UmpireTest&); // books the ball and asks the umpire
    std::vector<D> decisions;     // as the umpire shows them, in order
    S endsIn;
    int runs, extras, ballsFaced, legalBalls, wickets; // extras: the bowler's
    bool freeHitNext;
    std::vector<EFFECTS> pictures; // the umpire's and the match's, in order
    // Whose the runs are: the striker's off the bat, else byes or leg byes.
    int batsmanRuns = 0, fours = 0, byes = 0, legByes = 0;
};
void PrintTo(const Chain& chain, std::ostream* os) {
    *os << chain.name;
}

const Chain kChains[] = {
    {"FourAfterRunningTwo",
     [](UmpireTest& t) {
         t.release(BALL_TYPE::GOOD_BALL);
         t.ball().isHitToBat = true;
         t.run(2);
         t.umpire().setUmpireDecisionTo(D::FOUR);
     },
     {D::FOUR, D::IDLE},
     S::SHOW_PITCH,
     4,
     0,
     1,
     1,
     0,
     false,
     {},
     4,
     1},
    {"FourLegByesOffThePad",
     [](UmpireTest& t) {
         t.release(BALL_TYPE::GOOD_BALL);
         t.ball().isHitToBody = true;
         t.umpire().setUmpireDecisionTo(D::FOUR);
     },
     {D::FOUR, D::IDLE},
     S::SHOW_PITCH,
     4,
     0,
     1,
     1,
     0,
     false,
     {},
     0,
     0,
     0,
     4},
    {"FourByesOffAFrontFootNoBall",
     [](UmpireTest& t) {
         t.release(BALL_TYPE::NO_BALL);
         t.markNoBall();
         t.umpire().showFourDecision = true;
         t.umpire().setUmpireDecisionTo(D::NO_BALL);
     },
     {D::NO_BALL, D::FOUR, D::FREE_HIT, D::IDLE},
     S::SHOW_PITCH,
     5,
     1,
     0,
     0,
     0,
     true,
     {EFFECTS::EFFECT_NO_BALL, EFFECTS::EFFECT_4_RUNS, EFFECTS::EFFECT_FREE_HITS},
     0,
     0,
     4},
    {"FourOffTheBatOnAFrontFootNoBall",
     [](UmpireTest& t) {
         t.release(BALL_TYPE::NO_BALL);
         t.markNoBall();
         t.ball().isHitToBat = true;
         t.umpire().showFourDecision = true;
         t.umpire().setUmpireDecisionTo(D::NO_BALL);
     },
     {D::NO_BALL, D::FOUR, D::FREE_HIT, D::IDLE},
     S::SHOW_PITCH,
     5,
     1,
     0,
     0,
     0,
     true,
     {EFFECTS::EFFECT_NO_BALL, EFFECTS::EFFECT_4_RUNS, EFFECTS::EFFECT_FREE_HITS},
     4,
     1},
    {"FrontFootNoBall",
     [](UmpireTest& t) {
         t.release(BALL_TYPE::NO_BALL);
         t.markNoBall();
         t.umpire().setUmpireDecisionTo(D::NO_BALL);
     },
     // The call and its picture, then the free hit it earns.
     {D::NO_BALL, D::FREE_HIT, D::IDLE},
     S::SHOW_PITCH,
     1,
     1,
     0,
     0,
     0,
     true,
     {EFFECTS::EFFECT_NO_BALL, EFFECTS::EFFECT_FREE_HITS}},
    {"ShoulderHighNoBall",
     [](UmpireTest& t) {
         t.release(BALL_TYPE::GOOD_BALL); // booked good: the height shows at the keeper
         t.umpire().ShoulderNoBall = true;
         t.umpire().setUmpireDecisionTo(D::NO_BALL);
     },
     {D::NO_BALL, D::IDLE},
     S::SHOW_PITCH,
     1,
     1,
     0,
     0,
     0,
     false,
     {EFFECTS::EFFECT_NO_BALL}},
    {"Wide",
     [](UmpireTest& t) {
         t.release(BALL_TYPE::GOOD_BALL);
         t.umpire().setUmpireDecisionTo(D::WIDE);
     },
     {D::WIDE, D::IDLE},
     S::SHOW_PITCH,
     1,
     1,
     0,
     0,
     0,
     false,
     {EFFECTS::EFFECT_WIDE}},
    {"Bowled",
     [](UmpireTest& t) {
         t.release(BALL_TYPE::GOOD_BALL);
         t.wicket(HowOut::BOWLED);
         t.umpire().setUmpireDecisionAfter(D::OUT, 1.2f);
     },
     {D::IDLE, D::OUT},
     S::BATSMAN_EXIT_GROUND,
     0,
     0,
     1,
     1,
     1,
     false,
     {EFFECTS::DUCK_ANIMATION}},
    {"RunOutOnAFrontFootNoBall",
     [](UmpireTest& t) {
         t.release(BALL_TYPE::NO_BALL);
         t.markNoBall();
         t.wicket(HowOut::RUN_OUT);
         t.umpire().setUmpireDecisionTo(D::OUT);
     },
     {D::OUT, D::FREE_HIT},
     S::BATSMAN_EXIT_GROUND,
     1,
     1,
     0,
     0,
     1,
     true,
     {EFFECTS::EFFECT_FREE_HITS, EFFECTS::DUCK_ANIMATION}},
    {"NotOutANod",
     [](UmpireTest& t) {
         t.release(BALL_TYPE::GOOD_BALL);
         t.umpire().setUmpireDecisionAfter(D::NODDING, 1.2f);
     },
     // The closing idle is the next ball's reset.
     {D::IDLE, D::NODDING, D::IDLE},
     S::SHOW_PITCH,
     0,
     0,
     1,
     1,
     0,
     false,
     {}},
};

class UmpireChain : public UmpireTest, public ::testing::WithParamInterface<Chain> {};

TEST_P(UmpireChain, EndsTheDeliveryWithItsScore) {
    const Chain& chain = GetParam();
    ASSERT_EQ(ingameState(), S::READY_TO_PLAY);
    const int runsBefore = match().CurrentMatchRuns;

    chain.deliver(*this);
    const Trace t = follow([&] { return ingameState() == chain.endsIn; }, 12.0f);

    ASSERT_TRUE(t.done) << "still in " << ingameStateName(ingameState());
    EXPECT_EQ(t.decisions, chain.decisions);
    EXPECT_EQ(t.pictures, chain.pictures);
    // The match waits in the decision until the chain hands it on: it never passes
    // through the next ball's pitch view on the way.
    EXPECT_EQ(t.states, (std::vector<S>{S::UMPIRE_DECISION, chain.endsIn}));
    EXPECT_FALSE(t.hudShownWhileDeciding);
    // Each signal plays out before the next follows.
    for (std::size_t i = 0; i < t.decisions.size(); ++i) {
        const double until = i + 1 < t.decisions.size() ? t.began[i + 1] : t.end;
        if (until > t.began[i]) {
            EXPECT_GE(until - t.began[i] + 1e-3, shortestSignal(t.decisions[i]))
                << umpireDecisionName(t.decisions[i]) << " cut short";
        }
    }

    EXPECT_EQ(match().CurrentMatchRuns - runsBefore, chain.runs);
    EXPECT_EQ(match().TotalGameExtras, chain.extras + chain.byes + chain.legByes);
    EXPECT_EQ(bowler().BowlerExtras, chain.extras);
    EXPECT_EQ(match().Byes, chain.byes);
    EXPECT_EQ(match().LegByes, chain.legByes);
    EXPECT_EQ(striker().BatsmanRuns, chain.batsmanRuns);
    EXPECT_EQ(striker().Fours, chain.fours);
    EXPECT_EQ(striker().BallsPlayed, chain.ballsFaced);
    EXPECT_EQ(match().goodBallCnt, chain.legalBalls);
    EXPECT_EQ(match().WicketCount, chain.wickets);
    EXPECT_EQ(match().isFreeHit, chain.freeHitNext);
    if (chain.freeHitNext) {
        EXPECT_FALSE(match().isResetFreeHitFlag);
    }
    EXPECT_FALSE(umpire().showFreeHitDecision);
    EXPECT_FALSE(umpire().freeHitAfterOutDecision);
    EXPECT_FALSE(umpire().ShoulderNoBall);
    EXPECT_FALSE(umpire().showFourDecision);
    if (BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance()) {
        EXPECT_FALSE(setUp->isNoBall);
    }
}

INSTANTIATE_TEST_SUITE_P(Umpire, UmpireChain, ::testing::ValuesIn(kChains),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Around the chains.

TEST_F(UmpireTest, ADelayedOutStopsTheMatchAtOnceAndTheInningsEndDropsIt) {
    umpire().setUmpireDecisionAfter(D::OUT, 1.2f);
    // The run controls stop now and the out is known (and saved) before the signal.
    EXPECT_EQ(ingameState(), S::UMPIRE_DECISION);
    EXPECT_TRUE(BatsmanScript::SharedInstance()->isBatsManOut);
    EXPECT_EQ(prefs().getInt(prefs().getString("DataPrefix") + "isBatsManOutSET"), 1);
    EXPECT_EQ(umpire().currentDecision, D::IDLE);

    match().setCurrentInGameStateTo(S::INNING_END);
    runSeconds(3.0f);
    EXPECT_EQ(umpire().currentDecision, D::IDLE);
    EXPECT_EQ(ingameState(), S::INNING_END);
}

TEST_F(UmpireTest, TheInningsEndStopsAChainHalfWay) {
    release(BALL_TYPE::GOOD_BALL);
    const int runsBefore = match().CurrentMatchRuns;
    umpire().setUmpireDecisionTo(D::SIX);
    runSeconds(0.5f);
    match().setCurrentInGameStateTo(S::INNING_END);
    runSeconds(5.0f);
    EXPECT_EQ(ingameState(), S::INNING_END) << "the chain set up another ball";
    EXPECT_EQ(umpire().currentDecision, D::IDLE);
    EXPECT_EQ(match().CurrentMatchRuns - runsBefore, 6); // the six itself stands
}

TEST_F(UmpireTest, ANotOutPutsUpFreshStumps) {
    engine::GameObject* broken = engine_->world.find("Stumps_Batsman(Clone)");
    ASSERT_NE(broken, nullptr);
    umpire().setUmpireDecisionTo(D::NODDING);
    frames(); // the broken wicket goes at the end of the frame
    int standing = 0;
    for (const auto& object : engine_->world.objects())
        if (!object->destroyed() && object->name == "Stumps_Batsman(Clone)") {
            ++standing;
            EXPECT_NE(object.get(), broken);
            EXPECT_EQ(object.get(), match().StumpsObject);
        }
    EXPECT_EQ(standing, 1);
}

TEST_F(UmpireTest, AnIdleOutsideADecisionEndsNothing) {
    umpire().UmpireStart(); // as every player reset does
    EXPECT_EQ(umpire().currentDecision, D::IDLE);
    runSeconds(4.0f); // the idle clip has long ended
    EXPECT_EQ(ingameState(), S::READY_TO_PLAY);
}

TEST_F(UmpireTest, WithButtonControlsTheHudStaysWhileTheUmpireSignals) {
    for (bool buttons : {false, true}) {
        SCOPED_TRACE(buttons ? "buttons" : "swipe");
        manager().isButtonMode = buttons;
        match().setCurrentInGameStateTo(S::SHOW_PITCH); // HUD on
        release(BALL_TYPE::GOOD_BALL);
        umpire().setUmpireDecisionTo(D::WIDE);
        EXPECT_EQ(match().isDisplayHud, buttons);
    }
}

// A wicket that ends the match: on the last ball of the overs the over's end decides it
// while the out is given (and the out then asks for the crowd again); the tenth wicket
// mid-over decides it when the out's signal is over.
TEST_F(UmpireTest, AWicketThatEndsTheMatchPlaysItsStingOverTheCrowd) {
    for (const bool lastBall : {true, false}) {
        SCOPED_TRACE(lastBall ? "last ball of the overs" : "tenth wicket");
        if (lastBall) {
            match().NoOfOversDone = match().TotalOversToPlay - 1;
            match().BallsTypeList.assign(5, BALL_TYPE::GOOD_BALL);
            match().WicketCount = 3;
        } else {
            match().NoOfOversDone = 0;
            match().BallsTypeList.clear();
            match().WicketCount = 9;
        }
        match().MatchEnd = false;
        match().playCrowdMusic();
        auto* source = match().gameObject().getComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr);
        ASSERT_TRUE(source->isPlaying()) << "no crowd bed to play over";
        const engine::AudioClipPtr crowd = source->clip;

        release(BALL_TYPE::GOOD_BALL);
        wicket(HowOut::BOWLED); // the chase of 50 is lost
        umpire().setUmpireDecisionTo(D::OUT);
        const Trace t =
            follow([] { return GameStates::currentState == GAME_STATE::GAME_DECISION; }, 6.0f);
        ASSERT_TRUE(t.done) << "the match did not end";

        const nlohmann::json* heard = engine_->stateLog.value("sound");
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(*heard, "YOU_LOST") << "something restarted after the sting";
        // The sting and the crowd sound together on the controller, the crowd still looping.
        EXPECT_EQ(source->clip, crowd);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->soundCount(), 2u) << "the sting was cut by the crowd, or cut it";
        GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
        source->stop();
        match().setCurrentInGameStateTo(S::READY_TO_PLAY);
    }
}

TEST_F(UmpireTest, ASignalSavesTheScoreAndOverPositionUnderTheSlot) {
    prefs().setString("DataPrefix", "T");
    match().CurrentMatchRuns = 37;
    match().NoOfOversDone = 2;
    match().goodBallCnt = 4;
    match().NoOfBallsThrown = 5;
    match().scoreSignalled();
    const struct {
        const char* key;
        int value;
    } expected[] = {{"TCurrentMatchRunsSET", 37}, {"TNoOfOversDone", 2},  {"TNoOfOversDoneSET", 2},
                    {"TgoodBallCnt", 4},          {"TgoodBallCntSET", 4}, {"TNoOfBallsThrown", 5},
                    {"TNoOfBallsThrownSET", 5}};
    for (const auto& e : expected)
        EXPECT_EQ(prefs().getInt(e.key), e.value) << e.key;
}

} // namespace
