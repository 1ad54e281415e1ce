#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/large_number.h"
#include "game/data/ids/currency_type.h"
#include "game/data/ids/upgrade_type.h"
#include "game/data/upgrades/upgrade_values.h"
#include "game/game.h"

namespace game {

struct UpgradePrice {
    game::CurrencyType CurrencyType = game::CurrencyType::None;
    LargeNumber Amount;

    /// The price of a level past the end of a table.
    static const UpgradePrice Empty;

    bool operator==(const UpgradePrice&) const = default;
};

/// The table of one upgrade. Level 0 is the upgrade never bought, so a player at level L pays GetPrice(L + 1) next.
/// A level past the end reads as the last one, and a negative level throws.
class UpgradeData {
public:
    virtual ~UpgradeData() = default;

    virtual game::UpgradeType UpgradeType() const = 0;
    virtual UpgradePrice GetPrice(int level) const = 0;
    /// The sum of the prices from level 0 through that level.
    virtual LargeNumber GetTotalPrice(int level) const = 0;
    /// The gems for reaching that level.
    virtual LargeNumber GetReward(int level) const = 0;
    virtual int GetLevelsCount() const = 0;
    /// How far a level is through its range: 1 at the range's last level, and 0 past all ranges.
    float GetProgressAmount(int currentLevel) const;
    /// The text that goes with Parameters[parameterIndex].
    virtual std::string GetVisualValue(int level, int parameterIndex) const = 0;

    game::CurrencyType CurrencyType = game::CurrencyType::Soft;
    /// A localization key, as are the description, which may be empty, and the parameters.
    std::string Header;
    int SpriteIndex = 0;
    std::string Description;
    std::vector<std::string> Parameters;

    FIELDS(CurrencyType, Header, SpriteIndex, Description, Parameters, upgradeRange)

protected:
    /// The lengths of the consecutive ranges of levels that the progress bar fills over.
    std::vector<int> upgradeRange;
};

template <class T>
struct UpgradeRecord {
    LargeNumber Price;
    LargeNumber TotalPrice;
    LargeNumber Reward;
    T Value{};
};

/// A table whose levels have values of type T. In content it has a LevelsCount, and a Series for the Price, for the
/// Reward and for the Value or each of its fields.
template <class T>
class ValueUpgradeData : public UpgradeData {
public:
    const T& Item(int level) const { return Record(level).Value; }

    UpgradePrice GetPrice(int level) const final { return {CurrencyType, Record(level).Price}; }
    LargeNumber GetTotalPrice(int level) const final;
    LargeNumber GetReward(int level) const final { return Record(level).Reward; }
    int GetLevelsCount() const final { return static_cast<int>(upgradeRecords.size()); }

    void LoadTable(const Content& from);

private:
    const UpgradeRecord<T>& Record(int level) const { return upgradeRecords.at(std::min(level, GetLevelsCount() - 1)); }

    std::vector<UpgradeRecord<T>> upgradeRecords;
};

using IntUpgradeData = ValueUpgradeData<int>;
using FloatUpgradeData = ValueUpgradeData<float>;
using LargeNumberUpgradeData = ValueUpgradeData<LargeNumber>;
using SpeedUpgradeData = ValueUpgradeData<SpeedUpgradeValue>;

}  // namespace game
