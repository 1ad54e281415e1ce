#pragma once

#include "engine/ecs/system.h"
#include "game/bridge/factory/entity_factory.h"

namespace game {

/// Leaves an effect behind where the object is despawned.
struct EffectOnDestroy {
    Ref<engine::Transform> Transform;
    Vector3 EffectOffset;
    TemplateId EffectId = TemplateId::None;

    FIELDS(EffectOffset, EffectId)
};

/// Builds the level's pools. It comes first, so that every later system can produce objects in its Init.
class PoolsSystem final : public ecs::System {
public:
    void Init() override;
    void Destroy() override;

private:
    ecs::Inject<ecs::World> world;
    ecs::Inject<EcsEntitySceneObjectFactory> entitySceneObjectFactory;
    ecs::Inject<const TemplatesLookup> templatesLookup;
    ecs::Inject<const PoolCapacitiesProvider> poolCapacitiesProvider;
    ecs::Inject<const PoolsRootsData> poolsRootsData;
};

/// Gives every active object that was placed in a scene its entity.
class RegisterEntitySceneObjectsOnSceneSystem final : public ecs::System {
public:
    void Init() override;

private:
    ecs::Inject<EcsEntitySceneObjectFactory> ecsEntitySceneObjectFactory;
};

/// Despawns the objects whose entities ask for it.
class DestroySystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Inject<EcsEntitySceneObjectFactory> factory;
    ecs::Filter<With<EcsEntitySceneObjectRef, DestroyRequest>> entitiesToDestroyFilter;
};

}  // namespace game
