/*
 * Shows or hides an object without deactivating it.
 */
#include "bowling/ball_drawing.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

void setObjectDrawn(engine::GameObject* object, bool drawn) {
    // BallScript passes ballShadow unchecked, so null must be accepted.
    if (!object) return;
    if (auto* renderer = object->getComponent<engine::MeshRenderer>()) renderer->setEnabled(drawn);
}
