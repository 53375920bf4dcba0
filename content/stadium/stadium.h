#pragma once
// The cricket grounds, built in code: outfield with mowing stripes, the marked pitch,
// stumps and bails, boundary rope and advert boards, four tiered stands with a seated
// crowd, sight screens, floodlight towers, the sun (or the floodlights' light) and the
// sky, fog and ambient light the look asks for.
//
// Every object hangs below one root object named by the look, so a scene finds a ground
// by name and shows or hides it with setActive. Building a ground also sets the
// renderer's sky, ambient light, fog and shadow area when a Renderer is installed (the
// last ground built wins; applyStadiumLighting sets them again for another one).
//
// The main menu, behind its screens:
//   content::buildStadium(world, content::StadiumLook::britOval());
//   content::addMenuCamera(world); // "Main Camera", a slow circle round the ground
// A match ground by its index in the game's ground list (0 "BRIT OVAL", 1 "EDGBASTON",
// 2 "SWALEC"), with its own named stumps rather than the ground's:
//   content::StadiumLook look = content::StadiumLook::forGround(index);
//   look.stumps = false;
//   content::buildStadium(world, look);
#include "content/stadium/stadium_values.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Camera;
class Engine;
class GameObject;
class World;
} // namespace engine

namespace content {

struct StadiumLook {
    std::string name = "BRIT OVAL"; // the root object's name
    bool night = false;             // starry sky, floodlights lit
    bool stumps = true;             // stumps and bails at both ends
    std::array<glm::vec4, 4> seatColors{{{0.2f, 0.36f, 0.7f, 1},
                                         {0.75f, 0.22f, 0.2f, 1},
                                         {0.2f, 0.55f, 0.5f, 1},
                                         {0.85f, 0.6f, 0.18f, 1}}};
    std::array<glm::vec4, 2> boardColors{{{0.1f, 0.2f, 0.55f, 1}, {0.85f, 0.16f, 0.12f, 1}}};
    std::array<bool, 4> roofs{{false, true, false, true}}; // per stand, from +z clockwise
    glm::vec3 grass{0.33f, 0.58f, 0.22f};
    std::uint32_t crowdSeed = 1; // the same crowd on every run and machine

    // The three grounds of the game: sunny, and two under lights that look different.
    static StadiumLook britOval();
    static StadiumLook edgbaston();
    static StadiumLook swalec();
    // By index in the ground list; out-of-range indices give the first ground.
    static StadiumLook forGround(int index);
};

engine::GameObject& buildStadium(engine::World& world, const StadiumLook& look = {});

// The sky, ambient light, fog and shadow area of the look (no-op without a Renderer).
void applyStadiumLighting(engine::Engine& engine, const StadiumLook& look);

// "Main Camera" (tagged "MainCamera") circling the ground slowly on unscaled time, always
// looking at the pitch. A 0 speed holds it still at its start angle.
engine::Camera& addMenuCamera(engine::World& world,
                              float degreesPerSecond = stadium::kMenuOrbitDegreesPerSecond);

} // namespace content
