#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/ecs/entity.h"
#include "game/data/config/mobs_data.h"

namespace game {

NAMED_ENUM(PositionSlotPlace, None = 0, Standard = 1, Edge = 2, Border = 3);

/// A standing place in the layout by sides. The crowd finds its own places, so no entity carries one.
struct PositionSlot {
    Vector3 Position;
    bool IsEnabled = false;
    bool IsOccupied = false;
    PositionSlotSide Side = PositionSlotSide::None;
    PositionSlotPlace Place = PositionSlotPlace::None;
    ecs::Entity LinkedMobEntity;
    std::vector<ecs::Entity> LinkedPositionSlotsEntities;
};

}  // namespace game
