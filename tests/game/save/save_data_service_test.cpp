/*
 * Exercises loading, mending and saving of the progress in Progress.json. The tests put raw JSON
 * in the store, load it into a SaveData, and check its values, the log and the text written back.
 * A file that cannot be used is set aside as a numbered copy and play starts fresh, while a
 * readable file with impossible values is mended and the rest of it kept. Part of the mending is
 * done after Load, by RepairLevelIndex and RuntimeData::Init.
 */
#include "game/save/save_data_service.h"

#include "game/data/runtime_data.h"
#include "game/save/save_data_repair.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

// A full file in exactly the form the writer produces; cut short, it also serves as a truncated
// one. The exponent 9007199254740993 is 2^53 + 1, which a double cannot hold, so it comes back
// intact only if exponents are handled as integers. Values such as 100.1 have no exact binary form
// and match only if they are printed in their short form.
constexpr std::string_view EveryMember =
    R"({"Key":"","Data":{"Version":4,"MigrationNumber":3,"CreatedAtUtc":"2024-02-29T08:30:15.1234567Z",)"
    R"("MigrationRanLastTimeUtc":"0001-01-01T00:00:00.0000000","LevelIndex":2,"LastSessionLevelPlayedTime":100.1,)"
    R"("LastSessionTimeUtc":null,"LastSentUpgradesCount":50,"CurrentUpgradesSum":57,"OfflineRewardLevel":1,)"
    R"("IsFirstOfflineTimePass":false,"IsStartCurrencyWasGiven":true,"IsCompleteGame":false,"FlyChestCount":4,)"
    R"("CurrentMobsInitialCount":6,"ShortTermAverageProfitPerSecond":{"Mantissa":0.0,"Exponent":0},)"
    R"("LongTermAverageProfitPerSecond":{"Mantissa":1.25,"Exponent":9007199254740993},"PrestigeLevel":3,)"
    R"("IsFreeRewardChestGet":true,"OpenedControlItems":[210,209],"NarrativeProgress":{"CurrentNarrativePeriodId":10,)"
    R"("CompletedQuestsIds":[5,10],"ClaimedQuestsIds":[5],"CompletedSequencesIds":[5],"CompletedTutorialsIds":[20],)"
    R"("ClaimedGiftsIds":[-7],"SkippedGiftsIds":[],"ActiveQuestsProgressData":{"BuyBigMobs":{"CurrentCount":1,)"
    R"("TotalCount":2},"7777":{"CurrentCount":0,"TotalCount":1}}},"AppliedEverAbilities":[10],)"
    R"("OpenedPassiveUpgrades":[800],"Currencies":[{"CurrencyType":1,"Amount":{"Mantissa":1.1,"Exponent":3}}],)"
    R"("Upgrades":[{"Type":100,"Level":12}],"LockedByNarrative":[{"Id":1,"IsLocked":true}],)"
    R"("Openables":[{"Id":2,"IsOpened":true}],"Buyables":[{"Id":3,"IsBought":true}],)"
    R"("X2Profits":[{"Id":4,"CurrentTime":0.3}],"PiggyBankBuildings":[{"Id":5,"CurrentProfit":{"Mantissa":7.0,)"
    R"("Exponent":1}}],"EquippedItems":[{"SlotId":0,"EquipmentId":-1,"EquipmentType":10}],)"
    R"("InventoryItems":[{"Id":1,"EquipmentId":526,"RarityType":15}],"RewardChests":[{"RewardChestType":5}],)"
    R"("LevelNumber":3,"LevelPlayedTime":100.1}})";

class SaveDataServiceTest : public EngineTest {
protected:
    // Doubled braces are literal braces to fmt; the single pair takes the members. The version and
    // migration number are those of a fresh save, so a file built here needs no migration and a
    // failure comes from its members.
    static std::string CurrentFile(std::string_view members) {
        return fmt::format(R"({{"Key":"","Data":{{"Version":4,"MigrationNumber":3,{}}}}})", members);
    }
    SaveData Load(std::string_view file) {
        data.Write("Progress.json", file);
        return service.Load();
    }

    SaveDataService service;
};

TEST_F(SaveDataServiceTest, WritesBackWhatItReadByteForByte) {
    const SaveData loaded = Load(EveryMember);
    // Removes the input, so the comparison below sees only what Save wrote.
    data.Write("Progress.json", "");
    service.Save(loaded);

    EXPECT_EQ(data.Read("Progress.json"), EveryMember);
    EXPECT_THAT(log.Lines(LogLevel::Warning), IsEmpty());
}

TEST_F(SaveDataServiceTest, StartsFreshWithoutAFile) {
    service.Save(service.Load());

    // The prefix stops at whole seconds and leaves the fraction and later members open. It holds
    // only while the test clock starts at a fixed time.
    EXPECT_THAT(data.Read("Progress.json"),
                StartsWith(R"({"Key":"","Data":{"Version":4,"MigrationNumber":3,"CreatedAtUtc":"2026-01-01T00:00:00)"));
    EXPECT_THAT(log.Lines(LogLevel::Warning), IsEmpty());
}

TEST_F(SaveDataServiceTest, KeepsEveryUnusableFileAndStartsFresh) {
    // Nesting this deep would exhaust the stack of a reader that recurses without a limit; the
    // file has to be refused instead.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // The expected line tells at which stage a file is refused: parsing, reading a member,
    // migrating or checking the version. The binary case passes its length of 6 explicitly,
    // because the zero byte inside would otherwise end the string.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Cannot parse save file"},
        {"[1, 2]", "Cannot parse save file"},
        {std::string(EveryMember.substr(0, 300)), "Can't read save file. "},
        {std::string("\xff\xfe\0\x01\"\\", 6), "Can't read save file. "},
        {CurrentFile(R"("LevelIndex":2,"Extra":)" + deep), "Can't read save file. "},
        {CurrentFile(R"("LevelIndex":2,"Upgrades":[{"Level":"high"}])"), "Can't read save file. Data: Upgrades: Level"},
        {CurrentFile(R"("LevelIndex":2,"CreatedAtUtc":"yesterday")"), "Can't read save file. "},
        {R"({"Data":{"LevelIndex":2}})", "Cannot migrate save file. Exception: "},
        {R"({"Data":7})", "Cannot migrate save file. Exception: "},
        {R"({"Data":{"Version":3,"MigrationNumber":2,"PrestigeLevel":[]}})",
         "Cannot migrate save file. Exception: Migration failed. Result migration number: 3. Exception: "},
        {R"({"Data":{"Version":0,"MigrationNumber":3,"LevelIndex":2}})", "Unsupported save file version"},
        {R"({"Data":{"Version":5,"MigrationNumber":4,"LevelIndex":2}})", "The unusable save file is kept"},
        {R"({"Data":null})", "The unusable save file is kept"},
    };
    for (const auto& [file, line] : cases) {
        SCOPED_TRACE(file.substr(0, 100));
        log.Clear();
        const SaveData fresh = Load(file);
        service.Save(fresh);

        // Many of the refused files carry a LevelIndex of 2, so a 0 here shows that nothing of
        // them leaks into the fresh save.
        EXPECT_EQ(fresh.LevelIndex, 0);
        EXPECT_EQ(fresh.Version, 4);
        EXPECT_THAT(log.Lines(),
                    AllOf(testing::Contains(StartsWith(line)), Not(testing::Contains("Save file loaded"))));
    }
    // Copies are numbered from 1 in the order of refusal. Checking them only after all cases have
    // run shows that no later copy replaced an earlier one. Using == inside EXPECT_TRUE keeps a
    // failure from printing the huge nested file.
    for (int copy = 0; const auto& [file, line] : cases) {
        EXPECT_TRUE(data.Read(fmt::format("Progress.json.{}", ++copy)) == file) << line;
    }
}

TEST_F(SaveDataServiceTest, ReportsAFailedWriteAsAFailure) {
    // A file beneath this path turns Progress.json into a directory, so the save cannot put a file
    // there.
    data.Write("Progress.json/In the way", "");
    service.Save(service.CreateSaveData());

    // A single matcher for the whole log also rules out a success line next to the failure.
    EXPECT_THAT(log.Lines(), ElementsAre(StartsWith("Can't write save file. ")));
}

TEST_F(SaveDataServiceTest, MendsImpossibleValuesAndKeepsTheRest) {
    // The index is beyond a 32-bit int and null stands where an object belongs, yet the file is
    // accepted: bad values are replaced one by one, and FlyChestCount must survive as 8.
    SaveData loaded = Load(CurrentFile(R"(
        "LevelIndex": 99999999999, "PrestigeLevel": -3, "FlyChestCount": 8, "LastSessionLevelPlayedTime": 1e300,
        "NarrativeProgress": null, "OpenedPassiveUpgrades": [801, 800],
        "RewardChests": [{"RewardChestType": 7}, {"RewardChestType": 5}],
        "Upgrades": [{"Type": 100, "Level": -1}, {"Type": 101, "Level": 7}, {"Type": 801, "Level": 2},
                     {"Type": 102, "Level": 2147483647}],
        "Currencies": [{"CurrencyType": 77, "Amount": {"Mantissa": 1, "Exponent": 0}}])"));
    // With 5 levels the valid indexes are 0 to 4, so a huge index comes out as 4.
    RepairLevelIndex(loaded, 5);
    RuntimeData live;
    live.Init(loaded);

    EXPECT_EQ(loaded.LevelIndex, 4);
    EXPECT_EQ(loaded.PrestigeLevel, 0);
    // Unusable entries are dropped singly: of two passives and two chests, one of each stays.
    EXPECT_THAT(loaded.OpenedPassiveUpgrades, ElementsAre(UpgradeType::CriticalProfit));
    EXPECT_THAT(loaded.RewardChests, SizeIs(1));
    // Level -1 is raised to 0 and 7 passes unchanged. The map has 27 entries although the file
    // names four, so missing upgrades are filled in on the way.
    EXPECT_THAT(live.UpgradeLevels, AllOf(testing::Contains(Pair(UpgradeType::MobsCount, 0)),
                                          testing::Contains(Pair(UpgradeType::MobSpeed, 7)), SizeIs(27)));
    // A level of 2147483647 would overflow at the next step up, so it has to be lowered.
    EXPECT_LT(live.UpgradeLevels.at(UpgradeType::MobProfit), std::numeric_limits<int>::max());
    EXPECT_THAT(live.Currencies, SizeIs(3));
    // The exact number of warnings is part of the check, so adding a bad value above or regrouping
    // the messages changes it.
    EXPECT_THAT(log.Lines(LogLevel::Warning), SizeIs(8));

    service.Save(loaded);
    EXPECT_EQ(service.Load().FlyChestCount, 8);
}

TEST_F(SaveDataServiceTest, MendsDebtsAndCountersThatWouldOverflow) {
    // Both counters sit at an end of the int range, and the amounts are negative, which the game
    // would carry on as a debt.
    const SaveData loaded = Load(CurrentFile(R"(
        "CurrentUpgradesSum": 2147483647, "LastSentUpgradesCount": -2147483648,
        "LongTermAverageProfitPerSecond": {"Mantissa": -3, "Exponent": 7},
        "PiggyBankBuildings": [{"Id": 5, "CurrentProfit": {"Mantissa": -1, "Exponent": 400}}],
        "Currencies": [{"CurrencyType": 1, "Amount": {"Mantissa": -1, "Exponent": 11}}])"));

    // Only a ceiling is demanded, not an exact value: a million leaves ample room to count on
    // below 2147483647.
    EXPECT_LE(loaded.CurrentUpgradesSum, 1'000'000);
    EXPECT_EQ(loaded.LastSentUpgradesCount, 0);
    EXPECT_EQ(loaded.LongTermAverageProfitPerSecond, 0);
    EXPECT_EQ(loaded.PiggyBankBuildings.at(0).CurrentProfit, 0);
    EXPECT_EQ(loaded.Currencies.at(0).Amount, 0);
}

TEST_F(SaveDataServiceTest, ReplacesBigNumbersThatAreNotFinite) {
    const LargeNumber largest = std::numeric_limits<double>::max();
    // A mantissa may arrive as a bare word, a quoted word or a literal too large for a double,
    // such as 1e999. Positive infinity becomes the largest double; NaN and negative infinity
    // become 0.
    const std::pair<std::string, LargeNumber> cases[] = {
        {"NaN", 0}, {R"("NaN")", 0}, {"-Infinity", 0}, {R"("Infinity")", largest}, {"1e999", largest},
    };
    for (const auto& [mantissa, expected] : cases) {
        SCOPED_TRACE(mantissa);
        log.Clear();
        const SaveData loaded = Load(CurrentFile(R"("LevelIndex":2,"ShortTermAverageProfitPerSecond":null,)"
                                                 R"("LongTermAverageProfitPerSecond":{"Mantissa":)" +
                                                 mantissa + R"(,"Exponent":0})"));

        EXPECT_EQ(loaded.LevelIndex, 2);
        EXPECT_EQ(loaded.LongTermAverageProfitPerSecond, expected);
        // Exactly one warning is allowed, so the null for the short-term average must pass without
        // one.
        EXPECT_THAT(log.Lines(LogLevel::Warning), ElementsAre(HasSubstr("not finite")));
    }
}

TEST_F(SaveDataServiceTest, CountsEachSecondPlayedOnce) {
    SaveData loaded = Load(CurrentFile(R"("LastSessionLevelPlayedTime":100)"));
    // Two rounds of 2 seconds take the stored time from 100 to 104. If CountPlayedTime did not
    // move its starting point, the second call would add 4 seconds and give 106. The last second
    // is not stored yet, but LevelPlayedTime() includes it and gives 105.
    for (int pause = 0; pause < 2; ++pause) {
        RunSeconds(2);
        loaded.CountPlayedTime();
    }
    RunSeconds(1);

    EXPECT_NEAR(loaded.LastSessionLevelPlayedTime, 104, 0.01);
    EXPECT_NEAR(loaded.LevelPlayedTime(), 105, 0.01);
}

TEST_F(SaveDataServiceTest, SignsUnderANewKeyEachTime) {
    const SaveData fresh = service.CreateSaveData();
    // The inner call signs the same save again, so equal contents must still give a different
    // result.
    EXPECT_THAT(service.GetKey(fresh), AllOf(MatchesRegex("[0-9a-f]{64}"), testing::Ne(service.GetKey(fresh))));
}

}  // namespace
}  // namespace game
