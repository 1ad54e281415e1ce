/*
 * Prices the next levels of an upgrade and sells them. TryBuyUpgrade buys exactly what
 * GetUpgradePurchase quotes for the same arguments: it takes the currency, reports the sale and
 * then raises the level. A price whose currency is None means that there is nothing left to buy.
 * Init must run first, as the pointers start out null.
 */
#include "game/economy/upgrades/upgrades_shop_service.h"

#include <stdexcept>

#include "game/bridge/helpers/string_extensions.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/save/save_data.h"
#include "game/services/analytics/game_analytics_service.h"

namespace game {
namespace {

/// Every time that many more levels have been bought, analytics hears of it.
constexpr int MilestoneStep = 20;

// Max sets no limit of its own; the end of the table and the balance do that later. None is not a
// valid choice and throws.
int MostLevels(UpgradesMultiplier multiplier) {
    switch (multiplier) {
        case UpgradesMultiplier::X1: return 1;
        case UpgradesMultiplier::X10: return 10;
        case UpgradesMultiplier::Max: return std::numeric_limits<int>::max();
        default: throw std::invalid_argument(fmt::format("Unknown multiplier: {}", multiplier));
    }
}

}  // namespace

void UpgradesShopService::Init(const StaticData& config, RuntimeData& runtime, SaveData& progress) {
    staticData = &config;
    runtimeData = &runtime;
    saveData = &progress;
    analyticsService = Service<GameAnalyticsService>::Get();
}

UpgradePurchase UpgradesShopService::GetUpgradePurchase(UpgradeType upgradeType, UpgradesMultiplier multiplier) const {
    const UpgradeData& table = staticData->Upgrades().Item(upgradeType);
    const int level = runtimeData->UpgradeLevels.at(upgradeType);
    // Levels count from zero, so the last of 50 is 49. At level 45 only four remain, and X10 is
    // cut to 4.
    const int mostLevels = std::min(MostLevels(multiplier), table.GetLevelsCount() - 1 - level);
    if (mostLevels <= 0) return {UpgradePrice::Empty, 0};

    const LargeNumber balance = runtimeData->GetCurrencyValue(table.CurrencyType);
    UpgradePurchase purchase{table.GetPrice(level + 1), 1};
    // LevelsCount is both the counter and the result. From level 3 with one level taken, the next
    // price added is that of level 5.
    for (; purchase.LevelsCount < mostLevels; ++purchase.LevelsCount) {
        const LargeNumber sum = purchase.Price.Amount + table.GetPrice(level + purchase.LevelsCount + 1).Amount;
        // Only Max stops at the balance. With prices of 10, 20 and 30 and a balance of 35, it
        // takes two levels for 30, while X10 goes on to the full sum.
        if (multiplier == UpgradesMultiplier::Max && sum > balance) break;
        purchase.Price.Amount = sum;
    }
    return purchase;
}

bool UpgradesShopService::CanBuyUpgrade(UpgradeType upgradeType) const {
    const UpgradePrice price = GetUpgradePurchase(upgradeType, UpgradesMultiplier::X1).Price;
    return price.CurrencyType != CurrencyType::None &&
           runtimeData->GetCurrencyValue(price.CurrencyType) >= price.Amount;
}

bool UpgradesShopService::TryBuyUpgrade(UpgradeType upgradeType, UpgradesMultiplier multiplier) {
    const auto [price, levelsCount] = GetUpgradePurchase(upgradeType, multiplier);
    if (price.CurrencyType == CurrencyType::None) return false;
    // If the balance is too small, the level stays as it was and nothing is reported.
    if (!runtimeData->TryDecrementCurrencyValue(price.CurrencyType, price.Amount)) return false;

    // This has to come before the level is raised, because Report counts up from the old one:
    // buying three at level 7 sends 8, 9 and 10.
    Report(upgradeType, levelsCount);
    runtimeData->UpgradeLevels.at(upgradeType) += levelsCount;
    return true;
}

void UpgradesShopService::Report(UpgradeType upgradeType, int levelsCount) {
    const std::string eventName = ToLower(fmt::format("{}_{}", AnalyticKeys::BuyUpgrade, upgradeType));

    const int level = runtimeData->UpgradeLevels.at(upgradeType);
    const int prestigeLevel = runtimeData->PrestigeLevel;
    for (int i = 1; i <= levelsCount; ++i) {
        analyticsService->SendEvent(eventName, {{Params::Value, level + i}, {Params::Level, prestigeLevel}});
    }

    saveData->CurrentUpgradesSum += levelsCount;
    // One purchase can pass several milestones. Going from 38 to 83 with 20 last sent reports 40,
    // 60 and 80. Both counters are in the save data, so a milestone is not sent twice.
    while (saveData->CurrentUpgradesSum >= saveData->LastSentUpgradesCount + MilestoneStep) {
        saveData->LastSentUpgradesCount += MilestoneStep;
        analyticsService->SendEvent(fmt::format("{}_{}", AnalyticKeys::BuyUpgrade, saveData->LastSentUpgradesCount),
                                    {{Params::Level, prestigeLevel}});
    }
}

}  // namespace game
