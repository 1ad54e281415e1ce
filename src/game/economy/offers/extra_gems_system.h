/*
 * Cycles a gem offer between idle and Active on the inherited clock. Start and End set the phases,
 * and Claim pays before it calls End.
 */
#pragma once

#include "game/economy/offers/timed_offer_system.h"
#include "game/services/ads/ads_components.h"

namespace game {

class GameAnalyticsService;
class UiService;

/// Offers a few gems for a video.
class ExtraGemsSystem final : public BoosterOfferSystem<ExtraGems> {
public:
    // No crowd size is asked for, so the offer is created at once and Run has no need to create it
    // later.
    void Init() override { Create(Data().InactiveTime); }
    void Run() override;

private:
    void Start(ecs::Entity entity, ExtraGems& offer) override;
    void End(ecs::Entity entity, ExtraGems& offer) override;
    void Claim(ecs::Entity entity, ExtraGems& offer);
    const ExtraGemsData& Data() const { return staticData->Economics().ExtraGemsData; }

    ecs::Inject<GameAnalyticsService> analyticsService;
    ecs::Inject<UiService> uiService;
    ecs::Filter<With<ExtraGems, ReceivedRewardedAdsEvent>> answered;
};

}  // namespace game
