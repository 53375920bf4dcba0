#pragma once
// The pictures a ground paints in code: mown grass, the marked pitch, the boundary
// boards' panel and the floodlights' glare.
#include "content/stadium/stadium.h"
#include "platform/render/texture.h"

namespace content {

// One tile of mown outfield; its stripes are half a tile wide. Tiles repeat seamlessly.
engine::TexturePtr grassTexture(const glm::vec3& grass, MowingPattern pattern);
// The pitch from above, the batsman's end (+z) at the top: worn strip and every crease.
engine::TexturePtr pitchTexture();
// One panel of the boards in the look's two colours, no lettering; the ring repeats it.
engine::TexturePtr boardTexture(const StadiumLook& look);
// A soft round glow: white middle fading to clear.
engine::TexturePtr flareTexture();
// The face of a floodlight head: rows of round lamps in a dark housing, glowing (`lit`,
// under lights) or as pale glass by day.
engine::TexturePtr lampBankTexture(bool lit);

} // namespace content
