#pragma once
namespace engine {
class Engine;
}

namespace app {

// Registers every scene the binary can start in; returns the default one's name.
const char* registerScenes(engine::Engine& engine);

} // namespace app
