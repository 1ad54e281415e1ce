#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/time_text.h"
#include "game/data/ids/ability_type.h"
#include "game/data/ids/hud_element_type.h"
#include "game/game.h"
#include "game/save/narrative_progress.h"
#include "game/save/save_contents.h"

namespace game {

/// The player's progress. Its owners change the plain values in place; the lists from Currencies on, except
/// InventoryItems, mirror state that lives elsewhere and are only as fresh as the last save.
struct SaveData {
    static constexpr int CurrentVersion = 4;

    int Version = 0;
    int MigrationNumber = 0;
    DateTime CreatedAtUtc = Time::UtcNow();
    DateTime MigrationRanLastTimeUtc = MinDateTime;
    int LevelIndex = 0;
    float LastSessionLevelPlayedTime = 0;
    std::optional<DateTime> LastSessionTimeUtc;
    int LastSentUpgradesCount = 0;
    int CurrentUpgradesSum = 0;
    int OfflineRewardLevel = 0;
    bool IsFirstOfflineTimePass = true;
    bool IsStartCurrencyWasGiven = false;
    bool IsCompleteGame = false;
    int FlyChestCount = 0;
    int CurrentMobsInitialCount = 0;
    LargeNumber ShortTermAverageProfitPerSecond;
    LargeNumber LongTermAverageProfitPerSecond;
    int PrestigeLevel = 0;
    bool IsFreeRewardChestGet = false;
    std::vector<HudElementType> OpenedControlItems;
    game::NarrativeProgress NarrativeProgress;
    std::vector<AbilityType> AppliedEverAbilities;
    std::vector<UpgradeType> OpenedPassiveUpgrades;
    std::vector<CurrencySaveContent> Currencies;
    std::vector<UpgradeSaveContent> Upgrades;
    std::vector<LockedByNarrativeSaveContent> LockedByNarrative;
    std::vector<OpenableSaveContent> Openables;
    std::vector<BuyableSaveContent> Buyables;
    std::vector<X2ProfitSaveContent> X2Profits;
    std::vector<PiggyBankBuildingSaveContent> PiggyBankBuildings;
    std::vector<EquipmentSlotSaveContent> EquippedItems;
    std::vector<EquipmentSaveContent> InventoryItems;
    std::vector<RewardChestSaveContent> RewardChests;

    // This list is the layout of the file.
    FIELDS(Version, MigrationNumber, CreatedAtUtc, MigrationRanLastTimeUtc, LevelIndex, LastSessionLevelPlayedTime,
           LastSessionTimeUtc, LastSentUpgradesCount, CurrentUpgradesSum, OfflineRewardLevel, IsFirstOfflineTimePass,
           IsStartCurrencyWasGiven, IsCompleteGame, FlyChestCount, CurrentMobsInitialCount,
           ShortTermAverageProfitPerSecond, LongTermAverageProfitPerSecond, PrestigeLevel, IsFreeRewardChestGet,
           OpenedControlItems, NarrativeProgress, AppliedEverAbilities, OpenedPassiveUpgrades, Currencies, Upgrades,
           LockedByNarrative, Openables, Buyables, X2Profits, PiggyBankBuildings, EquippedItems, InventoryItems,
           RewardChests)

    int LevelNumber() const { return SaturateTo<int>(LevelIndex + 1.0); }

    /// The seconds played in all runs, up to this moment.
    float LevelPlayedTime() const {
        return LastSessionLevelPlayedTime + static_cast<float>(Time::Unscaled() - countedRunTime);
    }
    /// Brings LastSessionLevelPlayedTime up to this moment.
    void CountPlayedTime() {
        LastSessionLevelPlayedTime = LevelPlayedTime();
        countedRunTime = Time::Unscaled();
    }

private:
    /// How much of this run LastSessionLevelPlayedTime already holds.
    double countedRunTime = 0;
};

}  // namespace game
