#pragma once
// glm <-> Bullet conversions and pose helpers for the physics sources.
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::detail {

inline btVector3 toBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 toGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion toBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat toGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

inline btTransform makePose(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(toBt(glm::normalize(rotation)), toBt(position));
}

inline bool nearlyEqual(const btTransform& a, const btTransform& b, btScalar eps = 1e-5f) {
    if ((a.getOrigin() - b.getOrigin()).length2() > eps * eps) return false;
    // q and -q are the same rotation.
    const btScalar d = btFabs(a.getRotation().dot(b.getRotation()));
    return d > btScalar(1) - eps;
}

inline bool isIdentity(const btTransform& t) {
    return nearlyEqual(t, btTransform::getIdentity());
}

// The pose a fraction `t` of the way from `a` to `b`.
inline btTransform interpolate(const btTransform& a, const btTransform& b, btScalar t) {
    btTransform out;
    out.setOrigin(a.getOrigin().lerp(b.getOrigin(), t));
    out.setRotation(a.getRotation().slerp(b.getRotation(), t));
    return out;
}

} // namespace engine::detail
