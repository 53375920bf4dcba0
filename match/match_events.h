#pragma once
// What the actors on the field tell the match as their part of a delivery is done. The
// bowler, the ball, the keeper, the umpire and the effects report here and never touch
// the score themselves: the match controller, which implements this, is the one writer
// of the runs, wickets, extras, balls and overs, of the batting and bowling records they
// change, of the per-over and achievement counters and of the saved match.
#include "match/ingame_states.h"

#include <cstdint>

// Whose runs they are.
enum class RunKind : std::int32_t {
    BAT = 0,     // the striker's
    BYE = 1,     // off no part of the batsman
    LEG_BYE = 2, // off the pad or body
    WIDE = 3,
    NO_BALL = 4,
};

// Runs off the bat are the striker's; otherwise off the pad or body they are leg byes,
// else byes.
constexpr RunKind runKindFor(bool offTheBat, bool offTheBody) {
    if (offTheBat) return RunKind::BAT;
    return offTheBody ? RunKind::LEG_BYE : RunKind::BYE;
}

// How the striker is out. A run out is not the bowler's wicket.
enum class HowOut : std::int32_t { BOWLED = 0, CAUGHT = 1, RUN_OUT = 2 };

class MatchEvents {
  public:
    // The match under way, or null outside one.
    static MatchEvents* current();

    // ---- Overs and balls.
    // A bowler takes the ball for a new over; the per-over counters start again (the
    // batting ones when the player bats, the bowling ones when he bowls).
    virtual void overStarted(bool playerBatting) = 0;
    // The bowler starts his run-up: a free hit owed is used up by this delivery.
    virtual void runUpStarted() = 0;
    // The ball leaves the hand: one more delivery of the over, booked fair or, when the
    // bowler overstepped, as a no-ball whose run counts at once.
    virtual void ballBowled(bool noBall) = 0;
    // The ball reaches the striker: a ball faced.
    virtual void ballFaced() = 0;
    // A wide or a no-ball is no ball faced: the striker has his back.
    virtual void ballFacedTakenBack() = 0;

    // ---- Runs.
    // The umpire calls the delivery booked fair at the release a wide or a no-ball
    // (shoulder high): it is booked so, and its run is an extra charged to the bowler.
    virtual void extraCalled(RunKind kind) = 0;
    // Runs of the delivery under way (negative to take them back), to the total and to
    // whom they belong (BAT, BYE or LEG_BYE).
    virtual void runsScored(int runs, RunKind kind) = 0;
    // The batsmen complete a run: one more to whom it belongs (BAT, BYE or LEG_BYE);
    // `runsThisBall` is how many they have now run on the delivery.
    virtual void runCompleted(int runsThisBall, RunKind kind) = 0;
    // A four or a six signalled: `runs` in place of the `alreadyRun` run on the ball.
    virtual void boundaryScored(int runs, int alreadyRun, RunKind kind) = 0;
    // Hit and score: the runs of the ring the ball stopped in, to the attempt's total.
    virtual void ringRunsScored(int runs) = 0;

    // ---- Wickets.
    // The striker is out (the stumps are broken, or the umpire's finger is on its way):
    // the saved match says so at once, so a match left now resumes with the next man.
    virtual void strikerOut() = 0;
    // The wicket counts, with the out batsman's record and, unless it is a run out, the
    // bowler's wicket and the bowling counters.
    virtual void wicketTaken(HowOut how) = 0;
    // The appeal or the no-ball leaves the striker in.
    virtual void strikerNotOut() = 0;
    // The umpire's finger is up: no runs off the ball, and the match saved as it stands.
    virtual void wicketSignalled() = 0;

    // ---- Signals and the end of the delivery.
    // The umpire has signalled: the runs and balls as they stand are saved.
    virtual void scoreSignalled() = 0;
    // The umpire signals a free hit: it lasts until the pitch view after the next ball.
    virtual void freeHitAwarded() = 0;
    // The out decision's signal is over: the innings or the match may be done; if not,
    // the match moves on to `next`.
    virtual void deliveryEnded(INGAME_STATES next) = 0;
    // The batsman out for a duck has left the field: the innings or the match may be done.
    virtual void outBatsmanGone() = 0;

  protected:
    ~MatchEvents() = default;
};
