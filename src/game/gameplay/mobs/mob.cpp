/*
 * Fills the engine references of mobs and pushers as their components are set up, and passes a
 * shove on from a pusher to the mobs listed in front of it.
 */
#include "game/gameplay/mobs/mob.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/bridge/provider.h"
#include "game/gameplay/mobs/mob_check_collisions_system.h"

namespace game {

class MobProvider final : public EcsComponentProvider<Mob> {
    void Prepare(EcsEntitySceneObject&) override {
        Component.Transform = GetTransform();
        Component.Rigidbody = RequireComponent<Rigidbody>();
        Component.MeshRenderer = RequireComponent<MeshRenderer>();
    }
};
REGISTER_COMPONENT(MobProvider);

class MobsPusherProvider final : public EcsComponentProvider<MobsPusher> {
    void Prepare(EcsEntitySceneObject&) override {
        Component.Transform = GetTransform();
        Component.Rigidbody = RequireComponent<Rigidbody>();
    }

    void AddComponentToEntity(EcsEntitySceneObject& object) override {
        // Must come first, as it puts on the entity the component that the next line reads.
        EcsComponentProvider::AddComponentToEntity(object);
        object.Entity.Get<MobsPusher>().MobsInFrontEntities.reserve(MobCheckCollisionsSystem::MostInFront);
    }
};
REGISTER_COMPONENT(MobsPusherProvider);

void PushMobsInFront(const MobsPusher& pusher) {
    for (const ecs::Entity entity : pusher.MobsInFrontEntities) {
        Mob* mob = entity.TryGet<Mob>();
        // Without the test for Dead, a shove would bring a dying mob back to Pushing.
        if (mob && mob->State != MobState::Dead) mob->State = MobState::Pushing;
    }
}

}  // namespace game
