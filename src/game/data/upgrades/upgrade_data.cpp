/*
 * Builds the per-level table of an upgrade once, at load, so that later lookups only index it.
 * LoadTable checks the level count and the ranges, then makes one pass from level 0 that evaluates
 * each Series and keeps a running total of the prices.
 */
#include "game/data/upgrades/upgrade_data.h"

#include "game/data/checks.h"
#include "game/data/upgrades/series.h"

namespace game {
namespace {

constexpr int MostLevels = 100'000;

/// Whole, and with three digits that matter, so that a price reads the same in every format.
LargeNumber Tidy(const LargeNumber& amount) {
    if (amount < 1000) return amount.Round();
    // 12345, as 1.2345e4, becomes 123e2, which is 12300.
    return {std::round(amount.Mantissa() * 100), amount.Exponent() - 2};
}

template <class T>
void LoadValue(const Content& from, int level, T& value) {
    // A type with fields recurses, so that each field is read from a Series under its own key. A
    // plain number is its own Series.
    if constexpr (HasFields<T>) {
        FieldReader read(from);
        value.ListFields([&](std::string_view key, auto& field) {
            read.Take(key);
            LoadValue(from[key], level, field);
        });
        read.RefuseUnknownKeys();
    } else if constexpr (std::same_as<T, LargeNumber>) {
        value = from.As<Series>().At(level);
    } else {
        const double number = from.As<Series>().At(level).ToDouble();
        // This has to come before the cast, since converting a double that doesn't fit an integer
        // type is undefined.
        from.Require(std::abs(number) <= std::numeric_limits<T>::max(), fmt::format("less at level {}", level));
        value = static_cast<T>(std::integral<T> ? std::round(number) : number);
    }
}

}  // namespace

const UpgradePrice UpgradePrice::Empty;

float UpgradeData::GetProgressAmount(int currentLevel) const {
    int levelInRange = currentLevel;
    // With ranges of 5 and 10 levels, level 5 gives 1, level 6 gives 1 / 10, and level 16 runs out
    // of ranges. LoadTable refuses lengths of 0, so the division is sound.
    for (const int length : upgradeRange) {
        if (levelInRange <= length) return static_cast<float>(levelInRange) / static_cast<float>(length);
        levelInRange -= length;
    }
    return 0;
}

template <class T>
LargeNumber ValueUpgradeData<T>::GetTotalPrice(int level) const {
    // Each level past the end costs the last price again. With prices 10, 20 and 30, level 4 is
    // two past the end: 60 + 30 * 2 = 120.
    const int levelsPastTheEnd = std::max(0, level - (GetLevelsCount() - 1));
    return Record(level).TotalPrice + Record(level).Price * levelsPastTheEnd;
}

template <class T>
void ValueUpgradeData<T>::LoadTable(const Content& from) {
    int levelsCount = 0;
    Series prices;
    Series rewards;
    FieldReader read(from);
    ListFields(read);
    read("LevelsCount", levelsCount);
    read("Price", prices);
    read("Reward", rewards);
    // Claimed here without being read, or the next line would refuse it. LoadValue reads it level
    // by level below.
    read.Take("Value");
    read.RefuseUnknownKeys();

    from["LevelsCount"].Require(levelsCount > 0 && levelsCount <= MostLevels,
                                fmt::format("1 to {} levels", MostLevels));
    for (const int length : upgradeRange) RequirePositive(from, "upgradeRange", length);

    upgradeRecords.resize(levelsCount);
    LargeNumber totalPrice;
    for (int level = 0; level < levelsCount; ++level) {
        UpgradeRecord<T>& record = upgradeRecords[level];
        record.Price = Tidy(prices.At(level));
        // The tidied price is summed, so the total matches the prices that GetPrice reports.
        totalPrice += record.Price;
        record.TotalPrice = totalPrice;
        record.Reward = Tidy(rewards.At(level));
        from["Price"].Require(record.Price >= 0, "no price below 0");
        LoadValue(from["Value"], level, record.Value);
    }
}

// The bodies above are visible in this file alone, so a new value type needs its line here to
// link.
template class ValueUpgradeData<int>;
template class ValueUpgradeData<float>;
template class ValueUpgradeData<LargeNumber>;
template class ValueUpgradeData<SpeedUpgradeValue>;
template class ValueUpgradeData<CriticalProfitValue>;
template class ValueUpgradeData<HoleSizeUpgradeValue>;
template class ValueUpgradeData<AdditionalProfitChanceValue>;
template class ValueUpgradeData<DropGemChanceValue>;
template class ValueUpgradeData<MobFallCooldownUpgradeValue>;
template class ValueUpgradeData<MobsCountUpgradeValue>;
template class ValueUpgradeData<ProfitGeneratorBuildingUpgradeValue>;

}  // namespace game
