#pragma once
// The corner field map of the pitch view: the ground from above painted once as a
// picture (grass, rope, inner ring, pitch) with a dot per player and one for the ball,
// drawn by the GUI in the rectangle of the top-view camera it sits on. The camera only
// frames the map and says whether it shows: it draws nothing of the scene itself.
#include "platform/render/texture.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class MeshRenderer;
class World;
} // namespace engine

class FieldMap : public engine::Component {
  public:
    float boundaryRadius = 190.0f; // the rope, in world units

    void start() override;
    void onGUI() override;

    // One dot: where it stands on the ground (world x, z) and its colour.
    struct Dot {
        glm::vec2 at;
        glm::vec4 colour;
        bool ball = false;
    };
    // The dots the map shows now: the fielding side (fielders, keeper, the bowler or the
    // bowler-fielder, whichever is on show), the batsmen, then the ball.
    std::vector<Dot> dots();

  private:
    struct Player {
        Player(engine::GameObject* position, engine::GameObject* shownWith)
            : at(position), figure(shownWith) {}
        engine::GameObject* at = nullptr;     // whose position the dot takes
        engine::GameObject* figure = nullptr; // shown only while this is active
        // The kit's colour, worked out again only when the figure's kit picture changes
        // (the toss retextures the sides), not on every repaint.
        engine::MeshRenderer* kitPiece = nullptr; // the piece wearing the kit, once found
        std::weak_ptr<engine::Texture> kitSeen;   // the kit picture it wore then
        glm::vec4 colour{0.0f};
    };
    glm::vec4 colourOf(Player& player, const glm::vec4& otherwise);
    void collect();
    std::vector<Player> players_; // the fielding side first
    std::size_t fieldingCount_ = 0;
    bool collected_ = false;
    engine::TexturePtr ground_, dot_, panel_;
};

// Puts the map on the scene's top-view camera ("FieldViewCamera") and stops that camera
// drawing the scene. Returns none when the scene has no such camera.
FieldMap* addFieldMap(engine::World& world, float boundaryRadius);

// The shirt colour of the kit a figure wears (the team named by its kit picture), or
// `otherwise` when no figure piece wears a team kit.
glm::vec4 kitColour(engine::GameObject& figure, const glm::vec4& otherwise);
