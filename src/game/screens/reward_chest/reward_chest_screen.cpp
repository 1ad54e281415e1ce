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
namespace {

constexpr int32_t OpenHash = NameHash("Open");
constexpr int32_t HideOpenHash = NameHash("HideOpen");

constexpr std::array<std::pair<std::string_view, SoundId>, 4> EventSounds{{
    {"OnChestIntro", SoundId::UiChestIntro},
    {"OnChestTouchGround", SoundId::UiChestTouchGround},
    {"OnChestStartOpen", SoundId::UiChestOpen},
    {"OnChestAfterOpen", SoundId::UiChestAfterOpen},
}};

}  // namespace

REGISTER_COMPONENT(RewardChestScreen);

void RewardChestScreen::Init(const LevelContext& level) {
    UiScreenWithAnimation::Init(level);
    rewardsService = &Service<RewardsService>::Get();
    equipmentService = &Service<EquipmentService>::Get();
    overrideHideDuration = Animator->ClipLength("OpenHide");
    OnClick(getRewardButton, [this] { GetRewardButton_OnClick(); });
    OnClick(continueButton, [this] { ContinueButton_OnClick(); });
}

float RewardChestScreen::Show() {
    const float duration = UiScreenWithAnimation::Show();
    isOverrideHide = false;
    continueButton->SetEnabled(false);
    // A screen that is shown again while it closes was never disabled, and still has the last chest's cards.
    ClearCards();
    giftCardSpawnLayoutGroup->SetEnabled(true);

    const RewardsContainer dealt = rewardsService->GenerateReward();
    currentRewardHash = dealt.Hash;
    for (const auto& reward : dealt.Rewards) AddCard(*reward);
    if (dealt.RewardChestType != lastRewardChestType) ShowChest(dealt.RewardChestType);
    return duration;
}

float RewardChestScreen::Hide() {
    if (!isOverrideHide) return UiScreenWithAnimation::Hide();
    Animator->CrossFade(HideOpenHash, 0);
    return overrideHideDuration + HideMargin;
}

void RewardChestScreen::AddCard(const Reward& reward) {
    auto& card = rewardCardTemplate.Instantiate<RewardCard>(giftCardSpawnLayoutGroup->Object());
    if (reward.Type == RewardType::Equipment) {
        const RarityType rarity = static_cast<const EquipmentReward&>(reward).RarityType;
        card.BackgroundImage().SetSprite(equipmentService->GetRarityVisual(rarity).BackgroundSprite);
    }
    card.Image().SetSprite(reward.Icon);
    card.Label().SetText(reward.Description);
    giftCards.emplace_back(card);
}

void RewardChestScreen::ClearCards() {
    flight.Kill();
    for (const auto& card : std::exchange(giftCards, {})) card->Object().Destroy();
}

void RewardChestScreen::ShowChest(RewardChestType type) {
    const std::vector<Sprite>& parts = StaticData->Rewards().Visual.GetRewardChestVisual(type).RewardChestParts;
    if (parts.size() < chestImages.size()) {
        throw ContentError(Where(), fmt::format("expected {} parts of the {} chest", chestImages.size(), type));
    }
    for (size_t i = 0; i < chestImages.size(); ++i) chestImages[i]->SetSprite(parts[i]);
    lastRewardChestType = type;
}

void RewardChestScreen::GetRewardButton_OnClick() {
    rewardsService->ClaimReward(std::exchange(currentRewardHash, 0));
    Animator->CrossFade(OpenHash, 0);
    giftCardSpawnLayoutGroup->SetEnabled(false);
    flight = FlyRewardCards(giftCards, *giftCardFlyTransform, *World);
    flight.AppendCallback([this] { continueButton->SetEnabled(true); });
    Service<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::OpenRewardChest,
                                                   {{Params::Value, static_cast<int>(lastRewardChestType)}});
}

void RewardChestScreen::ContinueButton_OnClick() {
    isOverrideHide = true;
    Close();
}

void RewardChestScreen::OnAnimationEvent(std::string_view method, const std::string&) {
    for (const auto& [event, sound] : EventSounds) {
        if (event == method) PlaySound(sound);
    }
}

}  // namespace game
