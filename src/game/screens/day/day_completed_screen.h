#pragma once

#include "engine/ecs/filter.h"
#include "game/narrative/gifts/narrative_gift.h"
#include "game/screens/reward_chest/chest_screen.h"

namespace game {

class AdsButton;

/// Offers the story's active gift, for free or for a video, and posts the player's choice as a Gift. The chest opens
/// once that Gift is claimed.
class DayCompletedScreen final : public ChestScreen {
public:
    UiScreenType ScreenType() const override { return UiScreenType::DayCompleted; }
    void Init(const LevelContext& level) override;
    float Show() override;
    float Hide() override;

    FIELDS_WITH_BASE(ChestScreen, adsIcon, adsButton, getRewardLabel, noTnxButton, noTnxCanvasGroup)

private:
    void OnDisable() override;
    void Update() override;
    void GetRewardButton_OnClick() override;
    void NoTnxButton_OnClick();

    void ShowPrice() const;
    void OfferSkip(float delay);
    void WithdrawSkip();
    void OpenChest();

    Ref<Image> adsIcon;
    Ref<AdsButton> adsButton;
    Ref<Label> getRewardLabel;
    Ref<Button> noTnxButton;
    Ref<CanvasGroup> noTnxCanvasGroup;

    bool isShow = false;
    bool isFree = false;
    Tween showNoTnxButtonTween;
    ecs::Filter<With<Gift>> giftsFilter;
};

}  // namespace game
