#pragma once
// The look of the menu screens: deep pitch-green panels in gold frames, glossy emerald
// buttons with a gold rim, cream captions outlined in dark green.
#include "tools/assetgen/buttons.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/text.h"

#include <string>
#include <vector>

namespace assetgen {

namespace menu_palette {
constexpr Color ink = rgb(0x03130B); // outlines: a green so dark it reads as black
constexpr Color pitchDeep = rgb(0x062418);
constexpr Color pitch = rgb(0x0B3A26);
constexpr Color emeraldDeep = rgb(0x0C5A36);
constexpr Color emerald = rgb(0x17915A);
constexpr Color emeraldLight = rgb(0x46D188);
constexpr Color goldPale = rgb(0xFFF0B8);
constexpr Color goldLight = rgb(0xFFDB6E);
constexpr Color gold = rgb(0xF5B52E);
constexpr Color goldDeep = rgb(0xB9750F);
constexpr Color orange = rgb(0xF08A24);
constexpr Color ember = rgb(0xD2441C);
constexpr Color emberDeep = rgb(0x7E1E0C);
constexpr Color cream = rgb(0xFFF8E4);
constexpr Color turf = rgb(0x2E8B4E);
constexpr Color pitchClay = rgb(0xD9C48E);
} // namespace menu_palette

// Cream captions with a dark-green outline: what every drawn word of the menus uses.
CaptionStyle menuCaption();
// Gold lettering for titles inside pictures.
CaptionStyle menuTitleCaption();
// Smaller running text: no gradient, a thinner outline.
CaptionStyle menuBodyCaption();

std::string describe(const CaptionStyle& style);

enum class TextAlign { Left, Center };

// Draws each line in its own equal-height row of `box`, all at the size that lets the
// longest one fit, so a block of text reads as one paragraph. Empty lines stay blank.
void drawCaptionLines(Canvas& target, const Box& box, const std::vector<std::string>& lines,
                      const CaptionStyle& style, TextAlign align = TextAlign::Center);

// A glossy face on a darker lip, inside a gold rim and a dark outline.
struct MenuButtonLook {
    Color faceTop;
    Color faceBottom;
    Color lip;
    Color rimTop = menu_palette::goldPale;
    Color rimBottom = menu_palette::goldDeep;
    float radius = 0.28f;    // corner radius as a fraction of the height
    float rimWidth = 0.055f; // fractions of the height
    float lipDepth = 0.075f;
    float outline = 0.03f;
};

namespace menu_look {
MenuButtonLook emerald();
MenuButtonLook gold();
MenuButtonLook ember(); // for leaving: exit and close
} // namespace menu_look

std::string describe(const MenuButtonLook& look);

Canvas drawMenuButton(int width, int height, const MenuButtonLook& look, ButtonState state,
                      const FaceDecoration& decorate = {});
Canvas drawMenuRoundButton(int size, const MenuButtonLook& look, ButtonState state,
                           const FaceDecoration& decorate = {});

// A framed panel. `fillAlpha` below 1 lets the screen behind show through.
struct MenuPanelLook {
    Color top = menu_palette::pitch;
    Color bottom = menu_palette::pitchDeep;
    float fillAlpha = 1.0f;
    float radius = 28.0f;
    float frameWidth = 7.0f;
    bool cornerStuds = true; // small gold studs at the four corners
};

std::string describe(const MenuPanelLook& look);
// Draws the panel filling `body` (its shadow falls just outside it).
void drawMenuPanel(Canvas& target, const Box& body, const MenuPanelLook& look);

// A horizontal gold rule with a glowing core that fades out at both ends.
void drawGoldRule(Canvas& target, const Box& box, bool diamond);

} // namespace assetgen
