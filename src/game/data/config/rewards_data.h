#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/large_number.h"
#include "engine/render/sprite.h"
#include "game/data/ids/currency_type.h"
#include "game/data/ids/equipment_ids.h"
#include "game/data/ids/reward_ids.h"
#include "game/game.h"

namespace game {

/// An entry of a weighted draw.
struct BaseRandomValue {
    float Weight = 0;
    FIELDS(Weight)
};

struct RewardRandomValue : BaseRandomValue {
    game::RewardType RewardType = game::RewardType::None;
    FIELDS_WITH_BASE(BaseRandomValue, RewardType)
};

struct CurrencyRandomValue : BaseRandomValue {
    game::CurrencyType CurrencyType = game::CurrencyType::None;
    FIELDS_WITH_BASE(BaseRandomValue, CurrencyType)
};

struct RareRandomValue : BaseRandomValue {
    game::RarityType RarityType = game::RarityType::None;
    FIELDS_WITH_BASE(BaseRandomValue, RarityType)
};

/// What one grade of chest deals. The totals are authored, not summed.
struct RewardChestData {
    game::RewardChestType RewardChestType = game::RewardChestType::None;
    int CardCount = 0;
    std::vector<RewardRandomValue> Rewards;
    float RewardsTotalWeight = 0;
    std::vector<CurrencyRandomValue> CurrencyRewards;
    float CurrencyTotalWeight = 0;
    std::vector<RareRandomValue> RareEquipmentRewards;
    float RareTotalWeight = 0;
    FIELDS(RewardChestType, CardCount, Rewards, RewardsTotalWeight, CurrencyRewards, CurrencyTotalWeight,
           RareEquipmentRewards, RareTotalWeight)

    // A draw that falls beyond the last entry gives Currency, Soft and Common.
    RewardType GetRandomReward() const;
    CurrencyType GetRandomCurrency() const;
    RarityType GetRandomRare() const;
};

/// The range of a currency card.
struct CurrencyValue {
    game::CurrencyType CurrencyType = game::CurrencyType::None;
    LargeNumber MinValue;
    LargeNumber MaxValue;
    FIELDS(CurrencyType, MinValue, MaxValue)
};

struct RewardChestVisual {
    game::RewardChestType RewardChestType = game::RewardChestType::None;
    std::vector<Sprite> RewardChestParts;
    Sprite WidgetSprite;
    FIELDS(RewardChestType, RewardChestParts, WidgetSprite)
};

struct RewardChestsVisualData {
    std::vector<RewardChestVisual> rewardChestsVisual;
    FIELDS(rewardChestsVisual)

    /// An empty record for a chest that has none.
    const RewardChestVisual& GetRewardChestVisual(RewardChestType type) const;
};

/// The reward chests.
struct RewardsData {
    RewardChestsVisualData Visual;
    std::vector<RewardChestData> rewardChestDatas;
    std::vector<CurrencyValue> currencyValues;
    /// The seconds before the one free chest.
    float FirstFreeChestTime = 60;
    RewardChestType FirstFreeChest = RewardChestType::Wood;
    FIELDS(Visual, rewardChestDatas, currencyValues, FirstFreeChestTime, FirstFreeChest)

    /// The first entry that matches, or null.
    const RewardChestData* GetRewardChestData(RewardChestType type) const;
    const CurrencyValue* GetCurrencyValue(CurrencyType currency) const;
};

}  // namespace game
