/*
 * Deals a chest of rewards when the screen shows and pays it out on the player's click. Show asks
 * the rewards service for a deal, turns its rewards into cards and keeps the deal's hash, which
 * the click handler later hands back to claim that same deal. So Show has to run before the click,
 * and Init before both, since it fetches the services.
 */
#include "game/screens/reward_chest/reward_chest_screen.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "game/data/config/rewards_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/economy/equipment/equipment_service.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/screens/reward_chest/reward_card.h"
#include "game/services/analytics/game_analytics_service.h"

namespace game {

REGISTER_COMPONENT(RewardChestScreen);

void RewardChestScreen::Init(const LevelContext& level) {
    ChestScreen::Init(level);
    rewardsService = &Service<RewardsService>::Get();
    equipmentService = &Service<EquipmentService>::Get();
}

float RewardChestScreen::Show() {
    const float duration = ChestScreen::Show();
    continueButton->SetEnabled(false);

    const RewardsContainer dealt = rewardsService->GenerateReward();
    // The rewards are not paid here. The hash is what ties the later claim to this deal.
    currentRewardHash = dealt.Hash;
    for (const auto& reward : dealt.Rewards) AddReward(*reward);
    if (dealt.RewardChestType != lastRewardChestType) ShowChest(dealt.RewardChestType);
    return duration;
}

void RewardChestScreen::AddReward(const Reward& reward) {
    const RewardCard& card = AddCard(reward.Icon, reward.Description);
    // Other kinds of reward keep the card's own background. The type check also makes the downcast
    // below valid.
    if (reward.Type != RewardType::Equipment) return;
    const RarityType rarity = static_cast<const EquipmentReward&>(reward).RarityType;
    card.BackgroundImage().SetSprite(equipmentService->GetRarityVisual(rarity).BackgroundSprite);
}

void RewardChestScreen::ShowChest(RewardChestType type) {
    const std::vector<Sprite>& parts = StaticData->Rewards().Visual.GetRewardChestVisual(type).RewardChestParts;
    // Too few parts throw before a sprite or lastRewardChestType changes. Surplus parts are
    // ignored.
    if (parts.size() < chestImages.size()) {
        throw ContentError(Where(), fmt::format("expected {} parts of the {} chest", chestImages.size(), type));
    }
    for (size_t i = 0; i < chestImages.size(); ++i) chestImages[i]->SetSprite(parts[i]);
    lastRewardChestType = type;
}

void RewardChestScreen::GetRewardButton_OnClick() {
    // The hash is zeroed as it is handed over, so a repeated click cannot pass the same one again.
    rewardsService->ClaimReward(std::exchange(currentRewardHash, 0));
    Open().AppendCallback([this] { continueButton->SetEnabled(true); });
    Service<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::OpenRewardChest,
                                                   {{Params::Value, static_cast<int>(lastRewardChestType)}});
}

}  // namespace game
