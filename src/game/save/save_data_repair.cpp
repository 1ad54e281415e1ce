/*
 * Forces a loaded record into ranges the game can work with. Numbers are clamped in place, while
 * list entries with an unusable enum value are dropped, because such a value has no nearest valid
 * neighbour. RepairLevelIndex stands apart since its upper limit depends on a level count that the
 * caller must supply.
 */
#include "game/save/save_data_repair.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/save/save_data.h"

namespace game {
namespace {

/// Beyond every table, and low enough for levels to be counted on and added up.
constexpr int HighestLevel = 1'000'000;

void RepairLevel(int& level, std::string_view name, int highest = HighestLevel) {
    // The lower bound is applied last, so it wins over a negative `highest`. With 5 levels an
    // index of 7 becomes 4 and one of -3 becomes 0; with no levels `highest` is -1 and the result
    // is still 0.
    const int nearest = std::max(0, std::min(level, highest));
    if (level != nearest) Log::Warning("Saved {} {} is out of range, using {}", name, level, nearest);
    level = nearest;
}

void RepairAmount(LargeNumber& amount, std::string_view name) {
    if (amount >= 0) return;
    Log::Warning("Saved {} {} is negative, using 0", name, amount.ToString());
    amount = 0;
}

template <class Enum>
bool IsIgnored(Enum value, std::string_view kind) {
    // None is tested by itself, so it is dropped even where the enum declares it.
    const bool isUnknown = value == Enum::None || !IsDeclared(value);
    if (isUnknown) Log::Warning("Ignoring unknown {} {}", kind, value);
    return isUnknown;
}

}  // namespace

void RepairSaveData(SaveData& saveData) {
    RepairLevel(saveData.PrestigeLevel, "PrestigeLevel");
    for (auto& upgrade : saveData.Upgrades) RepairLevel(upgrade.Level, NameOf(upgrade.Type) + " level");
    RepairLevel(saveData.OfflineRewardLevel, "OfflineRewardLevel");
    RepairLevel(saveData.CurrentUpgradesSum, "CurrentUpgradesSum");
    RepairLevel(saveData.LastSentUpgradesCount, "LastSentUpgradesCount");

    for (auto& currency : saveData.Currencies)
        RepairAmount(currency.Amount, NameOf(currency.CurrencyType) + " balance");
    for (auto& bank : saveData.PiggyBankBuildings) RepairAmount(bank.CurrentProfit, "CurrentProfit");
    RepairAmount(saveData.ShortTermAverageProfitPerSecond, "ShortTermAverageProfitPerSecond");
    RepairAmount(saveData.LongTermAverageProfitPerSecond, "LongTermAverageProfitPerSecond");

    std::erase_if(saveData.OpenedPassiveUpgrades, [](UpgradeType type) { return IsIgnored(type, "passive upgrade"); });
    std::erase_if(saveData.RewardChests, [](const auto& chest) { return IsIgnored(chest.RewardChestType, "chest"); });
}

void RepairLevelIndex(SaveData& saveData, int levelsCount) {
    RepairLevel(saveData.LevelIndex, "LevelIndex", levelsCount - 1);
}

}  // namespace game
