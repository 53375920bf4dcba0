/*
 * Hangs one switched-off box trigger per stroke table entry under a batsman's root, so the volumes
 * follow him.
 */
#include "content/ingame/stroke_collider_placement.h"

#include "content/batting/stroke_colliders.h"
#include "content/ingame/scene_parts.h"
#include "platform/scene/world.h"

namespace content::ingame {

// Call once per rig: a second call adds a second set.
void placeStrokeColliders(engine::World& world, engine::GameObject& batsmanRoot) {
    engine::GameObject& group =
        place(world, "StrokeColliders", {0, 0, 0}, &batsmanRoot.transform());
    for (const batting::StrokeCollider& stroke : batting::strokeColliders()) {
        engine::GameObject& object = place(world, batting::strokeColliderName(stroke.state),
                                           stroke.center, &group.transform());
        object.tag = std::string(batting::kStrokeColliderTag);
        // Off until its stroke switches it on; it reaches what the stroke's arc can.
        const batting::StrokeReach reach = batting::strokeReach(stroke);
        // The offset shifts only the box; the object's origin stays at the stroke's centre.
        addBoxCollider(object, reach.size, true, reach.offset, false);
    }
}

} // namespace content::ingame
