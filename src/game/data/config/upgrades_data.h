#pragma once

#include <array>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/large_number.h"
#include "engine/base/math.h"
#include "game/data/ids/upgrade_type.h"
#include "game/data/upgrades/upgrade_tables.h"
#include "game/game.h"

namespace game {

struct PassiveProfitInfo {
    game::UpgradeType UpgradeType = game::UpgradeType::None;
    float Weight = 0;
    FIELDS(UpgradeType, Weight)
    void OnLoaded(const Content& source) const;
};

/// The passive upgrades, which gems unlock one at a time: first the linear ones in order, then the others by lot.
struct PassiveProfitsData {
    std::vector<UpgradeType> LinearOpenedUpgrades;
    std::vector<PassiveProfitInfo> RandomOpenedUpgrades;
    std::vector<LargeNumber> cost;
    FIELDS(LinearOpenedUpgrades, RandomOpenedUpgrades, cost)
    void OnLoaded(const Content& source) const;

    int Counts() const { return static_cast<int>(LinearOpenedUpgrades.size() + RandomOpenedUpgrades.size()); }
    /// The price of the next unlock when `level` are open. The last price holds from there on.
    LargeNumber GetCost(int level) const { return cost.at(std::min(level, static_cast<int>(cost.size()) - 1)); }
};

/// Every upgrade table of one scheme. Times are in seconds.
struct UpgradesData {
    Vector3 StartCameraOffset;
    game::PrestigeUpgradeData PrestigeUpgradeData;
    game::PassiveProfitsData PassiveProfitsData;

    MobsCountUpgradeData MobsCount;
    MobSpeedUpgradeData MobSpeed;
    MobProfitUpgradeData MobProfit;
    MobFallCooldownUpgradeData MobFallCooldown;
    MobSpawnCooldownUpgradeData MobSpawnCooldown;
    int MobsInitialCount = 0;
    float MobsAdditionalSpeed = 0;

    BigMobsCountUpgradeData BigMobsCount;
    BigMobSpeedUpgradeData BigMobSpeed;
    BigMobProfitUpgradeData BigMobProfit;
    float BigMobSpawnCooldown = 0;
    float BigMobSpawnShortCooldownFrom = 0;
    float BigMobSpawnShortCooldownTo = 0;

    HoleSizeUpgradeData HoleSize;
    HoleWideningCooldownUpgradeData HoleWideningCooldown;
    TornadoCountUpgradeData TornadoCount;
    TornadoRadiusUpgradeData TornadoRadius;
    TornadoSpawnCooldownUpgradeData TornadoSpawnCooldown;
    TentaclesCountUpgradeData TentaclesCount;
    TentaclesSpawnCooldownUpgradeData TentaclesSpawnCooldown;
    MeteorRainsCountUpgradeData MeteorRainsCount;
    MeteorRainsDurationUpgradeData MeteorRainsDuration;
    MeteorRainsRateUpgradeData MeteorRainsRate;
    /// Divided by the number of meteor rains.
    float MeteorRainDefaultSpawnCooldown = 0;

    AbilitiesProfitMultiplierUpgradeData AbilitiesProfitMultiplier;
    CriticalProfitUpgradeData CriticalProfit;
    BackgroundProfitPerMobUpgradeData BackgroundProfitPerMob;
    AbilitiesCooldownModifyChanceData AbilitiesCooldownModifyChance;
    AbilitiesAdditionalProfitChanceData AbilitiesAdditionalProfitChance;
    OfflineRewardMultiplayerData OfflineRewardMultiplayer;
    DropGemChanceData DropGemChance;
    ProfitGeneratorBuildingUpgradeData ProfitGeneratorBuilding;

    FIELDS(StartCameraOffset, PrestigeUpgradeData, PassiveProfitsData, MobsCount, MobSpeed, MobProfit, MobFallCooldown,
           MobSpawnCooldown, MobsInitialCount, MobsAdditionalSpeed, BigMobsCount, BigMobSpeed, BigMobProfit,
           BigMobSpawnCooldown, BigMobSpawnShortCooldownFrom, BigMobSpawnShortCooldownTo, HoleSize,
           HoleWideningCooldown, TornadoCount, TornadoRadius, TornadoSpawnCooldown, TentaclesCount,
           TentaclesSpawnCooldown, MeteorRainsCount, MeteorRainsDuration, MeteorRainsRate,
           MeteorRainDefaultSpawnCooldown, AbilitiesProfitMultiplier, CriticalProfit, BackgroundProfitPerMob,
           AbilitiesCooldownModifyChance, AbilitiesAdditionalProfitChance, OfflineRewardMultiplayer, DropGemChance,
           ProfitGeneratorBuilding)
    void OnLoaded(const Content& source) const;

    /// Every table but the prestige ladder.
    std::array<const UpgradeData*, 26> AllUpgrades() const;
    /// These two throw for a type that has no such table.
    const UpgradeData& Item(UpgradeType type) const;
    const LargeNumberUpgradeData& GetProfitData(UpgradeType type) const;
    /// A hard upgrade keeps its level through a prestige.
    static bool IsHardUpgrade(UpgradeType type);
};

}  // namespace game
