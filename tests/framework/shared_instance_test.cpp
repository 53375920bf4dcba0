#include "framework/shared_instance.h"
#include "tests/framework/framework_fixture.h"

#include <gtest/gtest.h>

namespace {

using framework_test::FrameworkTest;
using SharedInstanceTest = FrameworkTest;

struct Manager : engine::Component {
    static Manager* SharedInstance() { return SharedInstanceCache<Manager>::get(); }
};
struct SpecialManager : Manager {};

TEST_F(SharedInstanceTest, FindsASubclassAndKeepsIt) {
    EXPECT_EQ(Manager::SharedInstance(), nullptr);

    engine::GameObject& first = engine_->world.createObject("first");
    auto& special = first.addComponent<SpecialManager>();
    EXPECT_EQ(Manager::SharedInstance(), &special);

    // The cached one is returned while it lives, even where a search would not find it.
    first.setActive(false);
    auto& other = engine_->world.createObject("second").addComponent<Manager>();
    EXPECT_EQ(Manager::SharedInstance(), &special);

    // Destroyed: the next search finds the other one.
    engine_->world.destroy(first);
    engine_->world.flushDestroyed();
    EXPECT_EQ(Manager::SharedInstance(), &other);

    engine_->world.destroy(other.gameObject());
    EXPECT_EQ(Manager::SharedInstance(), nullptr) << "an object marked destroyed is gone already";
}

// One test's engine after another: a cached instance of an engine that has gone must not
// be touched, and the new engine's own instance is found.
TEST_F(SharedInstanceTest, AnInstanceFromAnEarlierEngineIsNeverReturned) {
    engine_->world.createObject("old").addComponent<Manager>();
    ASSERT_NE(Manager::SharedInstance(), nullptr);
    makeEngine(960, 640);
    EXPECT_EQ(Manager::SharedInstance(), nullptr);
    auto& fresh = engine_->world.createObject("new").addComponent<Manager>();
    EXPECT_EQ(Manager::SharedInstance(), &fresh);
    engine_.reset();
    EXPECT_EQ(Manager::SharedInstance(), nullptr);
}

// The cache goes with its world: a new engine whose components reuse the old ids (its
// world often at the old one's address) still finds its own first instance.
TEST_F(SharedInstanceTest, ANewWorldDoesNotInheritTheCachedId) {
    engine_->world.createObject("filler").addComponent<engine::Component>();
    auto& cached = engine_->world.createObject("old").addComponent<Manager>();
    ASSERT_EQ(Manager::SharedInstance(), &cached);
    const std::uint64_t cachedId = cached.instanceId();
    makeEngine(960, 640);
    auto& first = engine_->world.createObject("first").addComponent<Manager>();
    auto& second = engine_->world.createObject("second").addComponent<Manager>();
    ASSERT_EQ(second.instanceId(), cachedId) << "the new world numbers its components afresh";
    EXPECT_EQ(Manager::SharedInstance(), &first);
}

} // namespace
