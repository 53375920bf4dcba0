// One physics step of a busy field: 30 balls flying through 40 thin trigger gates inside
// a walled box, with every contact and trigger event handed out.
#include "platform/app/engine.h"
#include "platform/physics/physics.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kBodies = 30;
constexpr int kTriggers = 40;
constexpr float kHalf = 40.0f; // the arena's half size

struct EventCounter : engine::Component {
    long* count;
    explicit EventCounter(long* c) : count(c) {}
    void onTriggerEnter(engine::Collider&) override { ++*count; }
    void onTriggerExit(engine::Collider&) override { ++*count; }
    void onCollisionEnter(const engine::Collision&) override { ++*count; }
};

void buildArena(engine::Engine& e, long* events, float speedScale) {
    engine::World& w = e.world;
    engine::PhysicMaterial lively;
    lively.friction = 0.0f;
    lively.bounciness = 1.0f;
    lively.bounceCombine = engine::MaterialCombine::Maximum;
    // Six walls keep the balls in.
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            engine::GameObject& wall = w.createObject("wall");
            glm::vec3 at(0.0f), size(2 * kHalf + 2.0f);
            at[axis] = side * (kHalf + 0.5f);
            size[axis] = 1.0f;
            wall.transform().setPosition(at);
            wall.addComponent<engine::BoxCollider>(size).setMaterial(lively);
        }
    // Gates 0.2 thick on a grid across the arena, facing the three axes in turn.
    for (int i = 0; i < kTriggers; ++i) {
        engine::GameObject& gate = w.createObject("gate");
        gate.tag = "Gate";
        const float x = -30.0f + 20.0f * static_cast<float>(i % 4);
        const float z = -32.0f + 7.0f * static_cast<float>(i / 4);
        gate.transform().setPosition({x, 0.0f, z});
        glm::vec3 size(12.0f);
        size[i % 3] = 0.2f;
        auto& box = gate.addComponent<engine::BoxCollider>(size);
        box.setTrigger(true);
    }
    for (int i = 0; i < kBodies; ++i) {
        engine::GameObject& ball = w.createObject("ball");
        ball.tag = "Ball";
        const float a = static_cast<float>(i) * 2.399f; // spread round a spiral
        ball.transform().setPosition({std::cos(a) * 25.0f, -20.0f + 1.3f * i, std::sin(a) * 25.0f});
        ball.addComponent<engine::SphereCollider>(0.2f).setMaterial(lively);
        auto& body = ball.addComponent<engine::Rigidbody>(0.5f);
        body.setUseGravity(false);
        body.setSleepingAllowed(false);
        body.setAngularDrag(0.0f);
        const float speed = (30.0f + 3.0f * static_cast<float>(i)) * speedScale;
        body.setVelocity(
            glm::normalize(glm::vec3(std::sin(a * 1.7f), std::cos(a * 0.6f), std::cos(a))) * speed);
        ball.addComponent<EventCounter>(events);
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    engine::EngineConfig config;
    config.window = false;
    engine::Engine e(config);
    auto& physics = e.addSystem<engine::PhysicsWorld>(e);
    long events = 0;
    buildArena(e, &events, static_cast<float>(state.range(0)) / 100.0f);
    physics.fixedStep(0.02f); // the first step builds every shape
    physics.afterFixedStep();
    events = 0;
    for (auto _ : state) {
        physics.fixedStep(0.02f);
        physics.afterFixedStep();
    }
    state.counters["bodies"] = static_cast<double>(physics.bodyCount());
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
    state.counters["events/step"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
}
// The argument is the balls' speed in percent: 100 is 30 to 117 units/s (the step is
// split in up to 15 parts), 10 is a field of rolling balls (one part).
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
