#include "game/data/config/rewards_data.h"

#include <algorithm>

namespace game {
namespace {

template <class Entry, class Key>
const Entry* FindFirst(const std::vector<Entry>& entries, Key Entry::*field, Key key) {
    const auto found = std::ranges::find(entries, key, field);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

const RewardChestVisual& RewardChestsVisualData::GetRewardChestVisual(RewardChestType type) const {
    static const RewardChestVisual empty;
    const RewardChestVisual* visual = FindFirst(rewardChestsVisual, &RewardChestVisual::RewardChestType, type);
    return visual ? *visual : empty;
}

const RewardChestData* RewardsData::GetRewardChestData(RewardChestType type) const {
    return FindFirst(rewardChestDatas, &RewardChestData::RewardChestType, type);
}

const CurrencyValue* RewardsData::GetCurrencyValue(CurrencyType currency) const {
    return FindFirst(currencyValues, &CurrencyValue::CurrencyType, currency);
}

}  // namespace game
