/*
 * Estimates income from the upgrade tables with a simple model of the crowd. A waiting mob can go
 * in several ways, each with a rate and a multiplier; the summed rates give its average wait, and
 * the weighted multipliers its average worth. Spawning and crowd turnover then limit the kills per
 * second, and big mobs and the generator building are added at the end.
 */
#include "playtest/autoplay/income_estimate.h"

#include "game/data/config/abilities_data.h"
#include "game/data/config/levels_economics_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/static_data.h"

namespace playtest {

using namespace game;

namespace {

/// From the spawn ring to the crowd.
constexpr double WalkLength = 6;

// The share of the waiting crowd that each takes.
constexpr double ShareOfSwipingPerSecond = 0.15;
// The shares named for a speed or a radius are multiplied by that value from the tables, the
// others by counts alone.
constexpr double ShareOfBigMobPerSpeed = 0.02;
constexpr double ShareOfTentacle = 0.07;
constexpr double ShareOfMeteor = 0.015;
constexpr double ShareOfTornadoPerRadius = 0.2;
constexpr double ShareOfWideningPerRadius = 0.15;

/// One way for a waiting mob to go.
struct Fate {
    // A rate for one mob of the crowd, so rates of different fates can be added and 1 / sum is the
    // mean wait in seconds.
    double ChancePerSecond;
    double ProfitMultiplier;
};

}  // namespace

double EstimateIncome(const StaticData& config, const Holdings& holdings) {
    const UpgradesData& tables = config.Upgrades();
    const auto levelOf = [&](const auto& table) { return holdings.UpgradeLevels.at(table.UpgradeType()); };
    const auto value = [&](const auto& table) -> const auto& {
        return table.Item(levelOf(table));
    };

    // At least one, because it is a divisor below.
    const double mobs = std::max(1, value(tables.MobsCount).Count);
    const double bigMobsPerSecond = value(tables.BigMobsCount) / static_cast<double>(tables.BigMobSpawnCooldown);
    // The meteors of one rain: 5 seconds at 4 a second make 20.
    const double meteors = value(tables.MeteorRainsDuration) * value(tables.MeteorRainsRate);
    // An unbought hole size counts as zero, which leaves the widening fate with no chance and so
    // no weight.
    const double widenedRadius = levelOf(tables.HoleSize) > 0 ? value(tables.HoleSize).HoleSize : 0;
    const double falling = config.LevelsEconomics().Levels.at(holdings.LevelIndex).LevelMultiplier;
    const auto& abilities = config.Abilities().ProfitMultipliers;
    // Falls are shared out over the crowd: 2 mobs every 4 seconds among 10 give each a chance of
    // 0.05 a second.
    const Fate fates[] = {
        {ShareOfSwipingPerSecond, falling},
        {value(tables.MobFallCooldown).Count / (value(tables.MobFallCooldown).Cooldown * mobs), falling},
        {ShareOfBigMobPerSpeed * value(tables.BigMobSpeed).Speed * bigMobsPerSecond, falling},
        {ShareOfTentacle * value(tables.TentaclesCount) / value(tables.TentaclesSpawnCooldown),
         abilities[AbilityType::Tentacle]},
        {ShareOfMeteor * meteors * value(tables.MeteorRainsCount) / tables.MeteorRainDefaultSpawnCooldown,
         abilities[AbilityType::MeteorRain]},
        {ShareOfTornadoPerRadius * value(tables.TornadoRadius) * value(tables.TornadoCount) /
             value(tables.TornadoSpawnCooldown),
         abilities[AbilityType::Tornado]},
        {ShareOfWideningPerRadius * widenedRadius / value(tables.HoleWideningCooldown),
         abilities[AbilityType::HoleWidening]},
    };

    // Dividing the second sum by the first gives the mean multiplier: rates of 0.15 at 2 and 0.05
    // at 6 give 0.6 / 0.2 = 3. The fixed share of swiping keeps the divisor above zero.
    double chance = 0;
    double multiplier = 0;
    for (const Fate& fate : fates) {
        chance += fate.ChancePerSecond;
        multiplier += fate.ChancePerSecond * fate.ProfitMultiplier;
    }

    // Mobs come no faster than they spawn, and no faster than the crowd turns over.
    const double lifetime = WalkLength / value(tables.MobSpeed).Speed + 1 / chance;
    // A smooth maximum of two intervals. With a spawn every 0.3 s and a lifetime of 8 s over 20
    // mobs, 0.4 s, it gives 0.5 s, or 2 kills a second.
    const double killsPerSecond = 1 / std::hypot(value(tables.MobSpawnCooldown), lifetime / mobs);
    const double income = killsPerSecond * value(tables.MobProfit).ToDouble() * multiplier / chance +
                          bigMobsPerSecond * value(tables.BigMobProfit).ToDouble();
    // The generator adds its share to the whole sum, big mobs included: a multiplier of 0.5 makes
    // it 1.5 times as large.
    return income * (1 + value(tables.ProfitGeneratorBuilding).Multiplier);
}

}  // namespace playtest
