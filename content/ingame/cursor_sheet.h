#pragma once
// The pitching cursor's marker: a 5 x 5 sheet of a target ring that pulses out and back
// over the 25 frames, read row by row from the top.
#include "platform/render/texture.h"

namespace content::ingame {

engine::TexturePtr makeCursorSheet(int columns, int rows, int cellPixels = 64);

} // namespace content::ingame
