#include "app/demo3d_ball.h"

#include "platform/app/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace app {
namespace {

using engine::GameObject;

constexpr float kLaunchSpeed = 120.0f;            // a pace bowler's straight run
const glm::vec3 kPitchingPoint{0.2f, 0.2f, 2.0f}; // the ball's centre where it lands
constexpr float kBallRadius = 0.2f;               // as its mesh
const glm::vec3 kGateSize{7.2f, 4.9f, 0.2f};      // the panel between the posts, thin
constexpr float kGroundHalfWidth = 212.0f;        // out to the stands

// Reports the ball's meetings to the state log. The gate is thin enough for the ball
// to enter and leave it within one step, so the log also counts both.
class DemoBallReporter : public engine::Component {
  public:
    void onTriggerEnter(engine::Collider& other) override {
        if (other.gameObject().name != "Gate") return;
        engine().stateLog.publishForScene("gate", "entered");
        engine().stateLog.publishForScene("gate enters", ++enters_);
    }
    void onTriggerExit(engine::Collider& other) override {
        if (other.gameObject().name != "Gate") return;
        engine().stateLog.publishForScene("gate", "exited");
        engine().stateLog.publishForScene("gate exits", ++exits_);
    }
    void onCollisionEnter(const engine::Collision& hit) override {
        if (hit.gameObject && hit.gameObject->compareTag("Ground"))
            engine().stateLog.publishForScene("bounces", ++bounces_);
    }

  private:
    int enters_ = 0;
    int exits_ = 0;
    int bounces_ = 0;
};

bool hasSolidGround(engine::World& world) {
    for (GameObject* g : world.findAllWithTag("Ground"))
        for (engine::Collider* c : g->getComponents<engine::Collider>())
            if (!c->isTrigger()) return true;
    return false;
}

} // namespace

void attachDemo3dPhysics(engine::World& world) {
    GameObject* ball = world.find("Ball");
    if (!ball || ball->getComponent<engine::Rigidbody>()) return; // none, or done already
    engine::Engine& e = world.engine();
    if (!e.system<engine::PhysicsWorld>()) e.addSystem<engine::PhysicsWorld>(e);

    if (!hasSolidGround(world)) {
        // A slab whose top is the grass.
        GameObject& ground = world.createObject("Ground Collider");
        ground.tag = "Ground";
        ground.transform().setPosition({0.0f, -0.5f, 0.0f});
        ground.addComponent<engine::BoxCollider>(
            glm::vec3(2 * kGroundHalfWidth, 1.0f, 2 * kGroundHalfWidth));
    }

    if (GameObject* gate = world.find("Gate")) {
        gate->tag = "Gate";
        auto& trigger = gate->addComponent<engine::BoxCollider>(kGateSize);
        trigger.setCenter({0.0f, kGateSize.y * 0.5f + 0.05f, 0.0f});
        trigger.setTrigger(true);
    }

    ball->tag = "Ball";
    auto& sphere = ball->addComponent<engine::SphereCollider>(kBallRadius);
    engine::PhysicMaterial leather;
    leather.friction = 0.4f;
    leather.bounciness = 0.6f;
    leather.rollingFriction = 0.02f;
    leather.bounceCombine = engine::MaterialCombine::Maximum;
    sphere.setMaterial(leather);
    auto& body = ball->addComponent<engine::Rigidbody>(0.5f);
    body.setSleepingAllowed(false);
    body.setDrag(0.05f);
    const glm::vec3 from = ball->transform().position();
    body.setVelocity(glm::normalize(kPitchingPoint - from) * kLaunchSpeed);
    ball->addComponent<DemoBallReporter>();
}

} // namespace app
