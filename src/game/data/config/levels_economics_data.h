#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/large_number.h"
#include "game/data/checks.h"
#include "game/game.h"

namespace game {

struct LevelEconomicsData {
    LargeNumber UnlockPrice;
    /// Of all profit made in the level.
    float LevelMultiplier = 1;
    FIELDS(UnlockPrice, LevelMultiplier)
};

/// What each level costs and pays, by level index. One entry more than there are levels prices the one to come.
struct LevelsEconomicsData {
    std::vector<LevelEconomicsData> Levels;
    FIELDS(Levels)
    void OnLoaded(const Content& source) const { RequireEntries(source, "Levels", Levels); }
};

}  // namespace game
