#pragma once
#include <cstdint>
// What a scene sets once for all its cameras: the sky, the ambient light, fog and the
// area the sun's shadow map covers. Scene builders set them on the renderer; they stay
// until the next scene changes them.
#include <glm/glm.hpp>

#include <optional>
#include <string_view>

namespace engine {

enum class SkyKind : int {
    Day = 0,         // blue gradient with the sun's glow
    StarryNight = 1, // dark blue gradient and a starfield
};

// The scene data names skies by material path: "SkyBox/Sunny3 Skybox",
// "SkyBox/StarryNight Skybox"; the short names "day" and "night" also work.
std::optional<SkyKind> skyFromName(std::string_view name);

enum class FogMode : int { Off = 0, Linear = 1, Exponential = 2 };

struct Fog {
    FogMode mode = FogMode::Off;
    glm::vec3 color{0.7f, 0.78f, 0.86f};
    float start = 200.0f;   // linear
    float end = 1200.0f;    // linear
    float density = 0.002f; // exponential (squared)
};

struct RenderSettings {
    SkyKind sky = SkyKind::Day;
    glm::vec3 ambient{0.38f, 0.42f, 0.5f};
    Fog fog;
    // The shadow map covers a circle of this radius around the centre (the play area);
    // casters outside it throw no shadow.
    glm::vec3 shadowCenter{0.0f};
    float shadowRadius = 220.0f;
    int shadowMapSize = 2048;
    // Layers whose shadow casters stand still (the stands): their depth is drawn once and
    // kept, and each frame draws only the other casters, into a map of their own that
    // surfaces read beside the kept one. A still caster that moves or goes all the same
    // has its layers' depth drawn again.
    std::uint32_t stillShadowLayers = 0;
    // With still layers: the circle the moving casters' map covers and its size (0: the
    // same circle and size as the still map). The figures stay on the field, so a map of
    // the field alone is smaller to draw each frame and sharper.
    float movingShadowRadius = 0.0f;
    int movingShadowMapSize = 1024;
};

} // namespace engine
