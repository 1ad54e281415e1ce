/*
 * Advances the timers of living and blocked entities by the frame time and acts when they run out.
 * A lifetime counts up to its total and ends through End, while a block counts down to zero and is
 * removed.
 */
#include "game/bridge/lifecycle/lifetime.h"

#include "engine/base/time.h"
#include "game/bridge/provider.h"

namespace game {

using LifetimeProvider = EcsComponentProvider<Lifetime>;
using ObstacleProvider = EcsComponentProvider<Obstacle>;
REGISTER_COMPONENT(LifetimeProvider);
REGISTER_COMPONENT(ObstacleProvider);

// End reads the position through Transform when the type is Dead, so content without one is turned
// away at load.
void Lifetime::OnLoaded(const Content& source) const {
    source.Require(Transform || EndLifetimeType != game::EndLifetimeType::Dead, "a Transform to end as Dead");
}

void LifetimeSystem::Run() {
    for (auto [entity, lifetime] : living) {
        lifetime.CurrentTime += Time::Delta();
        if (lifetime.CurrentTime >= lifetime.TotalTime) End(entity, lifetime);
    }
}

void LifetimeSystem::End(ecs::Entity entity, const Lifetime& lifetime) {
    switch (lifetime.EndLifetimeType) {
        case EndLifetimeType::Dead: entity.Set(Dead{.KillerPosition = lifetime.Transform->Position()}); break;
        case EndLifetimeType::Destroy: entity.Ensure<DestroyRequest>(); break;
        // The entity stays in the filter, so End is called again on later runs and does nothing.
        case EndLifetimeType::None: break;
    }
}

void TemporaryBlockedSystem::Run() {
    for (auto [entity, block] : blocked) {
        block.CurrentBlockedTime -= Time::Delta();
        if (block.CurrentBlockedTime <= 0) entity.Remove<TemporaryBlocked>();
    }
}

}  // namespace game
