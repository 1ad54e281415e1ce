/*
 * Binds upgrade types to their value type and display unit at compile time, with one template and
 * a list of aliases. ValueUpgradeData does the loading and the lookups, and UpgradeTable adds the
 * two virtuals still open: the type and the display text. Content goes through Load into the
 * records, and GetVisualValue takes a level's value from there to the matching ShowUpgradeValue. A
 * new value type needs an overload here and an instantiation in upgrade_data.cpp.
 */
#pragma once

#include <string>

#include "engine/base/large_number.h"
#include "game/data/ids/upgrade_type.h"
#include "game/data/upgrades/upgrade_data.h"
#include "game/game.h"

namespace game {

/// How a table of floats shows them: "1.5", "1.5 s", "1.5x", 2.5 as "2%" and 0.05 as "5%".
enum class UpgradeUnit { None, Seconds, Times, WholePercent, Fraction };

// UpgradeTable passes its template argument as the unit, so the unit is fixed for each table and
// isn't part of the content.
std::string ShowUpgradeValue(float value, UpgradeUnit unit);
// Where a record shows two of its values, `isSecond` picks one.
std::string ShowUpgradeValue(int value, bool isSecond);
std::string ShowUpgradeValue(const LargeNumber& value, bool isSecond);
// Shows the speed alone. The acceleration has no text, whichever value is asked for.
std::string ShowUpgradeValue(const SpeedUpgradeValue& value, bool isSecond);
// The first text is the chance and the second the multiplier, such as "5%" and "2x".
std::string ShowUpgradeValue(const CriticalProfitValue& value, bool isSecond);
// Shows the hole size alone, as the camera offsets have no text.
std::string ShowUpgradeValue(const HoleSizeUpgradeValue& value, bool isSecond);
std::string ShowUpgradeValue(const AdditionalProfitChanceValue& value, bool isSecond);
// The first text is the chance, the second the plain count.
std::string ShowUpgradeValue(const DropGemChanceValue& value, bool isSecond);
// The first text is the cooldown in seconds, the second the plain count.
std::string ShowUpgradeValue(const MobFallCooldownUpgradeValue& value, bool isSecond);
std::string ShowUpgradeValue(const MobsCountUpgradeValue& value, bool isSecond);
// The first text is the multiplier as a percentage, the second the profit limit in the short
// format for large numbers.
std::string ShowUpgradeValue(const ProfitGeneratorBuildingUpgradeValue& value, bool isSecond);

/// The table of the upgrade `Type`.
template <UpgradeType Type, class T, UpgradeUnit Unit = UpgradeUnit::None>
class UpgradeTable final : public ValueUpgradeData<T> {
public:
    // The return type is qualified because this method's name hides the enum inside the class.
    game::UpgradeType UpgradeType() const override { return Type; }

    // The level follows the rules of Item: past the end it reads as the last one, and a negative
    // one throws.
    std::string GetVisualValue(int level, int parameterIndex) const override {
        if constexpr (std::same_as<T, float>) {
            // A float is a single value, so parameterIndex has no effect here. The base depends on
            // T, so Item is found only through `this`.
            return ShowUpgradeValue(this->Item(level), Unit);
        } else {
            // Only index 1 asks for the second value. Index 0 and any other index give the first.
            return ShowUpgradeValue(this->Item(level), parameterIndex == 1);
        }
    }

    // As a friend it is found through its argument's type, so each alias can be loaded without
    // code of its own.
    friend void Load(const Content& from, UpgradeTable& table) { table.LoadTable(from); }
};

using PrestigeUpgradeData = UpgradeTable<UpgradeType::Prestige, float, UpgradeUnit::Times>;
using MobsCountUpgradeData = UpgradeTable<UpgradeType::MobsCount, MobsCountUpgradeValue>;
using MobSpeedUpgradeData = UpgradeTable<UpgradeType::MobSpeed, SpeedUpgradeValue>;
using MobProfitUpgradeData = UpgradeTable<UpgradeType::MobProfit, LargeNumber>;
using MobFallCooldownUpgradeData = UpgradeTable<UpgradeType::MobFallCooldown, MobFallCooldownUpgradeValue>;
using MobSpawnCooldownUpgradeData = UpgradeTable<UpgradeType::MobSpawnCooldown, float, UpgradeUnit::Seconds>;
using BigMobsCountUpgradeData = UpgradeTable<UpgradeType::BigMobsCount, int>;
using BigMobSpeedUpgradeData = UpgradeTable<UpgradeType::BigMobSpeed, SpeedUpgradeValue>;
using BigMobProfitUpgradeData = UpgradeTable<UpgradeType::BigMobProfit, LargeNumber>;
using HoleSizeUpgradeData = UpgradeTable<UpgradeType::HoleSize, HoleSizeUpgradeValue>;
using HoleWideningCooldownUpgradeData = UpgradeTable<UpgradeType::HoleWideningCooldown, float, UpgradeUnit::Seconds>;
using TornadoCountUpgradeData = UpgradeTable<UpgradeType::TornadoCount, int>;
using TornadoRadiusUpgradeData = UpgradeTable<UpgradeType::TornadoRadius, float>;
using TornadoSpawnCooldownUpgradeData = UpgradeTable<UpgradeType::TornadoSpawnCooldown, float, UpgradeUnit::Seconds>;
using TentaclesCountUpgradeData = UpgradeTable<UpgradeType::TentaclesCount, int>;
using TentaclesSpawnCooldownUpgradeData =
    UpgradeTable<UpgradeType::TentaclesSpawnCooldown, float, UpgradeUnit::Seconds>;
using MeteorRainsCountUpgradeData = UpgradeTable<UpgradeType::MeteorRainsCount, int>;
using MeteorRainsDurationUpgradeData = UpgradeTable<UpgradeType::MeteorRainDuration, float>;
using MeteorRainsRateUpgradeData = UpgradeTable<UpgradeType::MeteorRainRate, float>;
using AbilitiesProfitMultiplierUpgradeData = UpgradeTable<UpgradeType::AbilitiesProfitMultiplier, LargeNumber>;
using CriticalProfitUpgradeData = UpgradeTable<UpgradeType::CriticalProfit, CriticalProfitValue>;
using BackgroundProfitPerMobUpgradeData =
    UpgradeTable<UpgradeType::BackgroundProfitPerMob, float, UpgradeUnit::Fraction>;
using AbilitiesCooldownModifyChanceData =
    UpgradeTable<UpgradeType::AbilitiesCooldownModifyChance, float, UpgradeUnit::WholePercent>;
using AbilitiesAdditionalProfitChanceData =
    UpgradeTable<UpgradeType::AbilitiesAdditionalProfitChance, AdditionalProfitChanceValue>;
using OfflineRewardMultiplayerData = UpgradeTable<UpgradeType::OfflineRewardMultiplayer, float, UpgradeUnit::Times>;
using DropGemChanceData = UpgradeTable<UpgradeType::DropGemChance, DropGemChanceValue>;
using ProfitGeneratorBuildingUpgradeData =
    UpgradeTable<UpgradeType::ProfitGeneratorBuilding, ProfitGeneratorBuildingUpgradeValue>;

}  // namespace game
