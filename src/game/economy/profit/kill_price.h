#pragma once

#include "game/data/upgrades/upgrade_values.h"
#include "game/economy/profit/profit_point.h"

namespace game {

/// Everything that can bear on the price of one kill.
struct KillRates {
    LargeNumber BaseProfit;
    float PrestigeMultiplier = 1;
    CriticalProfitValue Critical;

    // Only for a mob that falls in.
    float LevelMultiplier = 1;
    float EquipmentProfitPerMob = 1;

    // Only for a mob that an ability kills.
    float AbilityMultiplier = 1;
    AdditionalProfitChanceValue AbilityBonus;

    float EquipmentAllProfit = 1;
    /// A fraction, unlike the chances of upgrades: 0.05 is five points of percent.
    float EquipmentCriticalChance = 0;
};

struct KillPrice {
    LargeNumber Value;
    bool IsCritical = false;
};

/// A big mob's jump is not one: it is the big mob that dies.
bool IsKillByAbility(const ProfitPoint& point);

/// Draws the chances from the game's random stream. Double profit comes on top.
KillPrice PriceKill(const ProfitPoint& point, const KillRates& rates);

/// Draws a whole number from 1 to 100, so a chance below 1 never comes up.
bool RollPercent(float chance);

}  // namespace game
