/*
 * Draws random rewards from a chest's weighted lists and finds the records that belong to a chest
 * or a currency. The draws go through Pick and the lookups through FindFirst; both take a pointer
 * to member, so one template serves several entry types. A miss gives a fallback value, an empty
 * record or null, depending on the method.
 */
#include "game/data/config/rewards_data.h"

#include <algorithm>

#include "game/bridge/helpers/weighted_draw.h"

namespace game {
namespace {

// Scans in order, so the first of two entries with the same key wins. The pointer aims into the
// vector and is good only while the vector is unchanged.
template <class Entry, class Key>
const Entry* FindFirst(const std::vector<Entry>& entries, Key Entry::*field, Key key) {
    const auto found = std::ranges::find(entries, key, field);
    return found == entries.end() ? nullptr : &*found;
}

// With weights 1 and 3 but an authored total of 5, a draw above 4 matches no entry, and the null
// becomes the fallback.
template <class Entry, class Result>
Result Pick(const std::vector<Entry>& entries, float totalWeight, Result Entry::*result, Result fallback) {
    const Entry* drawn = DrawByWeight(entries, totalWeight);
    return drawn ? drawn->*result : fallback;
}

}  // namespace

RewardType RewardChestData::GetRandomReward() const {
    return Pick(Rewards, RewardsTotalWeight, &RewardRandomValue::RewardType, RewardType::Currency);
}

CurrencyType RewardChestData::GetRandomCurrency() const {
    return Pick(CurrencyRewards, CurrencyTotalWeight, &CurrencyRandomValue::CurrencyType, CurrencyType::Soft);
}

RarityType RewardChestData::GetRandomRare() const {
    return Pick(RareEquipmentRewards, RareTotalWeight, &RareRandomValue::RarityType, RarityType::Common);
}

const RewardChestVisual& RewardChestsVisualData::GetRewardChestVisual(RewardChestType type) const {
    // Static, so that the returned reference outlives the call.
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
