/*
 * Paints each cell on a fresh canvas and copies it into its place in the sheet.
 */
#include "tools/assetgen/sprite_sheet.h"

namespace assetgen {

Canvas composeSheet(int columns, int rows, int cellWidth, int cellHeight,
                    const CellPainter& paintCell) {
    Canvas sheet(columns * cellWidth, rows * cellHeight);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            Canvas cell(cellWidth, cellHeight);
            // With 4 columns, row 1 and column 2 give index 6.
            paintCell(cell, row * columns + col);
            sheet.blit(cell, {col * cellWidth, row * cellHeight});
        }
    return sheet;
}

} // namespace assetgen
