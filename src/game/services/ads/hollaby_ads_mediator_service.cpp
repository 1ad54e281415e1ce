/*
 * Connects the game's advert requests to the publisher's SDK. OnCreate starts the SDK, and its
 * answer sets the atomic flags that the show methods test. A rewarded video's callbacks wait in
 * fields until the bridge reports completion from its own Update, so they run in the frame loop
 * and need no lock.
 */
#include "game/services/ads/hollaby_ads_mediator_service.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "game/services/ads/hollaby_sdk.h"

namespace game {

REGISTER_COMPONENT(HollabyAdsMediatorService);

void HollabyAdsMediatorService::OnCreate() {
    instance = this;
    sdk = &HollabySDK::GetInstance();
    // A failed start leaves both flags false, so adverts stay refused.
    sdk->Init({.onInitializedAction = [this](const UserInfo&) { OnSdkInitialized(); },
               .onInitializeFailedAction = [](const std::string& message) { Log::Warning("{}", message); }});
}

// On the SDK's thread.
void HollabyAdsMediatorService::OnSdkInitialized() {
    // This is set before the SDK is asked about adverts, so for a moment IsInitialized can be true
    // while IsAdsEnable is still false.
    initialized = true;
    isAdsEnable = sdk->IsAdsEnabled();
    if (isAdsEnable) ShowBanner("");
}

void HollabyAdsMediatorService::Start() {
    sdk->CSContactInformationAPI([this](const std::string& text) { contactInformations = text; },
                                 [this] { contactInformations.clear(); });
}

void HollabyAdsMediatorService::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;

    Log::Info("Escape key was pressed.");
    if (sdk->ShouldUseSDKExit()) {
        sdk->Exit();
    } else {
        Log::Info("Game exit");
    }
}

void HollabyAdsMediatorService::ShowRewardVideo(std::string_view adPlacement,
                                                std::function<void()> onCompleteCallback) {
    // A refusal does not run onCompleteCallback, so no reward is given for a video that was not
    // shown.
    if (!isAdsEnable) return OnRewardAdDisplayFailedEvent();
    ShowRewardAd(std::move(onCompleteCallback), adPlacement);
}

void HollabyAdsMediatorService::ShowRewardAd(std::function<void()> onReceived, std::string_view placement,
                                             std::function<void()> onCancelled) {
    if (!isAdsEnable) return;

    lastRewardedPlacement = placement;
    onRewardReceived = std::move(onReceived);
    onRewardCancelled = std::move(onCancelled);
    sdk->RewardedVideoAd([this] { OnRewardAdDisplayEvent(); }, [this] { RewardedAdCompleted(); });
}

void HollabyAdsMediatorService::RewardedAdCompleted() {
    // The callback is taken out of its field before it runs. It may therefore start another video
    // without losing the new callback, and a repeated completion finds nothing to call.
    if (const auto reward = std::exchange(onRewardReceived, nullptr)) reward();
    OnRewardAdHiddenEvent();
    lastRewardedPlacement.clear();
}

void HollabyAdsMediatorService::ShowInter(std::string_view) {
    if (!isAdsEnable) return OnInterstitialAdDisplayFailedEvent();
    sdk->InterstitialAd();
}

void HollabyAdsMediatorService::ShowBanner(std::string_view) {
    sdk->BannerAd();
}

}  // namespace game
