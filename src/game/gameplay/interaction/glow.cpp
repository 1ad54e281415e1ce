/*
 * Gives each tagged owner that holds no glow a new one under its own object, and requests the
 * removal of the glow once the tag is gone.
 */
#include "game/gameplay/interaction/glow.h"

#include "game/bridge/factory/entity_factory.h"
#include "game/bridge/provider.h"

namespace game {

using GlowEffectOwnerProvider = EcsComponentWithTransformProvider<GlowEffectOwner>;
REGISTER_COMPONENT(GlowEffectOwnerProvider);

void GlowEffectSystem::Run() {
    for (auto [entity, owner] : glowing) {
        if (owner.GlowEffectEntity) continue;
        const EcsEntitySceneObject& glow = factory->Produce(owner.GlowEffectId, Vector3{});
        glow.Object().SetParent(owner.Transform->Object());
        glow.GetTransform().SetLocalPosition({});
        owner.GlowEffectEntity = glow.Entity;
    }
    for (auto [entity, owner] : dark) {
        // The exchange empties the handle, so removal is requested once and a later tag makes a
        // new glow.
        if (const ecs::Entity glow = std::exchange(owner.GlowEffectEntity, {})) glow.Ensure<DestroyRequest>();
    }
}

}  // namespace game
