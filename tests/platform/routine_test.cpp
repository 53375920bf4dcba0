// Routines and timed calls, ticked by the real loop.
#include "platform/app/engine.h"

#include <gtest/gtest.h>

namespace {

using engine::Engine;
using engine::EngineConfig;
using engine::Routine;

EngineConfig noWindow() {
    EngineConfig c;
    c.window = false;
    return c;
}

struct Owner : engine::Component {};

// The routine keeps only the pointer, so the counter must outlive it or the routine must be
// cancelled first. The tests use local counters and finish their frames before those go away.
Routine waitThenMark(float seconds, bool realtime, int* marks) {
    if (realtime)
        co_await engine::waitRealtime(seconds);
    else
        co_await engine::wait(seconds);
    ++*marks;
}

// Has no end of its own; it stays pending until its owner's routines are stopped or the owner is
// destroyed.
Routine countFrames(int* frames) {
    for (;;) {
        co_await engine::nextFrame();
        ++*frames;
    }
}

Routine child(std::vector<int>* order) {
    order->push_back(2);
    co_await engine::wait(0.1f);
    order->push_back(3);
}

Routine parent(std::vector<int>* order) {
    order->push_back(1);
    co_await child(order);
    order->push_back(4);
}

class RoutineTest : public ::testing::Test {
  protected:
    Engine engine{noWindow()};
    // Must stay below engine: members are initialised in the order they are declared, and this one
    // uses the engine's world.
    Owner& owner = engine.world.createObject("owner").addComponent<Owner>();
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame();
    }
};

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroWhileRealtimeWaitRuns) {
    int scaled = 0, real = 0;
    engine.time.timeScale = 0.0f;
    owner.startRoutine(waitThenMark(0.5f, false, &scaled));
    owner.startRoutine(waitThenMark(0.5f, true, &real));
    frames(60); // one second of real time
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    engine.time.timeScale = 1.0f;
    // A frame is 1/60 s, so 29 frames are 0.483 s, just short of the wait. Two more make 0.517 s,
    // which leaves a frame to spare for rounding.
    frames(29);
    EXPECT_EQ(scaled, 0) << "woke before half a second of game time had passed";
    frames(2);
    EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineTest, WaitsNeverResumeInTheFrameTheyStarted) {
    int frameCount = 0, zeroWait = 0;
    owner.startRoutine(countFrames(&frameCount));
    owner.startRoutine(waitThenMark(0.0f, false, &zeroWait));
    EXPECT_EQ(frameCount, 0);
    EXPECT_EQ(zeroWait, 0);
    frames(3);
    EXPECT_EQ(frameCount, 3);
    EXPECT_EQ(zeroWait, 1);
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    std::vector<int> order;
    owner.startRoutine(parent(&order));
    // Starting a routine runs it at once up to its first wait, through the child it awaits as
    // well, so 1 and 2 are there before any frame. Ten frames, 0.167 s, then outlast the child's
    // 0.1 s.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    frames(10);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(engine.routines.pendingCount(&owner), 0u);
}

TEST_F(RoutineTest, StopAllRoutinesCancelsPendingOnes) {
    int marks = 0, frameCount = 0;
    owner.startRoutine(waitThenMark(0.1f, false, &marks));
    owner.startRoutine(countFrames(&frameCount));
    frames(1);
    owner.stopAllRoutines();
    frames(30);
    EXPECT_EQ(marks, 0);
    EXPECT_EQ(frameCount, 1);
    EXPECT_EQ(engine.routines.pendingCount(), 0u);
}

Routine stopsItself(Owner* owner, int* after) {
    co_await engine::nextFrame();
    // The routine making this call is among those stopped: it may run on to its next co_await but
    // is not resumed from there, so the increment is not reached.
    owner->stopAllRoutines();
    co_await engine::nextFrame();
    ++*after;
}

TEST_F(RoutineTest, ARoutineCanStopItsOwnersRoutinesFromInside) {
    int after = 0, frameCount = 0;
    owner.startRoutine(stopsItself(&owner, &after));
    owner.startRoutine(countFrames(&frameCount));
    frames(5);
    EXPECT_EQ(after, 0);
    // The counter may be resumed before or after the routine that stops it within that first
    // frame, so both 0 and 1 are accepted.
    EXPECT_LE(frameCount, 1);
    EXPECT_EQ(engine.routines.pendingCount(), 0u);
}

TEST_F(RoutineTest, DestroyingTheOwnerCancelsItsRoutinesAndCalls) {
    int marks = 0, calls = 0;
    owner.startRoutine(waitThenMark(0.1f, false, &marks));
    owner.invoke("later", 0.1f, [&] { ++calls; });
    // The owner reference must not be used after this, which is why the test looks only at its own
    // counters.
    engine.world.destroy(owner.gameObject());
    frames(30);
    EXPECT_EQ(marks, 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(RoutineTest, RepeatingCallsKeepTheirPeriod) {
    std::vector<float> times;
    owner.invokeRepeating("tick", 0.1f, 0.25f, [&] { times.push_back(engine.time.time); });
    frames(67); // 1.1166 s: calls due at 0.1, 0.35, 0.6, 0.85, 1.1
    ASSERT_EQ(times.size(), 5u);
    for (std::size_t i = 0; i < times.size(); ++i) {
        const float due = 0.1f + 0.25f * static_cast<float>(i);
        // The small margin covers rounding in the summed float time. Each call must come no
        // earlier than its due time and within one frame after it.
        EXPECT_GE(times[i] + 1e-4f, due);
        EXPECT_LT(times[i], due + 1.0f / 60.0f + 1e-4f) << "period drifted at call " << i;
    }
    EXPECT_TRUE(owner.isInvoking("tick"));
    owner.cancelInvoke("tick");
    frames(30);
    EXPECT_EQ(times.size(), 5u);
    EXPECT_FALSE(owner.isInvoking("tick"));
}

TEST_F(RoutineTest, TimedCallsFreezeWithTheTimeScale) {
    int calls = 0;
    owner.invoke("once", 0.2f, [&] { ++calls; });
    engine.time.timeScale = 0.0f;
    frames(60);
    EXPECT_EQ(calls, 0);
    engine.time.timeScale = 1.0f;
    // The 0.2 s delay is 12 frames, plus one for rounding. The frozen second before it counted for
    // nothing.
    frames(13);
    EXPECT_EQ(calls, 1);
    frames(60);
    EXPECT_EQ(calls, 1);
}

} // namespace
