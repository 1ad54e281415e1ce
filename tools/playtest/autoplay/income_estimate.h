#pragma once

#include <map>

#include "game/data/ids/upgrade_type.h"

namespace game {
class StaticData;
}

namespace playtest {

/// All that a purchase can change.
struct Holdings {
    std::map<game::UpgradeType, int> UpgradeLevels;
    int LevelIndex = 0;
};

/// About how many coins a second these bring a player who keeps swiping, before prestige, equipment and luck. It is
/// good for comparing one purchase with another, and for no more.
double EstimateIncome(const game::StaticData& config, const Holdings& holdings);

}  // namespace playtest
