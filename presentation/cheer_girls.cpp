/*
 * Looks the tagged objects up afresh on each call and restarts their animations together, passing
 * over objects that have none.
 */
#include "presentation/cheer_girls.h"

#include "platform/animation/animation.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

void CheerGirls::StartCheerGirls() {
    cheerGirls = world().findAllWithTag("CheerGirls");
    for (engine::GameObject* girl : cheerGirls)
        if (auto* animation = girl->getComponent<engine::Animation>()) {
            animation->stop();
            animation->play();
        }
}
