#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/behaviour.h"
#include "game/data/fwd.h"
#include "game/services/ads/ad_placement.h"

namespace game {

class BannerLayout;
class HudService;
class IAdsMediatorService;
class RemoteConfigsService;
class UiService;

/// The game's side of advertising: pays for rewards with a ticket or a video, shows an interstitial now and then, and
/// keeps the HUD clear of the banner. Each level initialises it and shuts it down.
class AdsService final : public Behaviour {
public:
    using Completion = std::function<void(bool isReceived)>;

    void Init();
    void Shutdown();

    /// A rewarded video is ready.
    bool IsAdsEnable() const;

    /// Spends a ticket and completes at once, or else shows a video and completes if that plays to its end. With
    /// neither it raises OnRewardedVideoFailed and never completes. A request completes at most once, and not at all
    /// after a later one has replaced it.
    ///
    /// Anything can happen during a video, so the completion is dropped when `owner` has gone by then. Pass what the
    /// reward is for: the offer's entity, or else the level's world.
    void ShowRewarded(std::string_view adPlacement, Owner owner, Completion onComplete);
    /// Shows a video, for which it waits a few seconds with input blocked.
    void ShowRewardedWhenReady(std::string_view adPlacement, Owner owner, Completion onComplete);
    Signal<> OnRewardedVideoFailed;

    /// The player is in the middle of nothing.
    bool CanShowInterstitial() const;
    void AddInterstitialReward();
    void OnRemoveAdsStateChange(bool isAdsRemove);

private:
    static constexpr float MaxVideoWaitTime = 4;
    /// A record with no more play than this belongs to the game's first run.
    static constexpr float FirstRunPlayedTime = 2;

    struct Reward {
        Owner owner;
        Completion complete;
    };

    void Update() override;

    void CollectBannerLayouts();
    bool IsBlockingQuestCompleted() const;
    void RestartCountdown();
    Routine DelayRewardShowRoutine(std::string adPlacement);
    void ShowVideoOrFail(std::string_view adPlacement);
    void CompleteRewarded(bool isReceived);

    Ref<UiService> uiService;
    Ref<HudService> hudService;
    IAdsMediatorService* adsMediatorService = nullptr;
    Ref<RemoteConfigsService> remoteConfigsService;
    Ref<GameDataProvider> gameDataProvider;
    std::optional<Reward> rewardAdsComplete;
    /// Seconds to the next interstitial. It runs on below zero while none can be shown.
    float adsBlockedTime = 0;
    bool isInited = false;
    std::vector<Ref<BannerLayout>> bannerLayouts;
};

}  // namespace game
