/*
 * Checks the configuration that ships with the game against rules the code relies on: entries for
 * the enum values that are looked up, rising prices, texts that exist. The shipped tables are
 * loaded once per test through the fixture, and the remote scheme then decides which upgrade and
 * level tables the same object hands out. Broken variants are made by laying one bad value over a
 * shipped file and must be refused with the place of the mistake. The last two tests need no
 * shipped content and write small resources of their own.
 */
#include "game/data/static_data.h"

#include "engine/assets/localization.h"
#include "engine/assets/project_settings.h"
#include "game/data/config/abilities_data.h"
#include "game/data/config/currencies_data.h"
#include "game/data/config/economics_data.h"
#include "game/data/config/game_flow_data.h"
#include "game/data/config/levels_economics_data.h"
#include "game/data/config/levels_map_data.h"
#include "game/data/config/mobs_data.h"
#include "game/data/config/templates_lookup.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/service.h"
#include "game/services/remote_config/remote_configs_service.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ShippedTuningTest : public EngineTest {
protected:
    // The engine has to exist with the real content folder before the texts and the asset are
    // read, as both come out of that folder.
    ShippedTuningTest() {
        engine.emplace(EngineSetup{.ContentFolder = "content", .DataFolder = data.Path(), .Clock = &clock});
        Localization::Read();
        tuning = Resources::Get<StaticData>("Data/StaticData");
    }

    /// What loading a T says about `yaml`, which may lay changes over shipped files.
    template <class T>
    static std::string Refusal(const std::string& yaml) {
        // Includes are resolved against the shipped resources, so a test states just the value
        // that it spoils and the rest stays valid.
        const auto include = [](const std::string& path, const auto&) {
            return Resources::Document("Resources/" + path);
        };
        // The text is parsed under the name "Changed", which is how a refusal can be traced to it
        // and not to the included file.
        return ErrorOf([&] { Content(ParseYaml(yaml, "Changed", include)).As<T>(); });
    }

    Asset<StaticData> tuning;
};

TEST_F(ShippedTuningTest, HasAnEntryForEverythingThatIsLookedUp) {
    // Comparing for equality works both ways: a missing entry fails, and so does an entry for
    // None.
    for (const auto ability : EnumValues<AbilityType>()) {
        EXPECT_EQ(tuning->Abilities().InitialTiming.Contains(ability), ability != AbilityType::None);
        EXPECT_EQ(tuning->Abilities().ProfitMultipliers.Contains(ability), ability != AbilityType::None);
    }
    for (const auto cause : EnumValues<DeathCause>()) {
        EXPECT_EQ(tuning->Mobs().DyingProfitDelays.Contains(cause), cause != DeathCause::None);
    }
    EXPECT_EQ(tuning->Currencies().size(), 3);
    EXPECT_THAT(ErrorOf([&] { tuning->Currencies()[CurrencyType::None]; }), HasSubstr("CurrencyType None"));
    // There is one level more than there are cells on the map, so adding a level means extending
    // both tables together.
    EXPECT_EQ(tuning->LevelsEconomics().Levels.size(), tuning->LevelsMap().MapCells.size() + 1);
}

TEST_F(ShippedTuningTest, EveryUpgradeHasTextsAndRisingPrices) {
    for (const auto& scheme : {"Data/Upgrades/Scheme0", "Data/Upgrades/Scheme1"}) {
        const UpgradesData& upgrades = *Resources::Get<UpgradesData>(scheme);
        // The value of this table has to equal its level, so level 7 means 7 mobs. ASSERT stops at
        // the first mismatch instead of reporting up to 200.
        for (int level = 0; level <= 200; ++level) ASSERT_EQ(upgrades.MobsCount.Item(level).Count, level);

        for (const auto type : EnumValues<UpgradeType>()) {
            // These two are left out of the loop, so none of the rules below is checked for them.
            if (type == UpgradeType::None || type == UpgradeType::Prestige) continue;
            SCOPED_TRACE(NameOf(type));
            const UpgradeData& table = upgrades.Item(type);
            EXPECT_EQ(table.CurrencyType == CurrencyType::Hard, upgrades.IsHardUpgrade(type));
            EXPECT_TRUE(Localization::Has(table.Header));
            // A description may be left out, but one that is given must have a text.
            EXPECT_TRUE(table.Description.empty() || Localization::Has(table.Description));
            for (const std::string& key : table.Parameters) EXPECT_TRUE(Localization::Has(key)) << key;
            // Level 0 is what a player starts with and costs nothing. From there each price must
            // exceed the one before, up to the last level of the table.
            EXPECT_EQ(table.GetPrice(0).Amount, 0);
            for (int level = 1; level < table.GetLevelsCount(); ++level) {
                ASSERT_GT(table.GetPrice(level).Amount, table.GetPrice(level - 1).Amount) << level;
            }
        }
    }
}

TEST_F(ShippedTuningTest, FollowsTheRemoteSchemeAndWarnsOnceAboutOneThatDoesNotExist) {
    RemoteConfigsService remote;
    Service<RemoteConfigsService>::Set(&remote);
    tuning->Init();
    // Changes the scheme on the registered service and reads again through the same asset, without
    // another Init, so a scheme change must take effect at the next read. One price comes from the
    // upgrades and one from the levels, as both follow the scheme.
    const auto pricesUnder = [&](int scheme) {
        remote.UpgradeScheme = scheme;
        return std::pair(tuning->Upgrades().MobsCount.GetPrice(9).Amount,
                         tuning->LevelsEconomics().Levels[1].UnlockPrice);
    };

    const auto tuned = pricesUnder(1);
    EXPECT_GT(pricesUnder(0).first, tuned.first);
    EXPECT_GT(pricesUnder(0).second, tuned.second);
    // The scheme read just before is 0, so equality with the prices of scheme 1 shows that an
    // unknown number falls back to 1 and does not keep the previous scheme. The repeated 2 must
    // add no second warning.
    for (const int scheme : {2, 2, -1}) EXPECT_EQ(pricesUnder(scheme), tuned);
    EXPECT_THAT(log.Lines(LogLevel::Warning), ElementsAre(HasSubstr("scheme 2"), HasSubstr("scheme -1")));
}

TEST_F(ShippedTuningTest, RefusesWhatWouldHangOrDivideByZero) {
    const std::string upgrades = "<<: !include Data/Upgrades/Scheme1\n";
    const std::string economics = "<<: !include Data/Economics\n";
    for (const std::string& refusal : {
             Refusal<UpgradesData>(upgrades + "MobFallCooldown: {Value: {Cooldown: [1, 0]}}"),
             Refusal<UpgradesData>(upgrades + "MeteorRainsRate: {Value: 0}"),
             Refusal<UpgradesData>(upgrades + "ProfitGeneratorBuilding: {Value: {MaxProfit: 0}}"),
             Refusal<UpgradesData>(upgrades + "MobSpeed: {upgradeRange: [10, 0]}"),
             Refusal<UpgradesData>(upgrades + "MobSpeed: {LevelsCount: 0}"),
             Refusal<UpgradesData>(upgrades + "MobSpeed: {Price: {every: 0}}"),
             Refusal<UpgradesData>(upgrades + "TentaclesCount: {Value: 1e30}"),
             Refusal<UpgradesData>(upgrades + "PassiveProfitsData: {cost: []}"),
             Refusal<EconomicsData>(economics + "Profit: {LongTermProfitPerSecondTimePeriodsCount: 0}"),
             Refusal<EconomicsData>(economics + "FlyChest: {SpawnPositions: []}"),
             Refusal<LevelsMapData>("<<: !include Data/LevelsMap\nDottedLineDelta: [40, 0]"),
             Refusal<StaticData>("<<: !include Data/StaticData\nupgradesDataOptions: [Data/Upgrades/Scheme1]"),
             Refusal<TemplatesLookup>("Mobs: {Mob: A}\nOthers: {1000: B}"),
         }) {
        // In each of these texts the bad value stands on the second line, below the include or the
        // first table, so the refusal has to point exactly there.
        EXPECT_THAT(refusal, HasSubstr("Changed:2"));
    }
}

using ConfigurationTest = EngineTest;

TEST_F(ConfigurationTest, NamesTheLevelScenes) {
    // With a first level index of 1 the boot scene is skipped, and the folders are cut off the
    // remaining paths.
    ProjectSettings::Instance().scenes = {"Game/Boot", "Game/Scenes/Level1", "Game/Scenes/Level2"};
    WriteResource("Flow", "FirstLevelSceneIndex: 1");
    EXPECT_THAT(Resources::Get<GameFlowData>("Flow")->LevelsScenesPaths, ElementsAre("Level1", "Level2"));
}

TEST_F(ConfigurationTest, AnOfflineLevelOutOfRangeReadsAsTheNearest) {
    WriteResource("Offline", "offlineRewardLevelDatas: [{MaxTimeValue: 10}, {MaxTimeValue: 20}]");
    const OfflineRewardData& offline = *Resources::Get<OfflineRewardData>("Offline");
    // Index -1 is clamped to the first entry and index 2, one past the end, to the last.
    EXPECT_EQ(offline[-1].MaxTimeValue, 10);
    EXPECT_EQ(offline[2].MaxTimeValue, 20);
}

}  // namespace
}  // namespace game
