#include "content/ingame/toss_ground.h"

#include "content/ingame/ingame_values.h"
#include "content/stadium/stadium_textures.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace content::ingame {
namespace {

// Far enough that its edge lies beyond the fog and under the horizon from the toss
// camera, 6 units up.
constexpr float kPlainRadius = 900.0f;
// The stadium's stripes are this wide; the plain keeps them.
constexpr float kStripeWidth = 8.0f;

engine::MeshRenderer& flat(engine::World& world, engine::GameObject& parent, const char* name,
                           engine::MeshData data, const engine::MaterialPtr& material, float y) {
    engine::GameObject& object = world.createObject(name, &parent.transform());
    // Undo the umpire's place and turn: the plain lies square to the pitch, at its middle.
    object.transform().setPosition({0, y, 0});
    object.transform().setRotation(glm::quat(1, 0, 0, 0));
    auto& renderer = object.addComponent<engine::MeshRenderer>(
        engine::Mesh::create(std::move(data), name), material);
    renderer.castShadows = false;
    return renderer;
}

} // namespace

TossGroundLook makeTossGroundLook(const StadiumLook& look) {
    TossGroundLook toss;
    toss.grass = engine::makeMaterial({1, 1, 1, 1});
    toss.grass->name = "toss grass";
    toss.grass->texture = grassTexture(look.grass, look.mowing);
    toss.grass->textureScale = glm::vec2(kPlainRadius / kStripeWidth);
    toss.grass->specular = 0.04f;
    toss.pitch = engine::makeMaterial({1, 1, 1, 1});
    toss.pitch->name = "toss pitch";
    toss.pitch->texture = pitchTexture();
    toss.pitch->specular = 0.05f;
    return toss;
}

void addTossGround(engine::World& world, engine::GameObject& umpire, const TossGroundLook& look) {
    namespace shapes = engine::shapes;
    flat(world, umpire, "Toss Ground", shapes::disc(kPlainRadius, 96), look.grass, 0.0f);
    flat(world, umpire, "Toss Pitch",
         shapes::plane({2 * ground::kPitchHalfWidth, 2 * ground::kPitchHalfLength}), look.pitch,
         0.02f);
}

} // namespace content::ingame
