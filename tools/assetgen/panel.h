#pragma once
// The framed navy panel that menus and dialogs sit on, with an optional gold header.
#include "tools/assetgen/canvas.h"

#include <string>

namespace assetgen {

struct PanelStyle {
    Color top = rgb(0x17335F);
    Color bottom = rgb(0x0A1834);
    Color border = palette::tealBright;
    float radius = 26.0f;
    float borderWidth = 3.0f;
    std::string title; // empty = no header band
};

std::string describe(const PanelStyle& style);
Canvas drawPanel(int width, int height, const PanelStyle& style);

} // namespace assetgen
