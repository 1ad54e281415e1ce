#pragma once

#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "game/data/ids/template_id.h"

namespace game {

/// How many instances of a template a level builds in advance.
struct PoolCapacity {
    game::TemplateId TemplateId{};
    int Capacity = 0;

    FIELDS(TemplateId, Capacity)
    void OnLoaded(const Content& source) const;
};

struct PoolCapacityData {
    std::vector<PoolCapacity> poolCapacities;

    FIELDS(poolCapacities)
    const std::vector<PoolCapacity>& PoolCapacities() const { return poolCapacities; }
};

/// The pool capacities of the level scene that it stands in.
class PoolCapacitiesProvider final : public Component {
public:
    std::vector<PoolCapacity> GetPoolCapacities() const;

    FIELDS(poolCapacitiesData)
    void OnLoaded(const Content& source) const;

private:
    std::vector<Asset<PoolCapacityData>> poolCapacitiesData;
};

/// Where produced objects live, and where parked ones wait.
struct PoolsRootsData {
    Ref<GameObject> Root;
    Ref<GameObject> PoolsRoot;
};

}  // namespace game
