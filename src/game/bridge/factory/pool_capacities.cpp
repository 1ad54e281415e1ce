/*
 * Joins the level's capacity tables into one list, in table order, and checks them on load.
 */
#include "game/bridge/factory/pool_capacities.h"

#include <set>

#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(PoolCapacitiesProvider);

void PoolCapacity::OnLoaded(const Content& source) const {
    // 0 is allowed: the pool then starts empty and builds instances on demand.
    source.Field("Capacity").Require(Capacity >= 0, "a capacity of 0 or more");
}

std::vector<PoolCapacity> PoolCapacitiesProvider::GetPoolCapacities() const {
    std::vector<PoolCapacity> rows;
    for (const auto& data : poolCapacitiesData) {
        rows.insert(rows.end(), data->PoolCapacities().begin(), data->PoolCapacities().end());
    }
    return rows;
}

void PoolCapacitiesProvider::OnLoaded(const Content& source) const {
    // Comes first because GetPoolCapacities dereferences every entry.
    source.Require(std::ranges::count(poolCapacitiesData, nullptr) == 0, "a table in every entry");
    // One set spans all tables, since the factory looks through the joined list and stops at the
    // first match.
    std::set<TemplateId> seen;
    for (const PoolCapacity& row : GetPoolCapacities()) {
        if (!seen.insert(row.TemplateId).second) {
            source.Fail(fmt::format("expected one capacity for template {}, found several", row.TemplateId));
        }
    }
}

}  // namespace game
