/*
 * Drives the factory through a level: one system sets it up, one registers the objects already in
 * the scene, and one recycles objects whose entities carry a DestroyRequest. PoolsSystem has to
 * initialize before the others, as it gives the factory its lookup, world and roots.
 */
#include "game/bridge/factory/factory_systems.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "game/bridge/provider.h"

namespace game {

using EffectOnDestroyProvider = EcsComponentWithTransformProvider<EffectOnDestroy>;
REGISTER_COMPONENT(EffectOnDestroyProvider);

void PoolsSystem::Init() {
    entitySceneObjectFactory->Init(*templatesLookup, poolCapacitiesProvider->GetPoolCapacities(), *world,
                                   *poolsRootsData->Root, *poolsRootsData->PoolsRoot);
    Log::Info("Pools Inited");
}

void PoolsSystem::Destroy() {
    Log::Info("Destroy Pools [Do nothing for now]");
}

void RegisterEntitySceneObjectsOnSceneSystem::Init() {
    Log::Info("Registering Entities...");
    const auto objects = Scenes::FindComponents<EcsEntitySceneObject>();
    // Two passes, because a provider may copy the entity of an object that comes later.
    for (EcsEntitySceneObject* object : objects) ecsEntitySceneObjectFactory->CreateEntityForEntitySceneObject(*object);
    for (EcsEntitySceneObject* object : objects) ecsEntitySceneObjectFactory->RegisterEntity(*object);
    Log::Info("Entities Registered. Total: {}", objects.size());
}

void DestroySystem::Run() {
    for (auto [entity, object] : entitiesToDestroyFilter) {
        // An entity without the component, or with an effect id of None, goes straight to
        // recycling.
        if (const auto* effect = entity.TryGet<EffectOnDestroy>(); effect && effect->EffectId != TemplateId::None) {
            const Transform& transform = *effect->Transform;
            // Has to come before Recycle, which ends the entity that holds the effect and moves
            // the object to HiddenPosition.
            factory->Produce(effect->EffectId, transform.Position() + transform.LocalRotation() * effect->EffectOffset);
        }
        factory->Recycle(*object.Value);
    }
}

}  // namespace game
