#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "engine/device/java.h"
#include "engine/scene/behaviour.h"
#include "game/game.h"

namespace game {

/// The player, as the publisher knows them.
struct UserInfo {
    explicit UserInfo(JavaObject& user);

    std::string userId;
    std::string userName;
    /// A secret, which stays out of the log.
    std::string userToken;
};

/// The bridge to the publisher's Java SDK. The SDK answers on threads of its own; but for the answer to Init, the
/// bridge queues what it says and hands it on in the next frame. The engine silences the SDK before it frees any
/// scene, so a listener may keep a plain pointer to what lives in the boot scene.
class HollabySDK final : public Behaviour {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;

    /// Both are called on the SDK's thread.
    struct IInitListener {
        std::function<void(const UserInfo&)> onInitializedAction;
        TextAction onInitializeFailedAction;
    };

    /// Creates the bridge on first use, for the rest of the run. Main thread only.
    static HollabySDK& GetInstance();

    void Init(const IInitListener& listener) const;
    bool ShouldUseSDKExit() const { return sdkObj->Call<bool>("isSupport", "exit"); }
    void Exit() const { sdkObj->Call("exit"); }
    void PrivacyPolicy() const { sdkObj->Call("PrivacyPolicy"); }

    bool IsAdsEnabled() const { return sdkObj->Call<bool>("isAdsEnabled"); }
    void BannerAd() const { adsObj->Call("bannerAd"); }
    void InterstitialAd() const { adsObj->Call("interstitialAd"); }
    void RewardedVideoAd(Action onAdsLoaded, Action onAdsComplete);

    /// Asks how customer service can be reached.
    void CSContactInformationAPI(TextAction onSucceed, Action onFailed);
    void CSContactInformationDialog(const std::string& title, const std::string& text) const;

private:
    void OnCreate() override;
    void Update() override;

    void Enqueue(Action action);
    /// Empty when the queue is.
    Action Dequeue();

    static inline Ref<HollabySDK> instance;

    JavaRef sdkObj;
    JavaRef adsObj;
    JavaRef pushObj;
    JavaRef CSObj;
    std::mutex queueMutex;
    std::deque<Action> queue;
};

}  // namespace game
