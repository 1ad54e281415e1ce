#pragma once

#include <functional>
#include <string_view>

#include "engine/base/signal.h"
#include "game/game.h"

namespace game {

/// An ad network, as the game sees it. Its events and completions come on the main thread.
class IAdsMediatorService {
public:
    virtual ~IAdsMediatorService() = default;

    Signal<> OnRewardAdDisplayEvent;
    Signal<> OnRewardAdHiddenEvent;
    Signal<> OnRewardAdDisplayFailedEvent;
    Signal<> OnRewardAdLoadedEvent;
    Signal<> OnRewardAdLoadFailedEvent;
    Signal<> OnInterstitialAdDisplayedEvent;
    Signal<> OnInterstitialAdDisplayFailedEvent;
    Signal<> OnInterstitialAdHiddenEvent;

    virtual bool IsRewardVideoReady() const = 0;
    virtual bool IsInterVideoReady() const = 0;
    bool IsAdsRemoved = false;

    /// Calls back only when the video has played to its end.
    virtual void ShowRewardVideo(std::string_view adPlacement, std::function<void()> onCompleteCallback) = 0;
    virtual void ShowInter(std::string_view adPlacement) = 0;
    virtual bool IsBannerReady() const = 0;
    virtual void ShowBanner(std::string_view adPlacement) = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveAds() = 0;
};

}  // namespace game
