/*
 * Keeps balances and upgrade levels in maps that Init fills with every known type before it lays
 * the saved values over them. Later balance changes all pass through ChangeCurrencyValue, which
 * stores the value and then raises the signal.
 */
#include "game/data/runtime_data.h"

#include "engine/base/log.h"
#include "game/save/save_data.h"

namespace game {
namespace {

template <class Type, class Value>
void AddEveryType(std::map<Type, Value>& values) {
    for (const Type type : EnumValues<Type>()) {
        // Resets an entry that exists already, so a second Init starts from zero values.
        if (type != Type::None) values[type] = {};
    }
}

/// Systems look up a table or an icon for every entry, so a type that has none must not get one.
template <class Type, class Value>
void Restore(std::map<Type, Value>& values, Type type, const Value& saved) {
    if (const auto entry = values.find(type); entry != values.end()) {
        entry->second = saved;
    } else {
        Log::Warning("Ignoring the saved value of unknown {} {}", TypeName<Type>(), type);
    }
}

}  // namespace

void RuntimeData::Init(const SaveData& saveData) {
    AddEveryType(Currencies);
    // Writes the map directly, so loading raises no OnCurrencyUpdate. If a type was saved twice,
    // the later entry wins.
    for (const auto& saved : saveData.Currencies) Restore(Currencies, saved.CurrencyType, saved.Amount);

    AddEveryType(UpgradeLevels);
    for (const auto& saved : saveData.Upgrades) Restore(UpgradeLevels, saved.Type, saved.Level);
}

void RuntimeData::ChangeCurrencyValue(CurrencyType type, LargeNumber value) {
    Currencies.at(type) = value;
    OnCurrencyUpdate(type);
}

void RuntimeData::IncrementCurrencyValue(CurrencyType type, LargeNumber value) {
    ChangeCurrencyValue(type, GetCurrencyValue(type) + value);
}

bool RuntimeData::TryDecrementCurrencyValue(CurrencyType type, LargeNumber value) {
    const LargeNumber balance = GetCurrencyValue(type);
    // An equal balance is enough: 50 against a price of 50 leaves 0, while 49 returns false
    // without a signal.
    const bool canPay = balance >= value;
    if (canPay) ChangeCurrencyValue(type, balance - value);
    return canPay;
}

}  // namespace game
