#pragma once
// Box, sphere and capsule colliders. Sizes are in the object's local units: the object's
// scale stretches them (a sphere takes the largest axis, a capsule's radius the larger of
// its two cross axes).
#include "platform/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f)) : size_(size) {}
    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& size);

  protected:
    std::unique_ptr<btCollisionShape> buildShape(const glm::vec3& scale) const override;

  private:
    glm::vec3 size_;
};

class SphereCollider : public Collider {
  public:
    explicit SphereCollider(float radius = 0.5f) : radius_(radius) {}
    float radius() const { return radius_; }
    void setRadius(float radius);

  protected:
    std::unique_ptr<btCollisionShape> buildShape(const glm::vec3& scale) const override;

  private:
    float radius_;
};

enum class Axis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
  public:
    // `height` is end to end, caps included.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Axis direction = Axis::Y)
        : radius_(radius), height_(height), direction_(direction) {}
    float radius() const { return radius_; }
    float height() const { return height_; }
    Axis direction() const { return direction_; }
    void setRadius(float radius);
    void setHeight(float height);
    void setDirection(Axis direction);

  protected:
    std::unique_ptr<btCollisionShape> buildShape(const glm::vec3& scale) const override;

  private:
    float radius_;
    float height_;
    Axis direction_;
};

} // namespace engine
