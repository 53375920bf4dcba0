#pragma once
// Canvas (960 x 640) rectangles to screen pixels with the live screen size.
#include "platform/gui/rect.h"

class ScaleRect {
  public:
    ScaleRect() = delete;

    static float customWidth;       // the canvas: 960
    static float customHeight;      // 640
    static engine::Rect returnRect; // the last result

    static engine::Rect scaledRect(float x, float y, float w, float h);
    static float scaleWidth(float w);  // screen width x w / 960
    static float scaleHeight(float h); // screen height x h / 640
};
