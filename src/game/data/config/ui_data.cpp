/*
 * Checks the print speed and the collect settings, and finds the icon template for a currency.
 */
#include "game/data/config/ui_data.h"

#include "game/data/checks.h"

namespace game {

void DialogBubbleData::OnLoaded(const Content& source) const {
    RequirePositive(source, "CharacterPrintSpeed", CharacterPrintSpeed);
}

void CollectCurrencyData::OnLoaded(const Content& source) const {
    // Testing the smaller end covers both, even when min and max are swapped.
    RequirePositive(source, "CollectDuration", std::min(CollectDuration.min, CollectDuration.max));
    RequirePositive(source, "MaxCount", MaxCount);
}

const Template& CollectCurrencyData::operator[](CurrencyType currency) const {
    // An empty table has no first entry, so it goes to the plain lookup.
    const bool usesFirst = !currencyObjects.Contains(currency) && currencyObjects.size() > 0;
    return usesFirst ? currencyObjects.begin()->second : currencyObjects[currency];
}

}  // namespace game
