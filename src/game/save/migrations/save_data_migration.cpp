/*
 * Carries out the steps that lift stored progress from one format to the next, working on the JSON
 * tree. The first step builds a new record and copies over what survives, while the later two edit
 * single members, mostly through ChangeMember, and pass the others on as they were. A step that
 * cannot read what it needs throws.
 */
#include "game/save/migrations/save_data_migration.h"

#include <algorithm>

#include "engine/assets/csv.h"
#include "game/save/save_data.h"

namespace game {
namespace {

constexpr const char* RefundTablePath = "Data/Migrations/v0.9.5.2/Migration";
// Stored enums are read as bare numbers with no lookup, so an entry of type 801 compares equal to
// this.
constexpr auto RemovedUpgrade = static_cast<UpgradeType>(801);
/// Far more than anyone has earned. A wild PrestigeLevel must not fill the memory with chests.
constexpr int MaxPrestigeChests = 10'000;

// Reads the member as a T, lets `change` edit it and writes it back. A missing member starts as a
// default T and is therefore added. Stored fields that the records in T do not list are lost.
template <class T, class Change>
void ChangeMember(Json& saveData, const char* name, Change change) {
    auto value = MemberOf<T>(saveData, name);
    change(value);
    saveData[name] = ToJson(value);
}

template <class T>
void EraseFirst(std::vector<T>& values, T value) {
    if (const auto found = std::ranges::find(values, value); found != values.end()) values.erase(found);
}

std::optional<size_t> RefundColumn(UpgradeType type) {
    if (type == UpgradeType::BackgroundProfitPerMob) return 0;
    if (type == UpgradeType::CriticalProfit) return 1;
    if (type == RemovedUpgrade) return 2;
    return std::nullopt;
}

LargeNumber ParseCell(const CsvRow& row, size_t column) {
    const auto number = column < row.Cells.size() ? LargeNumber::Parse(row.Cells[column]) : std::nullopt;
    if (!number) throw ContentError(row.Where, fmt::format("expected a number in column {}", column + 1));
    return *number;
}

/// Row 0 is the header, and row 1 is level 0.
LargeNumber SumUpToLevel(const std::vector<CsvRow>& table, size_t column, size_t level) {
    LargeNumber sum;
    // Level 2 adds rows 1, 2 and 3. A level beyond the table stops at its last row.
    for (size_t row = 1; row <= level + 1 && row < table.size(); ++row) sum += ParseCell(table[row], column);
    return sum;
}

/// Returns the refund.
LargeNumber TakeBackUpgrades(std::vector<UpgradeSaveContent>& upgrades) {
    const std::vector<CsvRow> table = ReadCsv(RefundTablePath);
    LargeNumber refund;
    // Goes backwards because erase returns the element after the removed one, which has been
    // handled already. The next decrement then lands on the one before it.
    for (auto upgrade = upgrades.end(); upgrade != upgrades.begin();) {
        --upgrade;
        const auto column = RefundColumn(upgrade->Type);
        // A negative level must not reach the cast to size_t, where -2 would become huge and sum
        // the whole column.
        if (!column || upgrade->Level < 1) continue;
        refund += SumUpToLevel(table, *column, static_cast<size_t>(upgrade->Level));
        upgrade->Level = 0;
        if (upgrade->Type == RemovedUpgrade) upgrade = upgrades.erase(upgrade);
    }
    return refund;
}

}  // namespace

MigrationResult SaveDataMigration1to2::Run(Json saveData) const {
    SaveData fresh;
    ReadMember(saveData, "CreatedAtUtc", fresh.CreatedAtUtc);
    fresh.Version = ResultSaveFormatVersion();
    fresh.MigrationNumber = ResultMigrationNumber();
    fresh.MigrationRanLastTimeUtc = Time::UtcNow();

    ReadMember(saveData, "Currencies", fresh.Currencies);
    std::erase_if(fresh.Currencies, [](const auto& balance) { return balance.CurrencyType != CurrencyType::Hard; });
    return {ToJson(fresh)};
}

MigrationResult SaveDataMigration2to3::Run(Json saveData) const {
    LargeNumber refund;
    // Must come before the currencies, because this call fills `refund`.
    ChangeMember<std::vector<UpgradeSaveContent>>(saveData, "Upgrades",
                                                  [&](auto& upgrades) { refund = TakeBackUpgrades(upgrades); });
    ChangeMember<std::vector<CurrencySaveContent>>(saveData, "Currencies", [&](auto& currencies) {
        for (auto& balance : currencies) {
            if (balance.CurrencyType == CurrencyType::Hard) balance.Amount += refund;
        }
    });
    ChangeMember<NarrativeProgress>(saveData, "NarrativeProgress", [](auto& story) {
        EraseFirst(story.CompletedQuestsIds, QuestId::CriticalProfitChance2);
        EraseFirst(story.ClaimedQuestsIds, QuestId::CriticalProfitChance2);
        story.ActiveQuestsProgressData.erase(QuestId::CriticalProfitChance2);
    });
    return {std::move(saveData)};
}

MigrationResult SaveDataMigration3to4::Run(Json saveData) const {
    // Prestige 3 gives three silver chests and a wooden one, in place of whatever RewardChests
    // held. A missing PrestigeLevel reads as 0 and gives none.
    if (const int prestigeLevel = MemberOf<int>(saveData, "PrestigeLevel"); prestigeLevel > 0) {
        std::vector<RewardChestSaveContent> chests(std::min(prestigeLevel, MaxPrestigeChests),
                                                   {RewardChestType::Silver});
        chests.push_back({RewardChestType::Wood});
        saveData["RewardChests"] = ToJson(chests);
        saveData["IsFreeRewardChestGet"] = true;
    }
    // Outside the condition, so that progress without a prestige gets it as well.
    ChangeMember<NarrativeProgress>(saveData, "NarrativeProgress",
                                    [](auto& story) { story.CompletedTutorialsIds.push_back(TutorialId::FreeCash); });
    return {std::move(saveData)};
}

}  // namespace game
