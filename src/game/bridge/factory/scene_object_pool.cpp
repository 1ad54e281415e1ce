/*
 * Keeps the instances of one template in numbered slots and tracks which are parked. Construction
 * fills the slots up to the capacity and parks them all; after that, RequestItem reuses a parked
 * index or builds an instance, which InitItemAtEnd stores.
 */
#include "game/bridge/factory/scene_object_pool.h"

#include "engine/base/log.h"

namespace game {

SceneObjectPool::SceneObjectPool(const SceneObjectPoolCreationSettings& settings)
    : templateId(settings.TemplateId),
      poolRootTransform(GameObject::Create("Pool-" + settings.NamePostfix, *settings.PoolsRoot).GetTransform()),
      constructMethod(settings.ConstructMethod) {
    Create(settings.Capacity);
}

void SceneObjectPool::Create(int capacity) {
    for (; itemsCount < capacity; ++itemsCount) {
        Items.emplace_back(constructMethod(templateId, itemsCount, poolRootTransform->Object()));
        requestedIndices.push_back(itemsCount);
    }
}

SceneObjectPoolRequestItemResult SceneObjectPool::RequestItem() {
    if (!requestedIndices.empty()) {
        const int index = requestedIndices.back();
        requestedIndices.pop_back();
        return {index, true};
    }
    // The index isn't added to requestedIndices, so the new instance counts as in use at once.
    const int index = InitItemAtEnd(constructMethod(templateId, itemsCount, poolRootTransform->Object()));
    Log::Warning("Heavy creation happened. Template id: {}", static_cast<int>(templateId));
    return {index, false};
}

int SceneObjectPool::InitItemAtEnd(EcsEntitySceneObject& item) {
    if (itemsCount == std::ssize(Items)) {
        // With 4 full slots the size becomes 8 and the item takes slot 4. The max lets an empty
        // pool grow to 1, as doubling 0 would not.
        Items.resize(std::max(itemsCount * 2, 1));
        Log::Warning("Pool increased from {} to {}. Template id: {}.", itemsCount, Items.size(),
                     static_cast<int>(templateId));
    }
    Items[itemsCount] = item;
    return itemsCount++;
}

}  // namespace game
