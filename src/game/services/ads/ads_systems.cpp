/*
 * Settles requests for a rewarded video by spending a ticket. A request entity goes from
 * RequestRewardedAdsEvent to either NoRewardedAdsAvailableEvent or WaitingRewardedAdsEvent, and a
 * posted RewardedAdsFinishedEvent then turns the waiting mark into ReceivedRewardedAdsEvent.
 * AdsContainerSystem raises a container's count when that answer says the reward was received.
 */
#include "game/services/ads/ads_systems.h"

#include "game/bridge/provider.h"
#include "game/data/runtime_data.h"
#include "game/services/remote_config/remote_configs_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {

using AdsContainerProvider = EcsComponentProvider<AdsContainer>;
using RewardedAdsItemProvider = EcsComponentProvider<RewardedAdsItem>;
REGISTER_COMPONENT(AdsContainerProvider);
REGISTER_COMPONENT(RewardedAdsItemProvider);

void AdsContainerSystem::Run() {
    for (auto [entity, container, answer] : answered) {
        if (answer.IsReceived) ++container.CurrentAdsCount;
    }
}

void AdsSystem::Init() {
    adsBlockedTime = static_cast<float>(remoteConfigsService->InterstitialShowDelay);
}

void AdsSystem::Run() {
    for (const ecs::Entity request : requests.Entities()) Serve(request);
    for (auto [entity, event] : finished) {
        Finish(event.isReceived);
        entity.Remove<RewardedAdsFinishedEvent>();
    }
}

void AdsSystem::Serve(ecs::Entity request) {
    // Input stays off until the request is settled: it comes back below when there is no ticket,
    // and otherwise in Finish.
    uiService->DisableInput(&*remoteConfigsService);
    if (runtimeData->TryDecrementCurrencyValue(CurrencyType::Tickets, 1)) {
        request.Ensure<WaitingRewardedAdsEvent>();
        world->Post(RewardedAdsFinishedEvent{true});
        runtimeData->AdsBlockedTime = static_cast<float>(remoteConfigsService->InterstitialShowDelay);
    } else {
        request.Ensure<NoRewardedAdsAvailableEvent>();
        uiService->EnableInput(&*remoteConfigsService);
    }
    request.Remove<RequestRewardedAdsEvent>();
}

void AdsSystem::Finish(bool isReceived) {
    // The finished event does not name a requester, so its result goes to every entity that is
    // waiting.
    for (const ecs::Entity entity : waiting.Entities()) {
        entity.Set(ReceivedRewardedAdsEvent{isReceived});
        entity.Remove<WaitingRewardedAdsEvent>();
    }
    uiService->EnableInput(&*remoteConfigsService);
}

}  // namespace game
