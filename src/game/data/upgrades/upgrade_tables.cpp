/*
 * Turns upgrade values into display text, with one overload for each value type. A float carries
 * no hint of its meaning, so its unit comes from the caller, while a record knows its own units
 * and takes a flag that picks between two of its fields. The helpers at the top add the suffixes.
 */
#include "game/data/upgrades/upgrade_tables.h"

#include <cmath>

#include "engine/assets/localization.h"
#include "engine/base/number_text.h"
#include "game/ui/common/large_number_formatting.h"
#include "game/ui/common/localization_keys.h"

namespace game {
namespace {

std::string Seconds(float value) {
    return FormatTrimmed(value) + " " + Localization::Localize(LocalizationKeys::SecKey);
}

std::string Times(float value) {
    return FormatTrimmed(value) + "x";
}

std::string Percent(float value) {
    return FormatFloat(value) + "%";
}

std::string WholePercent(float value) {
    // Under the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5
    // gives 4.
    return Percent(std::nearbyint(value));
}

}  // namespace

std::string ShowUpgradeValue(float value, UpgradeUnit unit) {
    switch (unit) {
        case UpgradeUnit::Seconds: return Seconds(value);
        case UpgradeUnit::Times: return Times(value);
        case UpgradeUnit::WholePercent: return WholePercent(value);
        case UpgradeUnit::Fraction: return Percent(value * 100);
        // None leaves the switch for the plain number below. Without a default case, compilers can
        // warn about a unit that isn't handled.
        case UpgradeUnit::None: break;
    }
    return FormatTrimmed(value);
}

// The unused flag keeps the signature uniform, so that UpgradeTable can call any overload but the
// float one in the same way.
std::string ShowUpgradeValue(int value, bool) {
    return std::to_string(value);
}

std::string ShowUpgradeValue(const LargeNumber& value, bool) {
    return ToIdleGameFormat(value, true);
}

std::string ShowUpgradeValue(const SpeedUpgradeValue& value, bool) {
    return FormatTrimmed(value.Speed);
}

std::string ShowUpgradeValue(const CriticalProfitValue& value, bool isSecond) {
    return isSecond ? Times(value.Multiplier) : WholePercent(value.Chance);
}

std::string ShowUpgradeValue(const HoleSizeUpgradeValue& value, bool) {
    return FormatTrimmed(value.HoleSize);
}

std::string ShowUpgradeValue(const AdditionalProfitChanceValue& value, bool isSecond) {
    return isSecond ? Times(value.Multiplayer) : WholePercent(value.Chance);
}

// This chance isn't rounded to a whole percent, unlike those of the other records.
std::string ShowUpgradeValue(const DropGemChanceValue& value, bool isSecond) {
    return isSecond ? std::to_string(value.Count) : Percent(value.Chance);
}

std::string ShowUpgradeValue(const MobFallCooldownUpgradeValue& value, bool isSecond) {
    return isSecond ? std::to_string(value.Count) : Seconds(value.Cooldown);
}

std::string ShowUpgradeValue(const MobsCountUpgradeValue& value, bool) {
    return std::to_string(value.Count);
}

std::string ShowUpgradeValue(const ProfitGeneratorBuildingUpgradeValue& value, bool isSecond) {
    // The multiplier is stored as a fraction: 0.25 is shown as 25 percent.
    return isSecond ? ToIdleGameFormat(value.MaxProfit, true) : Percent(value.Multiplier * 100);
}

}  // namespace game
