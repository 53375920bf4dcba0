/*
 * Creates the materials for team kits, the umpire, skin and hair, each built on first request and
 * then shared by name. A team name is resolved to a kit, the kit gives the material names and
 * picture paths, and picture loads the texture or paints a plain one in the same layout. Because
 * the materials are shared, changing one changes every figure wearing it.
 */
#include "content/characters/kit_materials.h"

#include "content/characters/rig.h"
#include "content/characters/team_kits.h"
#include "platform/core/log.h"
#include "platform/render/pixel_canvas.h"
#include "platform/resources/resources.h"

#include <algorithm>
#include <functional>
#include <string>

namespace content {
namespace {

using engine::MaterialPtr;
using kits::Region;
using kits::TeamKit;

// 0xF4C21B gives 244, 194 and 27 over 255, about 0.957, 0.761 and 0.106. Bits above the low 24 are
// ignored and alpha is 1.
glm::vec4 rgb(std::uint32_t hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
            static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f,
            1.0f};
}

// The stand-in picture: each region of the layout in the kit's plain colour.
engine::TexturePtr plainPicture(const TeamKit& kit, bool props, const std::string& name) {
    // Region edges are multiples of 0.25, so at 16 pixels they fall on whole pixels. Canvas rows
    // run from the top while v runs from the bottom, hence 1 - v: kCap covers x 8 to 12 and y 8 to
    // 16.
    constexpr int size = 16;
    engine::PixelCanvas canvas(size, size, rgb(kit.shirt));
    auto fill = [&](const Region& r, std::uint32_t hex) {
        canvas.fillRect(static_cast<int>(r.u0 * size), static_cast<int>((1 - r.v1) * size),
                        static_cast<int>(r.u1 * size), static_cast<int>((1 - r.v0) * size),
                        rgb(hex));
    };
    if (props) {
        // This replaces the shirt-coloured canvas, so it has to come before the fills. They still
        // reach the new one because fill holds canvas by reference.
        canvas = engine::PixelCanvas(size, size, rgb(0xF4F4F0)); // pads and gloves white
        fill(kits::kHelmet, kit.helmet);
        fill(kits::kBlade, 0xE6CF98);
        fill(kits::kWillow, 0xDCC48C);
        fill(kits::kGrip, kit.accent);
        fill(kits::kGrille, 0x9AA0A8);
    } else {
        fill(kits::kShirt, kit.shirt);
        fill(kits::kSleeve, kit.shirt);
        fill(kits::kCuff, kit.shirt);
        fill(kits::kTrousers, kit.trousers);
        fill(kits::kCap, kit.shirt);
        fill(kits::kShoes, 0xF0F0EE);
        fill(kits::kCollar, kit.accent);
    }
    return canvas.toTexture(name, engine::TextureWrap::Clamp);
}

engine::TexturePtr picture(engine::Resources& resources, const std::string& path,
                           const TeamKit& kit, bool props) {
    if (engine::TexturePtr texture = resources.texture(path)) {
        texture->setWrap(engine::TextureWrap::Clamp); // an atlas: no bleeding across edges
        return texture;
    }
    engine::log::warn("kit picture ", path, " is missing; using plain colours");
    return plainPicture(kit, props, path);
}

// dress runs only when the material is created, so a later request leaves run-time changes to it
// in place.
MaterialPtr cachedMaterial(engine::Resources& resources, const std::string& name,
                           const std::function<void(engine::Material&)>& dress) {
    return resources.cached<engine::Material>(name, [&] {
        auto material = std::make_shared<engine::Material>();
        material->name = name;
        dress(*material);
        return material;
    });
}

} // namespace

std::string teamShirtTexture(std::string_view team) {
    return "TEXTURES/CricketTeamTextures/Team/" + std::string(team);
}

std::string teamPropsTexture(std::string_view team) {
    return "TEXTURES/CricketTeamTextures/Props/" + std::string(team);
}

KitMaterials teamKitMaterials(engine::Resources& resources, std::string_view team) {
    const TeamKit* found = kits::findTeamKit(team);
    const TeamKit& kit = found ? *found : kits::kTeamKits.front();
    // Built from kit.team, not the requested name, so an unknown team shares the first team's
    // materials instead of caching duplicates under its own name.
    const std::string base = "Materials/CricketTeam/" + std::string(kit.team) + "/";
    KitMaterials out;
    out.kit = cachedMaterial(resources, base + "Kit", [&](engine::Material& m) {
        m.texture = picture(resources, teamShirtTexture(kit.team), kit, false);
        m.specular = 0.08f;
    });
    out.props = cachedMaterial(resources, base + "Props", [&](engine::Material& m) {
        m.texture = picture(resources, teamPropsTexture(kit.team), kit, true);
        m.specular = 0.2f;
    });
    // Must follow out.props, whose texture it reads. The texture is taken once, at creation, so
    // retexturing the props later does not reach the helmet.
    out.helmet = cachedMaterial(resources, base + "Helmet", [&](engine::Material& m) {
        m.texture = out.props->texture; // the helmet shares the props picture
        m.specular = 0.6f;              // a glossy shell
        m.shininess = 40.0f;
    });
    return out;
}

MaterialPtr umpireMaterial(engine::Resources& resources) {
    return cachedMaterial(resources, std::string(kUmpireMaterial), [&](engine::Material& m) {
        m.texture = picture(resources, std::string(kUmpireTexture), kits::kUmpireKit, false);
        m.specular = 0.06f;
    });
}

// The colour is left at its default because one material serves all skin tones; setting a tone
// here would recolour every figure.
MaterialPtr skinMaterial(engine::Resources& resources) {
    return cachedMaterial(resources, "Materials/CricketTeam/Skin",
                          [](engine::Material& m) { m.specular = 0.12f; });
}

MaterialPtr hairMaterial(engine::Resources& resources) {
    return cachedMaterial(resources, "Materials/CricketTeam/Hair", [](engine::Material& m) {
        m.color = {0.09f, 0.07f, 0.06f, 1.0f};
        m.specular = 0.25f;
    });
}

glm::vec4 skinColor(float tone) {
    const float t = std::clamp(tone, 0.0f, 1.0f);
    const glm::vec4 light{0.93f, 0.76f, 0.62f, 1.0f}, dark{0.36f, 0.23f, 0.15f, 1.0f};
    // A tone of 0.5 gives the midpoint, about (0.645, 0.495, 0.385). Both ends have alpha 1, so
    // the blend stays opaque.
    return light + (dark - light) * t;
}

} // namespace content
