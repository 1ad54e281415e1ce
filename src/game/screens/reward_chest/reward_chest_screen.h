#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "game/data/ids/reward_ids.h"
#include "game/ui/framework/ui_screen.h"

namespace game {

class EquipmentService;
class RewardCard;
class RewardsService;
struct Reward;

/// Opens the top chest. Its cards are dealt when the screen shows, and paid and flown out when the player opens it.
class RewardChestScreen final : public UiScreenWithAnimation, public AnimationEventListener {
public:
    UiScreenType ScreenType() const override { return UiScreenType::RewardChest; }
    void Init(const LevelContext& level) override;
    float Show() override;
    float Hide() override;

    FIELDS_WITH_BASE(UiScreen, getRewardButton, continueButton, giftCardFlyTransform, giftCardSpawnLayoutGroup,
                     rewardCardTemplate, chestImages)

private:
    void OnDisable() override { ClearCards(); }
    void OnAnimationEvent(std::string_view method, const std::string& text) override;
    void GetRewardButton_OnClick();
    void ContinueButton_OnClick();

    void AddCard(const Reward& reward);
    void ClearCards();
    void ShowChest(RewardChestType type);

    Ref<Button> getRewardButton;
    Ref<Button> continueButton;
    Ref<GameObject> giftCardFlyTransform;
    Ref<HorizontalLayout> giftCardSpawnLayoutGroup;
    Template rewardCardTemplate;
    std::vector<Ref<Image>> chestImages;

    bool isOverrideHide = false;
    float overrideHideDuration = 0;
    RewardsService* rewardsService = nullptr;
    EquipmentService* equipmentService = nullptr;
    std::vector<Ref<RewardCard>> giftCards;
    Sequence flight;
    int currentRewardHash = 0;
    RewardChestType lastRewardChestType = RewardChestType::None;
};

}  // namespace game
