/*
 * Computes local and world placement along a parent chain and edits that chain. The local setters
 * store a value and call markDirty, which flags this transform and its descendants; localToWorld
 * rebuilds a flagged matrix when asked, parents first. The world setters convert into the parent's
 * space and go through the local ones. parent_ and children_ are two ends of one link, so
 * setParent and the destructor change both and bump the hierarchy count.
 */
#include "platform/scene/transform.h"

#include "platform/scene/game_object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

namespace engine {

glm::quat quatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 eulerFromQuat(const glm::quat& q) {
    // Inverse of qy * qx * qz; angles in [0, 360).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the entry slightly past 1, where asin gives NaN.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near pitch 90 or -90 yaw and roll turn about the same axis, so only their combination is
        // known; it all goes to yaw. Pitch 90, yaw 30, roll 10 comes back as yaw 20, roll 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.0f);
        // fmod keeps the sign, so -90 is still negative here and becomes 270.
        if (deg[i] < 0.0f) deg[i] += 360.0f;
    }
    return deg;
}

Transform::~Transform() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (Transform* c : children_)
        c->parent_ = nullptr;
    ++detail::hierarchyChanges;
}

void Transform::markDirty() {
    // Counted before the early return, so a change to an already dirty transform still shows in
    // version().
    ++version_;
    // A dirty transform never has a clean descendant: cleaning one cleans its parents.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* c : children_)
        c->markDirty();
}

// Ancestors are added in because markDirty stops at a dirty transform, and a later change above it
// then bumps only the ancestor's own count. The sum wraps, so compare it for equality, not for
// order.
unsigned Transform::version() const {
    unsigned v = version_;
    for (const Transform* p = parent_; p; p = p->parent_)
        v += p->version_ * 2654435761u;
    return v;
}

void Transform::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    markDirty();
}
void Transform::setLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    markDirty();
}
void Transform::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    markDirty();
}
glm::vec3 Transform::localEulerAngles() const {
    return eulerFromQuat(localRotation_);
}
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(quatFromEuler(degrees));
}

const glm::mat4& Transform::localToWorld() const {
    if (worldDirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        // Scale applies first, then rotation, then translation, then the parent. A local position
        // of (1, 0, 0) under an unrotated parent at (5, 0, 0) with scale 2 lands at x = 7.
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorld()[3]);
}

// Inverts the parent's matrix, so no axis of the parent's world scale may be zero.
void Transform::setPosition(const glm::vec3& p) {
    setLocalPosition(parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(p, 1.0f)) : p);
}

// Multiplies the rotations up the chain instead of reading the matrix, which also carries scale.
glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const glm::quat& q) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const {
    return eulerFromQuat(rotation());
}
void Transform::setEulerAngles(const glm::vec3& degrees) {
    setRotation(quatFromEuler(degrees));
}

// A per-axis product: skew from a rotated child under an unevenly scaled parent isn't represented.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::transformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorld() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocal() * glm::vec4(p, 1.0f));
}

// By default delta is along this transform's own axes, unscaled: at yaw 90 a delta of (0, 0, 1)
// moves it one unit along world x.
void Transform::translate(const glm::vec3& delta, bool worldSpace) {
    setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat r = quatFromEuler(eulerDegrees);
    if (worldSpace)
        setRotation(r * rotation());
    else
        setLocalRotation(localRotation_ * r);
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // A target at this very position gives no direction, so the rotation is kept.
    if (glm::dot(dir, dir) < 1e-12f) return;
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 r = glm::cross(worldUp, f);
    // With the default up, looking straight up or down leaves no cross product; x is still
    // perpendicular and serves as right.
    if (glm::dot(r, r) < 1e-12f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->isChildOf(*this)) return; // no cycles
    // World values are read while the old parent is still linked, since they depend on it.
    const glm::vec3 pos = position();
    const glm::quat rot = rotation();
    const glm::vec3 scale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    ++detail::hierarchyChanges;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(pos);
        setRotation(rot);
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Divides by the parent's scale with its sign kept and its size held above zero: world
        // scale 3 under a parent of -2 gives -1.5.
        setLocalScale(scale / glm::max(glm::abs(ps), glm::vec3(1e-6f)) * glm::sign(ps));
    }
    // Needed when the local values are kept: none of the setters ran, yet the world matrix has
    // changed.
    markDirty();
}

// Takes the first child with each name and never backs up: with two children "Arm", "Arm/Hand"
// looks only in the first. An empty path gives null.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : current->children_)
            if (c->owner_.name == segment) {
                next = c;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// A match deep under an earlier child is found before a direct child further along.
Transform* Transform::findDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->owner_.name == name) return c;
        if (Transform* found = c->findDeep(name)) return found;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// A transform counts as its own child here, which setParent's cycle check allows for by testing
// parent == this first.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

// Leaves out this transform's own name, so find() on this transform accepts the result. A
// descendant equal to this one also gives an empty string.
std::string Transform::pathTo(const Transform& descendant) const {
    std::string path;
    for (const Transform* t = &descendant; t && t != this; t = t->parent_) {
        if (!t->parent_) return {};
        path = path.empty() ? t->owner_.name : t->owner_.name + "/" + path;
    }
    return path;
}

} // namespace engine
