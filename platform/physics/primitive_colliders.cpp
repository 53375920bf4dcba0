#include "platform/physics/primitive_colliders.h"

#include "platform/physics/detail/bullet_math.h"

#include <algorithm>

namespace engine {

namespace {
// Bullet keeps a margin around convex shapes; a thin box keeps its outer size with a
// margin no larger than a fraction of its thinnest side.
void fitMargin(btConvexInternalShape& shape, float thinnestHalf) {
    shape.setMargin(std::clamp(thinnestHalf * 0.25f, 0.0005f, 0.04f));
}
} // namespace

void BoxCollider::setSize(const glm::vec3& size) {
    size_ = size;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::buildShape(const glm::vec3& scale) const {
    const glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(0.0005f));
    auto box = std::make_unique<btBoxShape>(detail::toBt(half));
    fitMargin(*box, std::min({half.x, half.y, half.z}));
    return box;
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::buildShape(const glm::vec3& scale) const {
    const float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return std::make_unique<btSphereShape>(std::max(std::abs(radius_) * s, 0.0005f));
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}
void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}
void CapsuleCollider::setDirection(Axis direction) {
    direction_ = direction;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::buildShape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const int axis = static_cast<int>(direction_);
    const float along = s[axis];
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = std::max(std::abs(radius_) * across, 0.0005f);
    // Bullet measures the straight part only; a capsule shorter than its caps is a ball.
    const float straight = std::max(std::abs(height_) * along - 2.0f * radius, 0.0f);
    switch (direction_) {
    case Axis::X:
        return std::make_unique<btCapsuleShapeX>(radius, straight);
    case Axis::Z:
        return std::make_unique<btCapsuleShapeZ>(radius, straight);
    case Axis::Y:
        break;
    }
    return std::make_unique<btCapsuleShape>(radius, straight);
}

} // namespace engine
