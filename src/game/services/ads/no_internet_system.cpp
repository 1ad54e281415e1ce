/*
 * Counts down the time spent offline and then interrupts play with the no-internet screen. A frame
 * with a connection, or with adverts removed, restarts the countdown, so separate short losses do
 * not add up.
 */
#include "game/services/ads/no_internet_system.h"

#include "engine/base/time.h"
#include "engine/device/application.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/save/save_data.h"
#include "game/services/ads/ads_mediator_service.h"
#include "game/services/remote_config/remote_configs_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {

void NoInternetSystem::Run() {
    if (Application::IsInternetReachable() || Service<IAdsMediatorService>::Get().IsAdsRemoved) {
        return RestartCountdown();
    }

    runtimeData->CurrentOfflineTime -= Time::Delta();
    // The time keeps falling below zero while an interruption is not allowed, so the screen opens
    // in the first offline frame that permits it.
    if (runtimeData->CurrentOfflineTime > 0 || !CanInterrupt()) return;

    // The next restart will use OfflineTime in place of FirstOfflineTime.
    saveData->IsFirstOfflineTimePass = false;
    uiService->ChangeActiveScreen(UiScreenType::NoInternet);
    world->Post(ChangeGameplayStateRequest{GameplayState::NoInternet});
}

void NoInternetSystem::RestartCountdown() {
    const RemoteConfigsService& remote = *remoteConfigsService;
    runtimeData->CurrentOfflineTime =
        static_cast<float>(saveData->IsFirstOfflineTimePass ? remote.FirstOfflineTime : remote.OfflineTime);
}

bool NoInternetSystem::CanInterrupt() const {
    // Requiring no open screen also keeps the no-internet screen from being opened again over
    // itself.
    return !saveData->NarrativeProgress.ActiveSequence && runtimeData->GameplayState == GameplayState::MainGameplay &&
           uiService->CurrentScreenType() == UiScreenType::None && stateRequests.IsEmpty();
}

}  // namespace game
