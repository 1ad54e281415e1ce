/*
 * Works out the price of the next prestige and the funds that count towards it, afresh on each
 * call.
 */
#include "game/economy/progression/prestige_price.h"

#include "game/data/config/economics_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"

namespace game {

LargeNumber NextPrestigePrice(const StaticData& staticData, const RuntimeData& runtimeData) {
    // Adding 1.0 makes the sum floating-point, so the largest int does not overflow before
    // SaturateTo brings it into range.
    return staticData.Upgrades().PrestigeUpgradeData.GetPrice(SaturateTo<int>(runtimeData.PrestigeLevel + 1.0)).Amount;
}

LargeNumber PrestigeFunds(const StaticData& staticData, const RuntimeData& runtimeData) {
    const bool isBySpending = staticData.Economics().IsPrestigeUsingSpentCurrency;
    return isBySpending ? runtimeData.SoftCurrencySpentOnUpgrades : runtimeData.SoftCurrency();
}

}  // namespace game
