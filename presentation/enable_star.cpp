/*
 * Switches scene objects off once at wake, finding them by names built from counters, so the
 * scene's naming must match exactly.
 */
#include "presentation/enable_star.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

#include <string>

void EnableStar::awake() {
    for (int level = 1; level <= kLevels; ++level) {
        engine::GameObject* object = world().find(std::to_string(level));
        engine::Transform* lock = object ? object->transform().find("Lock") : nullptr;
        // A level that is absent or has no lock is skipped, and the remaining levels are still
        // handled.
        if (!lock) continue;
        for (int star = 1; star <= 3; ++star)
            if (engine::Transform* s = lock->find("titleStar" + std::to_string(star)))
                s->gameObject().setActive(false);
    }
}
