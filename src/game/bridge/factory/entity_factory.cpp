/*
 * Spawns and despawns the level's scene objects through one pool per template id. Produce takes an
 * index from the pool, places the instance, gives it an entity with its providers' components and
 * then activates it; Recycle ends the entity, parks the object and returns the index. Objects
 * placed in the scene enter through CreateEntityForEntitySceneObject and then RegisterEntity,
 * which links them into the same pools. Init has to run first, since the other steps use the
 * lookup, world and roots it sets.
 */
#include "game/bridge/factory/entity_factory.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "game/bridge/asset_path.h"
#include "game/bridge/provider.h"
#include "game/data/config/templates_lookup.h"

namespace game {

void EcsEntitySceneObjectFactory::Init(const TemplatesLookup& lookup, std::vector<PoolCapacity> capacities,
                                       ecs::World& levelWorld, GameObject& levelRoot, GameObject& levelPoolsRoot) {
    templatesLookup = &lookup;
    poolCapacities = std::move(capacities);
    world = levelWorld;
    root = levelRoot;
    poolsRoot = levelPoolsRoot;
    // Has to follow the assignments, because creating a pool reads the lookup, the capacities and
    // the pools' root.
    for (const PoolCapacity& row : poolCapacities) CreatePool(row.TemplateId);
}

EcsEntitySceneObject& EcsEntitySceneObjectFactory::Produce(TemplateId templateId, GameObject* parent, Vector3 position,
                                                           Quaternion rotation, Vector3 scale) {
    SceneObjectPool* pool = GetPool(templateId);
    if (!pool) {
        Log::Warning("Create: Not contains pool for {}. Check pool capacities.", static_cast<int>(templateId));
        // The new pool takes DefaultCapacity, which is 0, when the template has no capacity row,
        // so the request below builds its first instance on the spot.
        pool = &CreatePool(templateId);
    }
    const int index = pool->RequestItem().IndexInPool;
    // Items is indexed after the request has returned, since building an instance can resize the
    // vector.
    EcsEntitySceneObject& instance = *pool->Items[index];
    instance.IndexInPool = index;

    instance.Object().SetParent(parent ? *parent : *root, Keep::LocalPlacement);
    Transform& transform = instance.GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);

    // Done before activation, so that code which runs on activation finds the entity and its
    // components.
    SetupEntityInEntitySceneObject(instance);
    instance.EnableInPool();
    return instance;
}

void EcsEntitySceneObjectFactory::Recycle(EcsEntitySceneObject& object) {
    // Such an object has no pool to go back to, so it is destroyed for good. RegisterEntity makes
    // the same test before it links an object.
    if (!templatesLookup->Contains(object.TemplateId)) {
        object.Entity.Destroy();
        object.Object().Destroy();
        return;
    }

    SceneObjectPool* pool = GetPool(object.TemplateId);
    // A missing pool counts as length 0, so every index fails the check below and the null pointer
    // is never used.
    const auto length = pool ? std::ssize(pool->Items) : 0;
    // NotPooled is -1 and fails here too. The check precedes all changes, so a rejected object
    // keeps its entity.
    if (object.IndexInPool < 0 || object.IndexInPool >= length) {
        throw std::out_of_range(fmt::format("Index in pool of out range. Index: {}. Pool length: {}. Frame: {}",
                                            object.IndexInPool, length, Time::FrameCount()));
    }
    // Leaves the handle dead, which is what makes the next Produce post a new entity.
    object.Entity.Destroy();
    // A tween left running could go on changing the object while it is parked or after its next
    // spawn.
    KillTweensOf(object.Object());
    object.DisableInPool();
    object.Object().SetParent(pool->RootTransform().Object(), Keep::LocalPlacement);
    object.GetTransform().SetLocalPosition(HiddenPosition);
    pool->RecycleItemByIndex(object.IndexInPool);
}

void EcsEntitySceneObjectFactory::CreateEntityForEntitySceneObject(EcsEntitySceneObject& object) {
    // The entity starts with the way back to its object, through which DestroySystem finds what to
    // recycle.
    object.Entity = world->Post(EcsEntitySceneObjectRef{object});
}

void EcsEntitySceneObjectFactory::RegisterEntity(EcsEntitySceneObject& object) {
    // An object with an index already has a slot in a pool; linking it again would give it a
    // second one.
    if (object.IndexInPool != EcsEntitySceneObject::NotPooled) return;

    PrepareProvidersAndNestedEntitySceneObjects(object);
    if (templatesLookup->Contains(object.TemplateId)) {
        SceneObjectPool* pool = GetPool(object.TemplateId);
        // The pool grows by this object, which counts as in use until it is recycled.
        object.IndexInPool = (pool ? *pool : CreatePool(object.TemplateId)).LinkItem(object);
    }
    SetupEntityInEntitySceneObject(object);
}

SceneObjectPool& EcsEntitySceneObjectFactory::CreatePool(TemplateId templateId) {
    // The construct method is bound to this factory's address, so the factory must stay in place
    // while its pools exist.
    const SceneObjectPoolCreationSettings settings{
        .TemplateId = templateId,
        .PoolsRoot = poolsRoot,
        .NamePostfix = GetPoolNamePostfix(templateId),
        .ConstructMethod = std::bind_front(&EcsEntitySceneObjectFactory::ConstructEntity, this),
        .Capacity = GetCapacity(templateId),
    };
    // For an id that has a pool, try_emplace builds nothing and gives the existing one. A std::map
    // doesn't move its elements, so pointers from GetPool survive later insertions.
    return pools.try_emplace(templateId, settings).first->second;
}

SceneObjectPool* EcsEntitySceneObjectFactory::GetPool(TemplateId templateId) {
    const auto found = pools.find(templateId);
    return found == pools.end() ? nullptr : &found->second;
}

int EcsEntitySceneObjectFactory::GetCapacity(TemplateId templateId) const {
    const auto row = std::ranges::find(poolCapacities, templateId, &PoolCapacity::TemplateId);
    return row == poolCapacities.end() ? DefaultCapacity : row->Capacity;
}

std::string EcsEntitySceneObjectFactory::GetPoolNamePostfix(TemplateId templateId) const {
    // For "content/Resources/Mobs/Mob.yaml" this gives "Mob", and the pool's root is named
    // "Pool-Mob".
    return std::filesystem::path((*templatesLookup)[templateId]).stem();
}

EcsEntitySceneObject& EcsEntitySceneObjectFactory::ConstructEntity(TemplateId templateId, int indexInPool,
                                                                   GameObject& parent) {
    // A new id gets an empty entry here, which the next line loads; later instances reuse it.
    Template& source = cachedTemplates[templateId];
    if (!source) source = Template::At(AssetPath::ConvertToResourcesPath((*templatesLookup)[templateId]));

    auto& instance = source.Instantiate(parent, HiddenPosition).RequireComponent<EcsEntitySceneObject>();
    if (instance.TemplateId != templateId) {
        // It would be recycled into another pool, or not at all.
        throw ContentError(instance.Where(),
                           fmt::format("expected TemplateId {}, found {}", templateId, instance.TemplateId));
    }
    PrepareProvidersAndNestedEntitySceneObjects(instance);
    instance.IndexInPool = indexInPool;
    instance.DisableInPool();
    return instance;
}

void EcsEntitySceneObjectFactory::PrepareProvidersAndNestedEntitySceneObjects(EcsEntitySceneObject& object) {
    const auto providers = object.Object().GetComponents<BaseEcsComponentProvider>();
    // Replaces the old list, so preparing an object again doesn't add its components twice.
    object.ComponentsProviders.assign(providers.begin(), providers.end());
    for (BaseEcsComponentProvider* provider : providers) provider->Prepare(object);
}

void EcsEntitySceneObjectFactory::SetupEntityInEntitySceneObject(EcsEntitySceneObject& object) {
    // A pooled object arrives with a dead handle and gets its entity here. A placed one keeps that
    // of the first pass, which other providers may have copied.
    if (!object.Entity.IsAlive()) CreateEntityForEntitySceneObject(object);
    for (const auto& provider : object.ComponentsProviders) provider->AddComponentToEntity(object);
}

}  // namespace game
