#pragma once
// The eight teams' kits and the umpire's, and where each piece of kit sits in the kit
// pictures. Header-only and free of engine types: the asset generator paints the team
// textures from this table and the game maps its meshes onto the same regions, so the two
// can never disagree about the layout.
//
// Two pictures per team: "Team/<team>" (shirt, sleeves, trousers, cap, shoes) and
// "Props/<team>" (pads, helmet, gloves, bat, grille). The umpire's picture has the team
// layout: a white coat where the shirt goes, black trousers, a white hat in the cap's place.
#include <array>
#include <cstdint>
#include <string_view>

namespace content::kits {

// How the shirt's front and back are patterned, so kits differ in more than colour.
enum class ShirtPattern : int {
    Plain = 0,
    Sash = 1,       // a diagonal band from the shoulder
    ChestBand = 2,  // a horizontal band across the chest
    SidePanels = 3, // accent panels down both sides
    Pinstripes = 4, // thin vertical stripes
    Chevron = 5,    // a V across the chest
};

struct TeamKit {
    std::string_view team; // as in the game's team list
    std::uint32_t shirt;   // 0xRRGGBB
    std::uint32_t accent;  // bands, trims, cap peak, pad straps, glove backs
    std::uint32_t trousers;
    std::uint32_t helmet;
    ShirtPattern pattern;
    int number; // on the shirt's back
};

inline constexpr std::array<TeamKit, 8> kTeamKits{{
    {"CHENNAI TEAM", 0xF4C21B, 0x1C3F94, 0x1C3F94, 0x1C3F94, ShirtPattern::SidePanels, 7},
    {"DELHI TEAM", 0x1F4FA6, 0xD7262E, 0x13264E, 0xD7262E, ShirtPattern::Sash, 18},
    {"PUNJAB TEAM", 0xC8102E, 0xD9D9E0, 0x6E0A18, 0xB0B4BC, ShirtPattern::ChestBand, 11},
    {"MUMBAI TEAM", 0x0B4DA2, 0xD9A830, 0x0A2A5C, 0x0A2A5C, ShirtPattern::Chevron, 45},
    {"KOLKATTA TEAM", 0x3B2260, 0xE2B84A, 0x24143C, 0x24143C, ShirtPattern::Pinstripes, 9},
    {"RAJASTHAN TEAM", 0xE5338A, 0x243E8C, 0x243E8C, 0x243E8C, ShirtPattern::Sash, 3},
    {"BANGALORE TEAM", 0x1E1E22, 0xD4202C, 0xD4202C, 0xD4202C, ShirtPattern::ChestBand, 17},
    {"HYDERABAD TEAM", 0xF26522, 0x141414, 0x1A1A1A, 0x141414, ShirtPattern::SidePanels, 33},
}};

// The umpire: white coat, black trousers, white hat with a black band.
inline constexpr TeamKit kUmpireKit{
    "Umpire", 0xF2F0EA, 0x1A1A1A, 0x16161A, 0xF2F0EA, ShirtPattern::Plain, 0};

// None when the name is not one of the eight.
constexpr const TeamKit* findTeamKit(std::string_view team) {
    for (const TeamKit& kit : kTeamKits)
        if (kit.team == team) return &kit;
    return nullptr;
}

// A rectangle of a kit picture in texture coordinates, (0, 0) at the picture's bottom
// left as the renderer samples it.
struct Region {
    float u0, v0, u1, v1;
};

// Regions of the team picture (and the umpire's).
inline constexpr Region kShirt{0.0f, 0.5f, 0.5f, 1.0f};    // around the torso, front at u 0
inline constexpr Region kSleeve{0.5f, 0.5f, 0.75f, 1.0f};  // around the upper arm
inline constexpr Region kCuff{0.75f, 0.5f, 1.0f, 1.0f};    // long sleeves (umpire's forearms)
inline constexpr Region kTrousers{0.0f, 0.0f, 0.5f, 0.5f}; // around the legs and hips
inline constexpr Region kCap{0.5f, 0.0f, 0.75f, 0.5f};     // the crown, peak along its bottom
inline constexpr Region kShoes{0.75f, 0.0f, 1.0f, 0.25f};  // boots, soles along the bottom
inline constexpr Region kCollar{0.75f, 0.25f, 1.0f, 0.5f}; // the accent colour, plain

// Regions of the props picture.
inline constexpr Region kPad{0.0f, 0.5f, 0.5f, 1.0f};      // around a pad: the vertical rolls
inline constexpr Region kHelmet{0.5f, 0.5f, 1.0f, 1.0f};   // the shell, stripe over the top
inline constexpr Region kGlove{0.0f, 0.0f, 0.25f, 0.5f};   // white palm, team-coloured back
inline constexpr Region kBlade{0.25f, 0.0f, 0.5f, 0.5f};   // willow face, sticker at the top
inline constexpr Region kGrip{0.5f, 0.0f, 0.75f, 0.5f};    // the handle's rubber grip
inline constexpr Region kGrille{0.75f, 0.0f, 1.0f, 0.25f}; // steel
inline constexpr Region kWillow{0.75f, 0.25f, 1.0f, 0.5f}; // plain wood: the blade's edges

inline constexpr int kPictureSize = 256; // both pictures are square

} // namespace content::kits
