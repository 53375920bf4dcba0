#pragma once
// Lays out animation frames or icon sets: `columns` x `rows` cells, each drawn by a
// callback on its own canvas and placed left to right, top to bottom.
#include "tools/assetgen/canvas.h"

#include <functional>

namespace assetgen {

using CellPainter = std::function<void(Canvas& cell, int index)>;

Canvas composeSheet(int columns, int rows, int cellWidth, int cellHeight,
                    const CellPainter& paintCell);

} // namespace assetgen
