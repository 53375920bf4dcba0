#pragma once
// The loading animation: a 3 x 3 sprite sheet played cell by cell in a clip group, so
// only the current cell shows, stretched over the display rectangle.
#include "platform/gui/rect.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>

class SpriteGUILoading : public engine::Component {
  public:
    engine::TexturePtr spriteTexture; // the sheet, set with the scene
    int rowCount = 3;
    int colCount = 3;
    int framePerSeconds = 50;
    int totalcell = 9;
    engine::Rect DisplayCordSprite{360.0f, 350.0f, 255.0f, 189.0f};

    // Shared by every loading animation, so a new one carries on where the last stopped.
    static float waitTime;
    static int index;
    static bool PlayAnimation;

    glm::vec2 sheetSize{0.0f}; // after scaling: one cell fills the display rectangle
    glm::vec2 cellSize{0.0f};
    glm::vec2 scaleFactor{1.0f};
    glm::vec2 offset{0.0f}; // where the sheet is drawn inside the group

    void start() override;
    void update() override;
    void onGUI() override;
};
