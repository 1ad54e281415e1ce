#pragma once

#include "engine/ecs/filter.h"
#include "game/economy/offline/offline_reward.h"
#include "game/screens/offers/offer_screen.h"

namespace game {

struct OfflineRewardData;

/// Tells the player what the time away has earned, and pays it once: plain, or multiplied for a video or for gems.
class OfflineRewardScreen final : public OfferScreen {
public:
    UiScreenType ScreenType() const override { return UiScreenType::OfflineReward; }
    void Init(const LevelContext& level) override;
    float Show() override;

    FIELDS_WITH_BASE(OfferScreen, rewardLabel, offlineTimeLabel, adsButton, gemsButton, gemsLabel, offerButton,
                     boughtOfferObject)

private:
    void ShowReward(const OfflineReward& reward);
    void AdsButton_OnClick();
    void GemsButton_OnClick();
    void CloseButton_OnClick() override;
    void OfferButton_OnClick();
    void ClaimOfflineReward(bool isReceived);
    void Pay(int factor);
    const OfflineRewardData& Data() const;

    Ref<Label> rewardLabel;
    Ref<Label> offlineTimeLabel;
    Ref<Button> adsButton;
    Ref<Button> gemsButton;
    Ref<Label> gemsLabel;
    /// Leads to the bank, which sells the levels of offline income.
    Ref<Button> offerButton;
    /// Takes its place once the player has them all.
    Ref<GameObject> boughtOfferObject;
    ecs::Filter<With<OfflineReward>> offlineRewardsFilter;
};

}  // namespace game
