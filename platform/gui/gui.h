#pragma once
// Immediate-mode GUI. The loop runs one pass per queued input event, then a layout pass
// and a repaint pass each frame; only the repaint pass draws.
#include "platform/input/input.h"

namespace engine {

class Engine;

class Gui {
public:
    explicit Gui(Engine& engine);
    ~Gui();

    // The loop's contract: every onGUI call of a frame's pass sits between these two.
    void beginPass(const GuiEvent& event);
    void endPass();
    // Called by the world before each component's onGUI.
    void beginComponent();

private:
    Engine& engine_;
};

} // namespace engine
