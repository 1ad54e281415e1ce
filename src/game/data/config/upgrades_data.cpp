/*
 * Checks the upgrade tables as a whole and finds a table by its upgrade type. AllUpgrades is the
 * one list that both the check for missing tables and the lookup in Item walk, so a table left out
 * of it is neither checked there nor found. Tables whose values may not be zero are then checked
 * level by level through RequirePositiveValues. The Prestige table and the passive profits stand
 * outside the list and have checks of their own.
 */
#include "game/data/config/upgrades_data.h"

#include <functional>
#include <stdexcept>

#include "game/data/checks.h"

namespace game {
namespace {

// Requires a value above zero at each level from firstLevel on. Part picks the number out of a
// level's value: a pointer to member for a struct, or the default identity when the value is
// itself the number. An empty table passes, since the loop does not run.
template <class T, class Part = std::identity>
void RequirePositiveValues(const Content& source, std::string_view name, const ValueUpgradeData<T>& table,
                           Part part = {}, int firstLevel = 0) {
    for (int level = firstLevel; level < table.GetLevelsCount(); ++level) {
        // std::invoke lets a pointer to member be called like a function, so
        // &HoleSizeUpgradeValue::HoleSize reads that field of the item.
        const bool isPositive = std::invoke(part, table.Item(level)) > 0;
        source[name]["Value"].Require(isPositive, fmt::format("a value above 0 at level {}", level));
    }
}

}  // namespace

void PassiveProfitInfo::OnLoaded(const Content& source) const {
    RequirePositive(source, "Weight", Weight);
}

void PassiveProfitsData::OnLoaded(const Content& source) const {
    RequireEntries(source, "cost", cost);
}

void UpgradesData::OnLoaded(const Content& source) const {
    source.Require(PrestigeUpgradeData.GetLevelsCount() > 0, "a table for Prestige");
    source.Require(!PassiveProfitsData.cost.empty(), "PassiveProfitsData");
    // Comes before the checks by level, which would let an empty table through.
    for (const UpgradeData* table : AllUpgrades()) {
        source.Require(table->GetLevelsCount() > 0, fmt::format("a table for {}", table->UpgradeType()));
    }

    RequirePositive(source, "MobsInitialCount", MobsInitialCount);
    RequirePositive(source, "BigMobSpawnCooldown", BigMobSpawnCooldown);
    RequirePositive(source, "MeteorRainDefaultSpawnCooldown", MeteorRainDefaultSpawnCooldown);
    RequirePositiveValues(source, "MobFallCooldown", MobFallCooldown, &MobFallCooldownUpgradeValue::Cooldown);
    RequirePositiveValues(source, "HoleSize", HoleSize, &HoleSizeUpgradeValue::HoleSize);
    RequirePositiveValues(source, "MobSpawnCooldown", MobSpawnCooldown);
    RequirePositiveValues(source, "HoleWideningCooldown", HoleWideningCooldown);
    RequirePositiveValues(source, "TornadoSpawnCooldown", TornadoSpawnCooldown);
    RequirePositiveValues(source, "TentaclesSpawnCooldown", TentaclesSpawnCooldown);
    RequirePositiveValues(source, "MeteorRainsRate", MeteorRainsRate);
    // At level 0 there is no piggy bank to fill.
    RequirePositiveValues(source, "ProfitGeneratorBuilding", ProfitGeneratorBuilding,
                          &ProfitGeneratorBuildingUpgradeValue::MaxProfit, 1);
}

// The size is part of the type and has to grow with the list. Too many entries do not compile, but
// too few leave null pointers at the end, which the loops in OnLoaded and Item would dereference.
std::array<const UpgradeData*, 26> UpgradesData::AllUpgrades() const {
    return {&MobsCount,
            &MobSpeed,
            &MobProfit,
            &MobFallCooldown,
            &BigMobsCount,
            &BigMobSpeed,
            &BigMobProfit,
            &MobSpawnCooldown,
            &HoleSize,
            &HoleWideningCooldown,
            &TornadoCount,
            &TornadoRadius,
            &TornadoSpawnCooldown,
            &TentaclesCount,
            &TentaclesSpawnCooldown,
            &MeteorRainsCount,
            &MeteorRainsDuration,
            &MeteorRainsRate,
            &AbilitiesProfitMultiplier,
            &CriticalProfit,
            &BackgroundProfitPerMob,
            &AbilitiesAdditionalProfitChance,
            &AbilitiesCooldownModifyChance,
            &OfflineRewardMultiplayer,
            &DropGemChance,
            &ProfitGeneratorBuilding};
}

// A linear search by the type that each table reports, so the first table wins if two report the
// same one. A type without a table in AllUpgrades throws. The reference points into this object
// and must not outlive it.
const UpgradeData& UpgradesData::Item(UpgradeType type) const {
    for (const UpgradeData* table : AllUpgrades()) {
        if (table->UpgradeType() == type) return *table;
    }
    throw std::out_of_range(fmt::format("There is no upgrade table for {}", type));
}

// Gives the two profit tables with their concrete type, which Item cannot do because it returns
// the base. Other types throw, even those that have a table.
const LargeNumberUpgradeData& UpgradesData::GetProfitData(UpgradeType type) const {
    if (type == UpgradeType::MobProfit) return MobProfit;
    if (type == UpgradeType::BigMobProfit) return BigMobProfit;
    throw std::out_of_range(fmt::format("There is no profit table for {}", type));
}

// Tells whether a type is in the fixed list below. It is static and reads no table, so a new
// upgrade counts as not hard until it is added here.
bool UpgradesData::IsHardUpgrade(UpgradeType type) {
    using enum UpgradeType;
    constexpr std::array Hard{CriticalProfit,
                              BackgroundProfitPerMob,
                              AbilitiesAdditionalProfitChance,
                              AbilitiesCooldownModifyChance,
                              OfflineRewardMultiplayer,
                              DropGemChance};
    return std::ranges::find(Hard, type) != Hard.end();
}

}  // namespace game
