/*
 * Plays a sprite sheet by sliding it behind a fixed window. start() scales the sheet so one cell
 * fills the window, update() turns the frame count into a cell and an offset, and onGUI() draws
 * the sheet at that offset inside a clipping group.
 */
#include "framework/sprite_gui_loading.h"

#include "platform/app/engine.h"
#include "platform/gui/gui.h"

#include <glm/gtc/matrix_transform.hpp>

float SpriteGUILoading::waitTime = 0.0f;
int SpriteGUILoading::index = 0;
bool SpriteGUILoading::PlayAnimation = true;

namespace {
const bool kResetAtEnd = engine::Engine::resetAtEnd([] {
    SpriteGUILoading::waitTime = 0.0f;
    SpriteGUILoading::index = 0;
    SpriteGUILoading::PlayAnimation = true;
});
} // namespace

namespace {
// The clock advances a fixed step per frame, not per second.
constexpr float kStepPerFrame = 0.01f;
// Absorbs the rounding the repeated float step picks up, so cells change on time.
constexpr float kRounding = 1e-3f;
} // namespace

void SpriteGUILoading::start() {
    waitTime = 0.0f;
    index = 0;
    totalcell = rowCount * colCount;
    DisplayCordSprite = engine::Rect(360.0f, 350.0f, 255.0f, 189.0f);
    if (spriteTexture)
        sheetSize = glm::vec2(static_cast<float>(spriteTexture->width()),
                              static_cast<float>(spriteTexture->height()));
    cellSize = sheetSize / glm::vec2(static_cast<float>(colCount), static_cast<float>(rowCount));
    // Without a texture the cell size is zero; the test avoids dividing by it.
    if (cellSize.x > 0.0f && cellSize.y > 0.0f) scaleFactor = DisplayCordSprite.size() / cellSize;
    sheetSize *= scaleFactor;
    cellSize *= scaleFactor;
}

void SpriteGUILoading::update() {
    // Also keeps the remainders and the division below from dividing by zero.
    if (!PlayAnimation || totalcell <= 0 || colCount <= 0) return;
    waitTime += kStepPerFrame;
    // At 50, each frame adds 0.5, so a cell lasts two frames and nine cells repeat after 18.
    index =
        static_cast<int>(waitTime * static_cast<float>(framePerSeconds) + kRounding) % totalcell;
    // Index 5 of three columns is column 2, row 1: with 255 x 189 cells the offset is (-510,
    // -189).
    offset = glm::vec2(-cellSize.x * static_cast<float>(index % colCount),
                       -cellSize.y * static_cast<float>(index / colCount));
}

void SpriteGUILoading::onGUI() {
    engine::Gui& g = engine().gui();
    g.depth = -50;
    g.matrix = glm::scale(glm::mat4(1.0f),
                          glm::vec3(static_cast<float>(engine().screenWidth()) / 960.0f,
                                    static_cast<float>(engine().screenHeight()) / 640.0f, 1.0f));
    g.beginGroup(DisplayCordSprite);
    g.drawTexture(engine::Rect(offset.x, offset.y, sheetSize.x, sheetSize.y), spriteTexture);
    g.endGroup();
}
