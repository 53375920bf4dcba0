// Objects, components and scene loads on the real loop.
#include "platform/app/engine.h"

#include <gtest/gtest.h>

namespace {

using engine::Engine;
using engine::EngineConfig;
using engine::World;

// Each test builds its own windowless engine, fills the world by hand and steps it with frame(),
// then compares what is left or what was logged. Wakes and direct scene loads take effect inside
// the call, while a queued load waits for the end of a frame, so the checks sit before or after
// frame() on purpose. Probe reports through a vector owned by the test, and the hierarchy tests
// need no frame at all.
EngineConfig noWindow() {
    EngineConfig c;
    c.window = false;
    return c;
}

// Writes each callback as label plus event into a vector it does not own. That vector has to be
// declared before the engine, because onDestroy may still write to it while the engine is torn
// down.
struct Probe : engine::Component {
    std::vector<std::string>* log = nullptr;
    std::string label;
    Probe(std::vector<std::string>* l, std::string n) : log(l), label(std::move(n)) {}
    void awake() override { log->push_back(label + ".awake"); }
    void start() override { log->push_back(label + ".start"); }
    void update() override { log->push_back(label + ".update"); }
    void onDestroy() override { log->push_back(label + ".destroy"); }
};

// Only scene A adds this type, so a lookup by type finds that one instance.
struct Tracker : engine::Component {};

TEST(Scene, LoadDestroysEveryObjectNotMarkedPersistentAtTheEndOfTheFrame) {
    Engine e(noWindow());
    int builds = 0;
    e.world.registerScene("A", [&](World& w) {
        // Ends at 1 if loading B does not run A's builder again.
        ++builds;
        w.createObject("scene object").addComponent<Tracker>();
        w.createObject("child", &w.createObject("scene root").transform());
    });
    e.world.registerScene("B", [&](World& w) { w.createObject("b object"); });
    e.world.loadSceneNow("A");
    engine::GameObject& keeper = e.world.createObject("game manager");
    keeper.setPersistent(true);
    // Taken while the component is alive, so the later check shows the reference turning empty by
    // itself.
    engine::Weak<Tracker> tracker(e.world.findObjectOfType<Tracker>());

    // Sits on the persistent object, so the load it asks for does not destroy it.
    struct Loader : engine::Component {
        bool requested = false;
        void update() override {
            if (!requested) world().loadScene("B");
            requested = true;
            // Still there for the rest of this frame.
            EXPECT_NE(world().find("scene object"), nullptr);
        }
    };
    keeper.addComponent<Loader>();
    e.frame();

    EXPECT_EQ(e.world.sceneName(), "B");
    EXPECT_EQ(e.world.find("scene object"), nullptr);
    EXPECT_EQ(e.world.find("child"), nullptr);
    EXPECT_EQ(e.world.find("scene root"), nullptr);
    EXPECT_NE(e.world.find("game manager"), nullptr);
    EXPECT_NE(e.world.find("b object"), nullptr);
    EXPECT_FALSE(tracker) << "a weak reference to a destroyed component must read as none";
    // The game manager and B's one object; the three objects of A are gone.
    EXPECT_EQ(e.world.objectCount(), 2u);
    EXPECT_EQ(builds, 1);
}

TEST(Scene, ComponentLifecycleRunsAwakeStartUpdateAndDestroyInOrder) {
    std::vector<std::string> log;
    Engine e(noWindow());
    engine::GameObject& go = e.world.createObject("go");
    go.addComponent<Probe>(&log, "p");
    // No frame has run yet: adding a component to an active object wakes it at once.
    EXPECT_EQ(log, (std::vector<std::string>{"p.awake"}));
    e.frame();
    // The final log holds a single update, so an object destroyed between frames is not updated
    // again.
    e.world.destroy(go);
    e.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"p.awake", "p.start", "p.update", "p.destroy"}));
}

TEST(Scene, InactiveObjectsNeitherUpdateNorShowUpInLookups) {
    std::vector<std::string> log; // outlives the engine: its objects log their destruction
    Engine e(noWindow());
    engine::GameObject& parent = e.world.createObject("parent");
    engine::GameObject& child = e.world.createObject("child", &parent.transform());
    child.tag = "Bat";
    parent.setActive(false);
    // Added after the parent is switched off; on an active chain the probe would wake right here.
    child.addComponent<Probe>(&log, "c");
    e.frame();
    EXPECT_TRUE(log.empty()) << "a component on an inactive object must not even wake";
    EXPECT_EQ(e.world.find("child"), nullptr);
    EXPECT_EQ(e.world.findWithTag("Bat"), nullptr);
    parent.setActive(true);
    e.frame();
    // The wake that was held back comes first, then start and update, all by the end of one frame.
    EXPECT_EQ(log, (std::vector<std::string>{"c.awake", "c.start", "c.update"}));
    EXPECT_EQ(e.world.findWithTag("Bat"), &child);
}

// Whether an object is active follows every change up its chain: a grandparent switched
// off or on, a parent switched off, and a move under another parent.
TEST(Scene, ActiveInHierarchyFollowsTheChainAsItChanges) {
    Engine e(noWindow());
    engine::GameObject& top = e.world.createObject("top");
    engine::GameObject& middle = e.world.createObject("middle", &top.transform());
    engine::GameObject& leaf = e.world.createObject("leaf", &middle.transform());
    engine::GameObject& other = e.world.createObject("other");
    EXPECT_TRUE(leaf.activeInHierarchy());
    top.setActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    leaf.transform().setParent(&other.transform());
    EXPECT_TRUE(leaf.activeInHierarchy()) << "moved out from under the inactive top";
    leaf.transform().setParent(&middle.transform());
    EXPECT_FALSE(leaf.activeInHierarchy());
    top.setActive(true);
    // With the top on again, one inactive link in between is still enough to keep the leaf
    // inactive.
    middle.setActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    middle.setActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
}

TEST(Scene, TransformsComposeThroughParents) {
    Engine e(noWindow());
    engine::GameObject& parent = e.world.createObject("parent");
    engine::GameObject& child = e.world.createObject("child", &parent.transform());
    parent.transform().setPosition({10, 0, 0});
    // A quarter turn about y carries local +z onto world +x, so the child stands at 10 + 1 = 11 on
    // x and 0 on z.
    parent.transform().setEulerAngles({0, 90, 0});
    child.transform().setLocalPosition({0, 0, 1}); // one unit ahead of the parent
    const glm::vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 11.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    EXPECT_EQ(parent.transform().find("child"), &child.transform());
    // Passing true keeps the world pose: the child stays at x = 11 and takes over the parent's 90
    // degree turn as its own.
    child.transform().setParent(nullptr, true);
    EXPECT_NEAR(child.transform().position().x, 11.0f, 1e-4f);
    EXPECT_NEAR(child.transform().eulerAngles().y, 90.0f, 1e-3f);
}

} // namespace
