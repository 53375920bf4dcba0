/*
 * Caches the parent transform once at wake; later re-parenting is not followed.
 */
#include "bowling/near_point_script.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

void NearPointScript::awake() {
    parent = transform().parent();
}
