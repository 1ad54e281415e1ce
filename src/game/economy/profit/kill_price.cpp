/*
 * Prices one kill by multiplying its base profit by each rate that applies to the way the mob
 * died. The critical roll comes last, so its multiplier scales all the factors before it.
 */
#include "game/economy/profit/kill_price.h"

#include "engine/base/random.h"

namespace game {
namespace {

/// Rounded, lest a sum of fractions fall just short of the whole percent that the player is shown.
float ToPercent(float fraction) {
    return std::round(fraction * 10'000) / 100;
}

}  // namespace

bool IsKillByAbility(const ProfitPoint& point) {
    return point.RelatedAbilityType != AbilityType::None && point.RelatedAbilityType != AbilityType::BigMob;
}

KillPrice PriceKill(const ProfitPoint& point, const KillRates& rates) {
    LargeNumber value = rates.BaseProfit;
    if (point.DeathCause == DeathCause::Fall) value = value * rates.EquipmentProfitPerMob * rates.LevelMultiplier;
    value = value * rates.EquipmentAllProfit * rates.PrestigeMultiplier;

    if (IsKillByAbility(point)) {
        value *= rates.AbilityMultiplier;
        if (rates.AbilityBonus.Chance >= Random::Range(1.0f, 100.0f)) value *= rates.AbilityBonus.Multiplayer;
    }

    // The upgrade's chance is already in percent, so the equipment's fraction is converted before
    // the two are added: 3 and 0.05 give 8, which wins on a draw of 1 to 8.
    const bool isCritical = RollPercent(rates.Critical.Chance + ToPercent(rates.EquipmentCriticalChance));
    return {isCritical ? value * rates.Critical.Multiplier : value, isCritical};
}

bool RollPercent(float chance) {
    return chance >= static_cast<float>(Random::Range(1, 101));
}

}  // namespace game
