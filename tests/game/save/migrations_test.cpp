/*
 * Loads hand-written saves of the formats 1, 2 and 3 and checks what is kept, refunded, dropped or
 * granted on the way to format 4. Load writes the save file and reads it back through
 * SaveDataService, so the steps that a save still lacks run one after another, each on the result
 * of the one before. Refunds are paid from a table that the constructor writes, so it is in place
 * before a test loads anything. The last test builds the migrator directly, with faulty lists of
 * steps.
 */
#include "engine/device/application.h"
#include "game/save/migrations/save_data_migrator.h"
#include "game/save/save_data_service.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Key;
using testing::SizeIs;

constexpr const char* RefundTable = "Resources/Data/Migrations/v0.9.5.2/Migration.csv";

class MigrationsTest : public EngineTest {
protected:
    // The first line is a header. The last column mixes notations, so 1E3 and 2e3 have to be read
    // as 1000 and 2000.
    MigrationsTest() { content.Write(RefundTable, "a,b,c\n1,10,1E3\n2,20,2e3\n4,40,4000\n"); }

    SaveData Load(std::string_view progress) {
        // Wraps the progress as Data; the doubled braces are literal ones for fmt. Another call in
        // the same test loads the new text.
        data.Write("Progress.json", fmt::format(R"({{"Key":"","Data":{}}})", progress));
        return SaveDataService().Load();
    }
};

TEST_F(MigrationsTest, Format1KeepsOnlyItsAgeAndItsGems) {
    const SaveData migrated = Load(R"({
        "Version": 1, "CreatedAtUtc": "2022-05-01T00:00:00Z", "LevelIndex": 3, "PrestigeLevel": 2,
        "Upgrades": [{"Type": 800, "Level": 1}],
        "Currencies": [{"CurrencyType": 1, "Amount": {"Mantissa": 5.0, "Exponent": 6}},
                       {"CurrencyType": 2, "Amount": {"Mantissa": 4.2, "Exponent": 1}}]})");

    EXPECT_EQ(migrated.Version, 4);
    // Four formats have three steps between them, so a full run ends at version 4 but at number 3.
    EXPECT_EQ(migrated.MigrationNumber, 3);
    EXPECT_EQ(migrated.CreatedAtUtc, ParseDateTime("2022-05-01T00:00:00Z"));
    EXPECT_EQ(migrated.MigrationRanLastTimeUtc, clock.Now);
    EXPECT_EQ(migrated.LevelIndex, 0);
    // 4.2 * 10^1 = 42 gems. Upgrade 800 adds no refund, because the first step drops it before the
    // second could pay for it.
    EXPECT_THAT(migrated.Currencies, ElementsAre(FieldsAre(CurrencyType::Hard, 42)));
    // The prestige level is dropped in the first step too, so the last step finds nothing to give
    // chests for.
    EXPECT_THAT(migrated.RewardChests, IsEmpty());
    EXPECT_THAT(migrated.NarrativeProgress.CompletedTutorialsIds, ElementsAre(TutorialId::FreeCash));
    // These lines count migration numbers, not versions: a save of version 1 starts at number 0.
    EXPECT_THAT(log.Lines(), IsSupersetOf({"Successfully migrated from 0 to 1", "Successfully migrated from 2 to 3",
                                           "Save data migration is completed. Source version: 1, result version: 4"}));
}

TEST_F(MigrationsTest, Format2RefundsReworkedUpgradesAndForgetsTheirQuest) {
    const SaveData migrated = Load(R"({
        "Version": 2, "MigrationNumber": 1, "LevelIndex": 3,
        "Upgrades": [{"Type": 801, "Level": 1}, {"Type": 100, "Level": 9}, {"Type": 800, "Level": 1},
                     {"Type": 801, "Level": 0}, {"Type": 900, "Level": 2147483647}],
        "Currencies": [{"CurrencyType": 1, "Amount": {"Mantissa": 5.0, "Exponent": 0}},
                       {"CurrencyType": 2, "Amount": {"Mantissa": 1.0, "Exponent": 2}}],
        "NarrativeProgress": {"CompletedQuestsIds": [1110, 5, 1110], "ClaimedQuestsIds": [1110],
                              "ActiveQuestsProgressData": {"CriticalProfitChance2": {}, "BuyMobs": {}}}})");

    EXPECT_EQ(migrated.LevelIndex, 3);
    // Type 801 comes twice, and the later entry stays. It has no name in UpgradeType, hence the
    // cast. MobsCount is not reworked and keeps its level.
    EXPECT_THAT(
        migrated.Upgrades,
        ElementsAre(FieldsAre(UpgradeType::MobsCount, 9), FieldsAre(UpgradeType::CriticalProfit, 0),
                    FieldsAre(static_cast<UpgradeType>(801), 0), FieldsAre(UpgradeType::BackgroundProfitPerMob, 0)));
    // Level 1 pays the first two rows of a column: 1000 + 2000 = 3000 and 10 + 20 = 30. The level
    // far beyond the table pays all three rows of the first column, 1 + 2 + 4 = 7, and level 0
    // pays nothing.
    EXPECT_THAT(migrated.Currencies,
                ElementsAre(FieldsAre(CurrencyType::Soft, 5), FieldsAre(CurrencyType::Hard, 100 + 3000 + 30 + 7)));
    const NarrativeProgress& story = migrated.NarrativeProgress;
    // One entry of 1110 is removed from the list, the first, so its duplicate stays.
    EXPECT_THAT(story.CompletedQuestsIds, ElementsAre(QuestId::PushMobs, QuestId::CriticalProfitChance2));
    EXPECT_THAT(story.ClaimedQuestsIds, IsEmpty());
    EXPECT_THAT(story.ActiveQuestsProgressData, ElementsAre(Key(QuestId::BuyMobs)));
}

TEST_F(MigrationsTest, Format3GetsAChestForEachPrestige) {
    using enum RewardChestType;
    const SaveData migrated = Load(R"({"Version": 3, "MigrationNumber": 2, "PrestigeLevel": 2,
        "RewardChests": [{"RewardChestType": 10}], "Upgrades": [{"Type": 800, "Level": 1}]})");

    EXPECT_THAT(migrated.RewardChests, ElementsAre(FieldsAre(Silver), FieldsAre(Silver), FieldsAre(Wood)));
    EXPECT_TRUE(migrated.IsFreeRewardChestGet);
    // The save is already past the refund step, so upgrade 800 keeps its level.
    EXPECT_THAT(migrated.Upgrades, ElementsAre(FieldsAre(UpgradeType::CriticalProfit, 1)));

    // The number of chests is capped, so an absurd prestige level does not fill the memory.
    EXPECT_THAT(Load(R"({"Version": 3, "MigrationNumber": 2, "PrestigeLevel": 2000000000})").RewardChests,
                SizeIs(10'001));
}

TEST_F(MigrationsTest, TheShippedRefundTableIsAllNumbers) {
    // Replaces the table from the constructor, hence the overwrite. The source path is relative,
    // so the working directory must hold the content folder.
    std::filesystem::copy_file(std::filesystem::path("content") / RefundTable, content.Path() / RefundTable,
                               std::filesystem::copy_options::overwrite_existing);
    // Level 999 takes in up to 1000 rows of a column, and a shorter table is read to its end.
    const SaveData migrated = Load(R"({"Version": 2, "MigrationNumber": 1, "Currencies": [{"CurrencyType": 2}],
        "Upgrades": [{"Type": 800, "Level": 999}, {"Type": 801, "Level": 999}, {"Type": 900, "Level": 999}]})");

    EXPECT_THAT(migrated.Currencies, ElementsAre(FieldsAre(CurrencyType::Hard, Gt(0))));
}

TEST_F(MigrationsTest, AnInconsistentListStopsTheApplication) {
    const auto first = std::make_shared<SaveDataMigration1to2>();
    const auto second = std::make_shared<SaveDataMigration2to3>();
    const auto third = std::make_shared<SaveDataMigration3to4>();

    // Code 1 stands for steps out of order, code 5 for a list that stops before the current
    // format.
    EXPECT_THAT(ErrorOf([&] { SaveDataMigrator({first, third, second}); }), EndsWith("Error code: 1"));
    EXPECT_THAT(ErrorOf([&] { SaveDataMigrator({first, second}); }), EndsWith("Error code: 5"));
    EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace game
