#pragma once

#include "game/economy/offers/timed_offer_system.h"
#include "game/services/ads/ads_components.h"

namespace game {

class GameAnalyticsService;
class UiService;

/// Offers a sum of cash for a video, and raises the sum for a player who keeps passing it up.
class FreeCashSystem final : public BoosterOfferSystem<FreeCash> {
public:
    void Init() override;
    void Run() override;

private:
    void Start(ecs::Entity entity, FreeCash& offer) override;
    void End(ecs::Entity entity, FreeCash& offer) override;
    void Skip(ecs::Entity entity, FreeCash& offer) override;
    void Claim(ecs::Entity entity, FreeCash& offer);
    const FreeCashData& Data() const { return staticData->Economics().FreeCash; }

    ecs::Inject<GameAnalyticsService> analyticsService;
    ecs::Inject<UiService> uiService;
    ecs::Filter<With<FreeCash, ReceivedRewardedAdsEvent>> answered;
};

}  // namespace game
