#pragma once
// A windowless engine with a live game manager (the game's static state goes back to
// start-up values as each engine ends), and helpers that run frames, tap the 960 x 640 screen
// (canvas units are pixels there), press the back key and read the last repaint.
//
// Each fixture says where its assets and data live and builds its own world in
// setUpWorld(); MenuSceneFixture is the common case of a main-menu scene that makes the
// manager, the way the game starts.
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/gui_manager.h"
#include "framework/images.h"
#include "framework/shared_instance.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/gui/gui.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "presentation/my_sound.h"
#include "shell/game_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace shell_test {

namespace fs = std::filesystem;

// Main-menu buttons and the YES / NO of the two-button pop-ups.
constexpr glm::vec2 kMenuQuickMatch{730, 217};
constexpr glm::vec2 kMenuTournament{730, 342};
constexpr glm::vec2 kYes{379, 420};
constexpr glm::vec2 kNo{592, 420};

class GameManagerFixture : public ::testing::Test {
  protected:
    // `framesAfterTap` frames run after each tap so that the next one is a new tap.
    explicit GameManagerFixture(int framesAfterTap) : framesAfterTap_(framesAfterTap) {}

    void TearDown() override { stopEngine(); }

    // A fresh engine over `assets` and `data`: setUpWorld() builds its world, then two
    // frames wake and start what it made. `drawn`: with the headless window, for pictures.
    void startEngine(const fs::path& assets, const fs::path& data, bool drawn = false) {
        engine::EngineConfig config;
        config.window = drawn;
        config.headless = drawn;
        config.assetRoot = assets;
        config.dataDir = data;
        engine_ = std::make_unique<engine::Engine>(config);
        setUpWorld();
        frames(2);
    }
    void stopEngine() { engine_.reset(); }

    // Registers the scenes and makes the objects a run starts with.
    virtual void setUpWorld() = 0;

    // The object the game keeps its manager on.
    static GameManager& addManagerObject(engine::World& world) {
        engine::GameObject& object = world.createObject("GameManager");
        object.addComponent<engine::AudioSource>();
        return object.addComponent<GameManager>();
    }

    GameManager& manager() { return *GameManager::current; }
    engine::Prefs& prefs() { return engine_->prefs(); }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine_->frame();
    }
    void pointer(engine::PointerEvent::Type type, glm::vec2 at) {
        engine::PointerEvent e;
        e.type = type;
        e.position = at;
        engine_->input.queuePointer(e);
        frames();
    }
    void tap(glm::vec2 at) {
        pointer(engine::PointerEvent::Type::Down, at);
        pointer(engine::PointerEvent::Type::Up, at);
        frames(framesAfterTap_);
    }
    void backKey() {
        engine_->input.queueKey(engine::Key::Escape, true);
        frames();
        engine_->input.queueKey(engine::Key::Escape, false);
        frames();
    }
    // The last repaint's draws of `image` (the picture must exist in the test assets).
    std::vector<engine::GuiDrawCommand> drawsOf(IMAGE_TYPE image) const {
        std::vector<engine::GuiDrawCommand> found;
        const engine::TexturePtr texture = Images::getTexture(image);
        EXPECT_TRUE(texture) << imageTypeName(image) << " has no picture in the test assets";
        for (const auto& command : engine_->gui().lastRepaint())
            if (texture && command.texture == texture.get()) found.push_back(command);
        return found;
    }
    bool drew(IMAGE_TYPE image) const { return !drawsOf(image).empty(); }
    bool drewText(const std::string& text) const {
        for (const auto& c : engine_->gui().lastRepaint())
            if (c.kind == engine::GuiDrawCommand::Kind::Text && c.text == text) return true;
        return false;
    }

    std::unique_ptr<engine::Engine> engine_;

  private:
    int framesAfterTap_;
};

// Each test in a folder of its own (no assets), with a "MainMenu" scene of a camera, the
// scene's other objects and the manager, loaded at once. startEngine() again is a second
// run of the game over the same data.
class MenuSceneFixture : public GameManagerFixture {
  protected:
    explicit MenuSceneFixture(std::string folderPrefix)
        : GameManagerFixture(30), folderPrefix_(std::move(folderPrefix)) {}

    void SetUp() override {
        static int run = 0;
        root_ = fs::temp_directory_path() /
                (folderPrefix_ + std::to_string(getpid()) + "_" + std::to_string(run++));
        fs::create_directories(root_ / "assets");
        startEngine();
    }
    void TearDown() override {
        stopEngine();
        fs::remove_all(root_);
    }

    using GameManagerFixture::startEngine;
    void startEngine() { startEngine(root_ / "assets", root_ / "data"); }

    // The main menu's objects between its camera and the manager.
    virtual void addMenuObjects(engine::World&) {}
    // Scenes besides the main menu.
    virtual void registerOtherScenes(engine::World&) {}

    void setUpWorld() override {
        engine_->world.registerScene("MainMenu", [this](engine::World& world) {
            world.createObject("Main Camera").addComponent<engine::AudioSource>();
            addMenuObjects(world);
            addManagerObject(world);
        });
        registerOtherScenes(engine_->world);
        engine_->world.loadSceneNow("MainMenu");
    }

    fs::path root_;

  private:
    std::string folderPrefix_;
};

} // namespace shell_test
