#include "presentation/field_map.h"

#include "content/characters/rig.h"
#include "content/characters/team_kits.h"
#include "content/stadium/stadium_values.h"
#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/pixel_canvas.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::GameObject;

namespace {

// Sides whose kit cannot be read: the fielders in blue, the batsmen in yellow.
constexpr glm::vec4 kFieldingOtherwise{0.2f, 0.4f, 0.95f, 1.0f};
constexpr glm::vec4 kBattingOtherwise{0.98f, 0.82f, 0.1f, 1.0f};
constexpr glm::vec4 kBallColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kPanelColour{0.1f, 0.14f, 0.12f, 1.0f}; // behind the ground's corners
// The ground runs a little past the rope; the picture covers it edge to edge.
constexpr float kGroundBeyondRope = 10.0f;
constexpr float kInnerRingRadius = 88.0f; // the 30-yard circle
constexpr int kGroundPixels = 256;
constexpr int kDotPixels = 16;
// A player's dot across, as a share of the map's height; the ball's is smaller.
constexpr float kDotShare = 0.062f;
constexpr float kBallShare = 0.045f;

glm::vec4 rgb(std::uint32_t hex) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f,
            1.0f};
}

// The ground from above: striped grass inside the oval, the rope, the inner ring and the
// pitch with its creases. Symmetric end to end and side to side, so it reads the same
// from either end's turn of the camera.
engine::TexturePtr paintGround(float rope) {
    const float edge = rope + kGroundBeyondRope;
    engine::PixelCanvas canvas(kGroundPixels, kGroundPixels, glm::vec4(0.0f));
    const float perPixel = 2.0f * edge / kGroundPixels;
    const float half = 0.5f * perPixel;
    for (int py = 0; py < kGroundPixels; ++py)
        for (int px = 0; px < kGroundPixels; ++px) {
            const float x = -edge + (px + 0.5f) * perPixel;
            const float z = edge - (py + 0.5f) * perPixel;
            const float r = std::hypot(x, z);
            if (r > edge) continue;
            const bool stripe = static_cast<int>(std::floor((z + edge) / 24.0f)) % 2 == 0;
            glm::vec4 c =
                stripe ? glm::vec4(0.2f, 0.55f, 0.2f, 1) : glm::vec4(0.17f, 0.49f, 0.17f, 1);
            if (r > rope + half) c = glm::vec4(0.14f, 0.4f, 0.15f, 1); // beyond the rope
            if (std::abs(r - rope) < perPixel) c = glm::vec4(0.95f, 0.95f, 0.95f, 1);
            if (std::abs(r - kInnerRingRadius) < half &&
                static_cast<int>(std::atan2(x, z) * 24) % 2)
                c = glm::mix(c, glm::vec4(1.0f), 0.55f); // dashed, like painted dots
            const float ax = std::abs(x), az = std::abs(z);
            if (ax < content::stadium::kPitchHalfWidth && az < content::stadium::kPitchHalfLength)
                c = glm::vec4(0.82f, 0.72f, 0.5f, 1);
            // Edge pixels fade so the oval's rim is smooth at this size.
            c.a = std::clamp((edge - r) / perPixel, 0.0f, 1.0f);
            canvas.setPixel(px, py, c);
        }
    return canvas.toTexture("FieldMap/Ground", engine::TextureWrap::Clamp);
}

// A round dot, white inside a dark rim, tinted per player by the GUI colour.
engine::TexturePtr paintDot() {
    engine::PixelCanvas canvas(kDotPixels, kDotPixels, glm::vec4(0.0f));
    const float centre = 0.5f * kDotPixels;
    for (int y = 0; y < kDotPixels; ++y)
        for (int x = 0; x < kDotPixels; ++x) {
            const float r = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            const float alpha = std::clamp(centre - r, 0.0f, 1.0f);
            if (alpha <= 0.0f) continue;
            const float core = std::clamp(centre - 2.5f - r, 0.0f, 1.0f);
            const glm::vec3 c = glm::mix(glm::vec3(0.08f), glm::vec3(1.0f), core);
            canvas.setPixel(x, y, glm::vec4(c, alpha));
        }
    return canvas.toTexture("FieldMap/Dot", engine::TextureWrap::Clamp);
}

const content::kits::TeamKit* teamOf(const engine::Texture& texture) {
    const std::string& name = texture.name();
    const std::size_t slash = name.find_last_of('/');
    return content::kits::findTeamKit(slash == std::string::npos ? name : name.substr(slash + 1));
}

// The first piece of the figure that wears a team kit.
engine::MeshRenderer* kitPieceOf(engine::Transform& piece) {
    if (auto* renderer = piece.gameObject().getComponent<engine::MeshRenderer>())
        if (renderer->material && renderer->material->texture &&
            teamOf(*renderer->material->texture))
            return renderer;
    for (engine::Transform* child : piece.children())
        if (engine::MeshRenderer* found = kitPieceOf(*child)) return found;
    return nullptr;
}

const content::kits::TeamKit* kitOf(engine::MeshRenderer* piece) {
    return piece && piece->material && piece->material->texture ? teamOf(*piece->material->texture)
                                                                : nullptr;
}

} // namespace

glm::vec4 kitColour(GameObject& figure, const glm::vec4& otherwise) {
    const content::kits::TeamKit* kit = kitOf(kitPieceOf(figure.transform()));
    return kit ? rgb(kit->shirt) : otherwise;
}

glm::vec4 FieldMap::colourOf(Player& p, const glm::vec4& otherwise) {
    // The figure's tree is searched again only when the kit picture changes (the toss
    // retextures the sides), not on every repaint.
    const engine::TexturePtr seen = p.kitSeen.lock();
    if (p.kitPiece && seen && p.kitPiece->material && p.kitPiece->material->texture == seen)
        return p.colour;
    p.kitPiece = kitPieceOf(p.figure->transform());
    const content::kits::TeamKit* kit = kitOf(p.kitPiece);
    p.kitSeen = kit ? p.kitPiece->material->texture : engine::TexturePtr{};
    p.colour = kit ? rgb(kit->shirt) : otherwise;
    return p.colour;
}

FieldMap* addFieldMap(engine::World& world, float boundaryRadius) {
    GameObject* top = world.find("FieldViewCamera");
    engine::Camera* camera = top ? top->getComponent<engine::Camera>() : nullptr;
    if (!camera) return nullptr;
    camera->cullingMask = 0; // the map frames and shows or hides with it, drawn by the GUI
    camera->clear = engine::CameraClear::Nothing;
    FieldMap& map = top->addComponent<FieldMap>();
    map.boundaryRadius = boundaryRadius;
    return &map;
}

void FieldMap::start() {
    collect();
}

void FieldMap::collect() {
    if (collected_) return;
    collected_ = true;
    engine::World& w = world();
    auto figureOf = [](GameObject& object, const std::string& child) -> GameObject* {
        engine::Transform* t = object.transform().find(child);
        return t ? &t->gameObject() : &object;
    };
    // The hips follow the figure's run; the root may stay where the clip started.
    auto hipsOf = [](GameObject& figure) -> GameObject* {
        engine::Transform* t = figure.transform().findDeep(content::rig::kHips);
        return t ? &t->gameObject() : &figure;
    };
    for (GameObject* body : w.findAllWithTag("Fielder_Body")) {
        GameObject* figure = figureOf(*body, body->name + " Figure");
        players_.emplace_back(body, figure);
    }
    if (GameObject* bowler = w.find("Bowler")) {
        GameObject* figure = figureOf(*bowler, "Bowler Figure");
        players_.emplace_back(hipsOf(*figure), figure);
    }
    if (GameObject* keeper = w.find("WicketKeeper")) players_.emplace_back(hipsOf(*keeper), keeper);
    fieldingCount_ = players_.size();
    for (const char* name : {"Batsman - Player", "Batsman - Opponent", "Runner"})
        if (GameObject* batsman = w.find(name)) players_.emplace_back(hipsOf(*batsman), batsman);
}

std::vector<FieldMap::Dot> FieldMap::dots() {
    collect();
    std::vector<Dot> out;
    for (std::size_t i = 0; i < players_.size(); ++i) {
        Player& p = players_[i];
        if (!p.figure->activeInHierarchy()) continue;
        const glm::vec3 at = p.at->transform().position();
        out.push_back({{at.x, at.z},
                       colourOf(p, i < fieldingCount_ ? kFieldingOtherwise : kBattingOtherwise)});
    }
    if (GameObject* ball = world().findWithTag("Ball"); ball && ball->activeInHierarchy()) {
        const glm::vec3 at = ball->transform().position();
        out.push_back({{at.x, at.z}, kBallColour, true});
    }
    return out;
}

void FieldMap::onGUI() {
    engine::Camera* camera = gameObject().getComponent<engine::Camera>();
    engine::Gui& gui = engine().gui();
    if (!camera || !camera->enabled() || !gui.isRepaint()) return;
    if (!ground_) {
        ground_ = paintGround(boundaryRadius);
        dot_ = paintDot();
        panel_ = engine::Texture::solid(255, 255, 255);
    }
    const int screenHeight = engine().screenHeight();
    const engine::PixelRect r = camera->pixelRect();
    const float top = static_cast<float>(screenHeight - r.y - r.height);
    // Where a ground point lands inside the map, in pixels from its top-left corner.
    auto onMap = [&](float x, float z) {
        const glm::vec3 v = camera->worldToViewportPoint({x, 0.0f, z});
        return glm::vec2(v.x * r.width, (1.0f - v.y) * r.height);
    };
    gui.depth = 1; // under the HUD's buttons and strips
    gui.beginGroup(
        {static_cast<float>(r.x), top, static_cast<float>(r.width), static_cast<float>(r.height)});
    gui.color = kPanelColour;
    gui.drawTexture({0, 0, static_cast<float>(r.width), static_cast<float>(r.height)}, panel_);
    const float edge = boundaryRadius + kGroundBeyondRope;
    const glm::vec2 a = onMap(-edge, -edge), b = onMap(edge, edge);
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    gui.color = glm::vec4(1.0f);
    gui.drawTexture({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, ground_);
    for (const Dot& d : dots()) {
        const float size = r.height * (d.ball ? kBallShare : kDotShare);
        const glm::vec2 at = onMap(d.at.x, d.at.y);
        gui.color = d.colour;
        gui.drawTexture({at.x - 0.5f * size, at.y - 0.5f * size, size, size}, dot_);
    }
    gui.endGroup();
}
