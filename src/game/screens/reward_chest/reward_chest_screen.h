#pragma once

#include <vector>

#include "game/data/ids/reward_ids.h"
#include "game/screens/reward_chest/chest_screen.h"

namespace game {

class EquipmentService;
class RewardsService;
struct Reward;

/// Opens the top chest. Its cards are dealt when the screen shows, and paid and flown out when the player opens it.
class RewardChestScreen final : public ChestScreen {
public:
    UiScreenType ScreenType() const override { return UiScreenType::RewardChest; }
    void Init(const LevelContext& level) override;
    float Show() override;

    FIELDS_WITH_BASE(ChestScreen, chestImages)

private:
    void GetRewardButton_OnClick() override;

    void AddReward(const Reward& reward);
    void ShowChest(RewardChestType type);

    std::vector<Ref<Image>> chestImages;

    RewardsService* rewardsService = nullptr;
    EquipmentService* equipmentService = nullptr;
    int currentRewardHash = 0;
    RewardChestType lastRewardChestType = RewardChestType::None;
};

}  // namespace game
