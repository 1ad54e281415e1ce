#pragma once

#include <map>
#include <vector>

#include "engine/scene/template.h"
#include "game/bridge/factory/pool_capacities.h"
#include "game/bridge/factory/scene_object_pool.h"
#include "game/data/ids/template_id.h"

namespace game {

struct TemplatesLookup;

/// All spawning in a level: hands out pooled instances of templates, each with a fresh entity, and takes them back
/// when that entity gets a DestroyRequest.
class EcsEntitySceneObjectFactory : public Tracked {
public:
    static constexpr int DefaultCapacity = 0;
    static constexpr Vector3 HiddenPosition{-10000, -10000, -10000};

    void Init(const TemplatesLookup& lookup, std::vector<PoolCapacity> capacities, ecs::World& levelWorld,
              GameObject& levelRoot, GameObject& levelPoolsRoot);

    EcsEntitySceneObject& Produce(TemplateId templateId, Vector3 position, Quaternion rotation = {},
                                  Vector3 scale = Vector3(1)) {
        return Produce(templateId, nullptr, position, rotation, scale);
    }
    /// The placement is local to `parent`; without one, to the level's root.
    EcsEntitySceneObject& Produce(TemplateId templateId, GameObject* parent, Vector3 position, Quaternion rotation = {},
                                  Vector3 scale = Vector3(1));

    void Recycle(EcsEntitySceneObject& object);

    /// The two passes that bring an object placed in the scene into the world.
    void CreateEntityForEntitySceneObject(EcsEntitySceneObject& object);
    void RegisterEntity(EcsEntitySceneObject& object);

private:
    SceneObjectPool& CreatePool(TemplateId templateId);
    SceneObjectPool* GetPool(TemplateId templateId);
    int GetCapacity(TemplateId templateId) const;
    std::string GetPoolNamePostfix(TemplateId templateId) const;
    EcsEntitySceneObject& ConstructEntity(TemplateId templateId, int indexInPool, GameObject& parent);
    static void PrepareProvidersAndNestedEntitySceneObjects(EcsEntitySceneObject& object);
    void SetupEntityInEntitySceneObject(EcsEntitySceneObject& object);

    const TemplatesLookup* templatesLookup = nullptr;
    std::vector<PoolCapacity> poolCapacities;
    Ref<ecs::World> world;
    Ref<GameObject> root;
    Ref<GameObject> poolsRoot;
    std::map<TemplateId, SceneObjectPool> pools;
    std::map<TemplateId, Template> cachedTemplates;
};

}  // namespace game
