/*
 * Loads a shop price as the kind that its content names, and words the prices that need markup or
 * translation.
 */
#include "game/economy/shop/cost_values.h"

#include "engine/assets/localization.h"
#include "game/economy/shop/kinds.h"
#include "game/ui/common/localization_keys.h"

namespace game {

void Load(const Content& from, Asset<BaseCostValue>& cost) {
    // Content can name only the kinds listed here, so a new cost class must be added or loading it
    // fails.
    cost = LoadOneOf<BaseCostValue, CoinsCostValue, HardCurrencyCostValue, AdsCostValue, InAppCostValue,
                     TicketsCostValue, FreeCostValue>(from);
}

std::string HardCurrencyCostValue::GetCurrencyValue() const {
    return fmt::format("<sprite index=1> {}", Value);
}

std::string AdsCostValue::GetCurrencyValue() const {
    return Localization::Localize(LocalizationKeys::FreeKey);
}

std::string FreeCostValue::GetCurrencyValue() const {
    return Localization::Localize(LocalizationKeys::FreeKey);
}

}  // namespace game
