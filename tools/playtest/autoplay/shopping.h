#pragma once

#include <map>

#include "game/data/ids/upgrade_type.h"

namespace playtest {

struct GameView;

/// What is worth its price now.
struct ShoppingList {
    /// How many levels of each. A family's first upgrade comes before the ones that it unfolds.
    std::map<game::UpgradeType, int> Levels;
    bool HasNextLevel = false;
    bool HasPassiveUnlock = false;
};

/// Coins go to whatever is soonest saved up for and earned back, even if that means waiting. Gems go to the cheapest
/// passive effect.
ShoppingList PlanShopping(const GameView& game);

/// Whether the balances cover anything at all, worth it or not.
bool CanAffordAnything(const GameView& game);

}  // namespace playtest
