/*
 * Parses small upgrade tables from text and checks how they turn a level into a number, a price, a
 * progress share and the texts on screen. Series is the notation beneath the values and prices, so
 * its forms are tested first and the tables built on it afterwards.
 */
#include "game/data/upgrades/upgrade_tables.h"

#include "engine/assets/content.h"
#include "engine/assets/localization.h"
#include "game/data/upgrades/series.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The two texts of a table with that one value.
template <class Table>
std::string Shown(const std::string& value) {
    // One level with a free price is the least that a table needs. The second argument picks the
    // first or second text, and a table with a single value gives the same text for both.
    const auto table = Parse<Table>("{LevelsCount: 1, Price: 0, Value: " + value + "}");
    return table.GetVisualValue(0, 0) + "|" + table.GetVisualValue(0, 1);
}

using UpgradeTablesTest = EngineTest;

TEST_F(UpgradeTablesTest, ASeriesHasSeveralForms) {
    // In the third case level 2 is (1 + 2 * 1) * 2^2 = 12. In the fourth, levels 1 to 3 run
    // geometrically through 10, 100 and 1000, then get doubled; levels before the first point give
    // 0 and later ones hold. With "every: 2" odd levels give 0 unless "except" names them. The
    // last case passes the range of a double.
    const std::pair<std::string, std::string> cases[] = {
        {"7", "7 7 7 7 7"},
        {"[1, 5]", "1 5 5 5 5"},
        {"{first: 1, step: 1, growth: 2}", "1 4 12 32 80"},
        {"{through: {1: 10, 3: 1000}, factor: 2}", "0 20 200 2000 2000"},
        {"{first: 5, every: 2, except: {0: 0, 3: 1}}", "0 0 5 1 5"},
        {"{first: 1, growth: 1e200}", "1 1e200 1e400 1e600 1e800"},
    };
    for (const auto& [yaml, numbers] : cases) {
        const auto series = Parse<Series>(yaml);
        EXPECT_EQ(fmt::format("{} {} {} {} {}", series.At(0), series.At(1), series.At(2), series.At(3), series.At(4)),
                  numbers);
    }
}

TEST_F(UpgradeTablesTest, PricesAreTidyAndLevelsPastTheEndReadAsTheLast) {
    const auto table = Parse<TentaclesCountUpgradeData>(
        "{CurrencyType: Hard, LevelsCount: 3, Price: [0, 12.6, 11549], Reward: [0, 0, 5], Value: {step: 2}}");
    // Prices are rounded to tidy figures: 12.6 becomes 13 and 11549 becomes 11500.
    EXPECT_EQ(table.GetPrice(1).Amount, 13);
    EXPECT_EQ(table.GetPrice(9), (UpgradePrice{CurrencyType::Hard, 11500}));
    EXPECT_EQ(table.GetReward(3), 5);
    // Level 7 reads as level 2, the last of three, hence 2 * 2 = 4. A negative level throws
    // instead of being clamped.
    EXPECT_EQ(table.Item(7), 4);
    EXPECT_THROW(table.Item(-1), std::out_of_range);
}

TEST_F(UpgradeTablesTest, ProgressFillsOnceForEachRange) {
    const auto table = Parse<TentaclesCountUpgradeData>("{LevelsCount: 1, upgradeRange: [10, 20], Price: 0, Value: 0}");
    // The ranges are 10 and 20 levels long and follow each other: level 11 is 1/20 into the
    // second, level 30 fills it, and past both the progress is 0.
    const std::pair<int, float> cases[] = {{0, 0}, {5, 0.5f}, {10, 1}, {11, 0.05f}, {30, 1}, {31, 0}};
    for (const auto& [level, progress] : cases) EXPECT_FLOAT_EQ(table.GetProgressAmount(level), progress) << level;
}

TEST_F(UpgradeTablesTest, ShowsValuesInTheirUnits) {
    content.Write("Resources/Localization/Units.csv", "key,en\nui.sec,s\nui.thousand,K\n");
    Localization::Read();

    EXPECT_EQ(Shown<TornadoRadiusUpgradeData>("1.23456"), "1.235|1.235");
    EXPECT_EQ(Shown<MobSpawnCooldownUpgradeData>("10"), "10 s|10 s");
    EXPECT_EQ(Shown<MobProfitUpgradeData>("5"), "5.00 |5.00 ");
    EXPECT_EQ(Shown<MobFallCooldownUpgradeData>("{Cooldown: 2.25, Count: 3}"), "2.25 s|3");
    // Whole percentages round a half to the even neighbour, so 2.5 shows as 2% here and 3.5 as 4%
    // below, while the gem chance keeps its decimal.
    EXPECT_EQ(Shown<CriticalProfitUpgradeData>("{Chance: 2.5, Multiplier: 1.5}"), "2%|1.5x");
    EXPECT_EQ(Shown<AbilitiesCooldownModifyChanceData>("3.5"), "4%|4%");
    EXPECT_EQ(Shown<DropGemChanceData>("{Chance: 2.5, Count: 2}"), "2.5%|2");
    EXPECT_EQ(Shown<BackgroundProfitPerMobUpgradeData>("0.15"), "15%|15%");
    EXPECT_EQ(Shown<ProfitGeneratorBuildingUpgradeData>("{Multiplier: 0.05, MaxProfit: 1500}"), "5%|1.50 K");
}

}  // namespace
}  // namespace game
