#pragma once
// The pictograms on the menus' round buttons, as shapes centred on `center` and about
// `size` across, so any face can fill or outline them.
#include "tools/assetgen/shape.h"

namespace assetgen::menu_icon {

Shape gear(glm::vec2 center, float size);
Shape power(glm::vec2 center, float size); // a ring open at the top with a bar through it
Shape info(glm::vec2 center, float size);  // a lower-case "i"
Shape pause(glm::vec2 center, float size);
Shape cross(glm::vec2 center, float size);
Shape play(glm::vec2 center, float size);
// A chevron pointing left (`direction` -1) or right (+1).
Shape chevron(glm::vec2 center, float size, float direction);
// A trophy cup on a stem and base.
Shape trophy(glm::vec2 center, float size);
// A bat standing on its toe, tilted a little to the right.
Shape bat(glm::vec2 center, float size);
// Three stumps with bails.
Shape stumps(glm::vec2 center, float size);

} // namespace assetgen::menu_icon
