/*
 * Runs interstitials and rewarded videos over one ad network. Update counts down to an
 * interstitial and shows it once the player is free. A rewarded request puts its completion in a
 * single slot, and a spent ticket or a finished video empties that slot through CompleteRewarded.
 * Init has to come first, since it fetches the services that the rest use. Shutdown stops the
 * countdown and hides the banner.
 */
#include "game/services/ads/ads_service.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/component_type.h"
#include "game/data/config/economics_data.h"
#include "game/data/game_data_provider.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/services/ads/ads_mediator_service.h"
#include "game/services/ads/banner_layout.h"
#include "game/services/remote_config/remote_configs_service.h"
#include "game/ui/control_panel/control_panel_hud_element.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {

REGISTER_COMPONENT(AdsService);

void AdsService::Init() {
    uiService = Service<UiService>::Get();
    hudService = Service<HudService>::Get();
    adsMediatorService = &Service<IAdsMediatorService>::Get();
    remoteConfigsService = Service<RemoteConfigsService>::Get();
    gameDataProvider = Service<GameDataProvider>::Get();

    // A played time of 2 or less gets the first-run delay, and 3 gets the usual one.
    const bool isFirstRun = gameDataProvider->SaveData().LastSessionLevelPlayedTime <= FirstRunPlayedTime;
    adsBlockedTime = static_cast<float>(isFirstRun ? remoteConfigsService->FirstInterstitialShowDelay
                                                   : remoteConfigsService->InterstitialShowDelay);
    // Init runs again for each level, and collecting again would list the same layouts twice.
    if (bannerLayouts.empty()) CollectBannerLayouts();
    isInited = true;
}

void AdsService::Shutdown() {
    adsMediatorService->HideBanner();
    isInited = false;
}

void AdsService::CollectBannerLayouts() {
    // Inactive ones count too, or a part of the HUD that is hidden now would miss later size
    // changes.
    for (BannerLayout* layout : hudService->Object().GetComponentsInChildren<BannerLayout>(Include::Inactive)) {
        bannerLayouts.emplace_back(layout);
        layout->InitSize(adsMediatorService->IsAdsRemoved);
    }
}

void AdsService::OnRemoveAdsStateChange(bool isAdsRemove) {
    for (const auto& layout : bannerLayouts) layout->UpdateSize(isAdsRemove);
}

void AdsService::Update() {
    // The countdown stands still until the quest is done, so the whole delay still lies ahead at
    // that moment.
    if (!isInited || !IsBlockingQuestCompleted()) return;

    adsBlockedTime -= Time::Delta();
    // Once the time is up this is tried every frame, so the advert comes on the first frame when
    // all the conditions hold.
    if (adsBlockedTime > 0 || !adsMediatorService->IsInterVideoReady() || !CanShowInterstitial()) return;

    adsMediatorService->ShowInter(AdPlacement::Gameplay);
    // Without this the time would still be below zero, and the next frame could ask for another
    // advert.
    RestartCountdown();
}

bool AdsService::IsBlockingQuestCompleted() const {
    return std::ranges::count(gameDataProvider->SaveData().NarrativeProgress.CompletedQuestsIds,
                              remoteConfigsService->BlockingInterstitialQuestId) > 0;
}

bool AdsService::CanShowInterstitial() const {
    const RuntimeData& runtimeData = gameDataProvider->RuntimeData();
    return runtimeData.GameplayState == GameplayState::MainGameplay &&
           !gameDataProvider->SaveData().NarrativeProgress.ActiveTutorial &&
           runtimeData.AbilityInProgress == AbilityType::None && uiService->CurrentScreenType() == UiScreenType::None &&
           !ControlPanelHudElement::Of(*hudService).CurrentControlPanelItem();
}

void AdsService::RestartCountdown() {
    // The usual delay, even in a first run: the longer or shorter first delay counts only once
    // after Init.
    adsBlockedTime = static_cast<float>(remoteConfigsService->InterstitialShowDelay);
}

void AdsService::AddInterstitialReward() {
    // The multiplier works as seconds of average profit: 50 a second times 120 pays 6000.
    const LargeNumber reward = gameDataProvider->SaveData().LongTermAverageProfitPerSecond *
                               gameDataProvider->StaticData().Economics().InterstitialMultiplayer;
    gameDataProvider->RuntimeData().IncrementCurrencyValue(CurrencyType::Soft, reward);
}

bool AdsService::IsAdsEnable() const {
    // The flag is tested first because the mediator pointer is null until Init has run.
    return isInited && adsMediatorService->IsRewardVideoReady();
}

void AdsService::ShowRewarded(std::string_view adPlacement, Owner owner, Completion onComplete) {
    // Stored before the ticket is tried, because CompleteRewarded pays whatever the slot holds. A
    // request that was still waiting there is dropped.
    rewardAdsComplete = Reward{owner, std::move(onComplete)};
    if (gameDataProvider->RuntimeData().TryDecrementCurrencyValue(CurrencyType::Tickets, 1)) {
        CompleteRewarded(true);
    } else {
        ShowVideoOrFail(adPlacement);
    }
}

void AdsService::ShowRewardedWhenReady(std::string_view adPlacement, Owner owner, Completion onComplete) {
    rewardAdsComplete = Reward{owner, std::move(onComplete)};
    // Ends an earlier wait, or two routines could each show a video.
    StopAllRoutines();
    // The routine gets its own copy of the text, since it runs on after this call has returned and
    // the caller's view may be gone.
    StartRoutine(DelayRewardShowRoutine(std::string(adPlacement)));
}

Routine AdsService::DelayRewardShowRoutine(std::string adPlacement) {
    uiService->DisableInput(this);
    // A video that is ready at once skips the loop. Otherwise it gives up after about 4 seconds of
    // frame time: at 0.5 seconds a frame, that is eight frames.
    for (float timeout = 0; !adsMediatorService->IsRewardVideoReady() && timeout < MaxVideoWaitTime;
         timeout += Time::Delta()) {
        co_await NextFrame();
    }
    // Not left to the completion, which never comes for a video that is closed early.
    uiService->EnableInput(this);
    ShowVideoOrFail(adPlacement);
}

void AdsService::ShowVideoOrFail(std::string_view adPlacement) {
    // Failure is told by the signal alone. The completion is not called with false.
    if (!adsMediatorService->IsRewardVideoReady()) return OnRewardedVideoFailed();
    adsMediatorService->ShowRewardVideo(adPlacement, [this] { CompleteRewarded(true); });
}

void AdsService::CompleteRewarded(bool isReceived) {
    // A reward paid with a ticket puts off the next interstitial too, not just one paid with a
    // video.
    if (isReceived && remoteConfigsService->IsEnabledInterRefreshDelay) RestartCountdown();

    // Taken out, or a video that is still playing would pay again for what a ticket has bought meanwhile.
    const std::optional<Reward> reward = std::exchange(rewardAdsComplete, std::nullopt);
    // The owner is asked now, not when the request was made, as it may have gone during the video.
    // The slot is already empty, so the completion may ask for another reward.
    if (reward && reward->owner.IsAlive() && reward->complete) reward->complete(isReceived);
}

}  // namespace game
