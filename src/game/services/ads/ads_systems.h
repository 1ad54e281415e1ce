#pragma once

#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/services/ads/ads_components.h"

namespace game {

class RemoteConfigsService;
class UiService;

/// Counts the rewards that each container has received.
class AdsContainerSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<AdsContainer, ReceivedRewardedAdsEvent>> answered;
};

/// Answers requests for a rewarded video with a ticket, or says that there is none. It is not scheduled.
class AdsSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    void Serve(ecs::Entity request);
    void Finish(bool isReceived);

    ecs::Inject<ecs::World> world;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<RemoteConfigsService> remoteConfigsService;
    ecs::Inject<UiService> uiService;
    ecs::Filter<With<RequestRewardedAdsEvent>> requests;
    ecs::Filter<With<WaitingRewardedAdsEvent>> waiting;
    ecs::Filter<With<RewardedAdsFinishedEvent>> finished;
    float adsBlockedTime = 0;
};

}  // namespace game
