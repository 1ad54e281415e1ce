#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/large_number.h"
#include "engine/render/sprite.h"
#include "game/data/ids/currency_type.h"
#include "game/data/ids/equipment_ids.h"
#include "game/data/ids/reward_ids.h"

namespace game {

/// One card of a chest. Its Type tells which of the two kinds below it is.
struct Reward {
    RewardType Type = RewardType::None;
    Sprite Icon;
    std::string Description;
};

struct CurrencyReward : Reward {
    game::CurrencyType CurrencyType = game::CurrencyType::None;
    LargeNumber Value;
};

struct EquipmentReward : Reward {
    game::EquipmentId EquipmentId = game::EquipmentId::None;
    game::RarityType RarityType = game::RarityType::None;
};

/// The cards that were dealt for one chest.
struct RewardsContainer {
    /// The key to claim them with. Never 0.
    int Hash = 0;
    game::RewardChestType RewardChestType = game::RewardChestType::None;
    std::vector<std::shared_ptr<const Reward>> Rewards;
};

}  // namespace game
