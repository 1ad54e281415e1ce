#pragma once

#include <atomic>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/services/ads/ads_mediator_service.h"

namespace game {

class HollabySDK;

/// The publisher's SDK as the game's ad network. It starts the SDK, and refuses every advert until that has said that
/// they are enabled. It also fetches the customer-service text and passes the back key on.
class HollabyAdsMediatorService final : public Behaviour, public IAdsMediatorService {
public:
    static IAdsMediatorService* Instance() { return instance.Get(); }

    bool IsInitialized() const { return initialized; }
    bool IsAdsEnable() const { return isAdsEnable; }
    /// Empty until the SDK has answered, and when it could not.
    const std::string& ContactInformations() const { return contactInformations; }

    bool IsRewardVideoReady() const override { return isAdsEnable; }
    bool IsInterVideoReady() const override { return isAdsEnable; }
    bool IsBannerReady() const override { return !isAdsEnable; }

    /// There is one completion at a time: a second request takes over the first one's video.
    void ShowRewardVideo(std::string_view adPlacement, std::function<void()> onCompleteCallback) override;
    /// The same, but refused in silence. The SDK never tells of a cancelled video.
    void ShowRewardAd(std::function<void()> onReceived, std::string_view placement,
                      std::function<void()> onCancelled = {});
    void ShowInter(std::string_view adPlacement) override;
    void ShowBanner(std::string_view adPlacement) override;

    // The SDK offers neither.
    void HideBanner() override {}
    void RemoveAds() override {}

    FIELDS(adSdkName)

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void OnSdkInitialized();
    void RewardedAdCompleted();

    static inline Ref<HollabyAdsMediatorService> instance;

    std::string adSdkName;
    /// Not a Ref, because the SDK's thread uses it too.
    HollabySDK* sdk = nullptr;
    std::function<void()> onRewardReceived;
    std::function<void()> onRewardCancelled;
    std::string lastRewardedPlacement;
    std::string contactInformations;
    // Written on the SDK's thread.
    std::atomic<bool> initialized = false;
    std::atomic<bool> isAdsEnable = false;
};

}  // namespace game
