#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/bridge/entity_scene_object.h"

namespace game {

struct SceneObjectPoolCreationSettings {
    using Construct = std::function<EcsEntitySceneObject&(TemplateId templateId, int indexInPool, GameObject& parent)>;

    game::TemplateId TemplateId{};
    Ref<GameObject> PoolsRoot;
    std::string NamePostfix;
    Construct ConstructMethod;
    int Capacity = 0;
};

struct SceneObjectPoolRequestItemResult {
    int IndexInPool = 0;
    /// False when the instance had to be built on demand.
    bool IsRecycled = false;
};

/// Every instance of one template in a level, each either in use or parked. The last one parked is the next one
/// handed out.
class SceneObjectPool {
public:
    explicit SceneObjectPool(const SceneObjectPoolCreationSettings& settings);

    SceneObjectPoolRequestItemResult RequestItem();
    /// Takes in an object that is already in use, and gives its index.
    int LinkItem(EcsEntitySceneObject& item) { return InitItemAtEnd(item); }
    void RecycleItemByIndex(int index) { requestedIndices.push_back(index); }

    Transform& RootTransform() const { return *poolRootTransform; }

    /// Grows by doubling, so the slots from `itemsCount` on are empty.
    std::vector<Ref<EcsEntitySceneObject>> Items;

private:
    void Create(int capacity);
    int InitItemAtEnd(EcsEntitySceneObject& item);

    TemplateId templateId;
    Ref<Transform> poolRootTransform;
    SceneObjectPoolCreationSettings::Construct constructMethod;
    int itemsCount = 0;
    /// The indices of the parked instances.
    std::vector<int> requestedIndices;
};

}  // namespace game
