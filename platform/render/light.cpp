/*
 * Turns the object's forward axis into a unit vector on each call.
 */
#include "platform/render/light.h"

#include "platform/scene/transform.h"

namespace engine {

glm::vec3 Light::direction() const {
    return glm::normalize(transform().forward());
}

} // namespace engine
