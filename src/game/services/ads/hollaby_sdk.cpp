/*
 * Calls the publisher's Java SDK and turns its listener interfaces into C++ callbacks. Each
 * request that expects an answer builds a JavaProxy whose handlers hold copies of the caller's
 * actions. For videos and contact details, those handlers only add to a queue guarded by a mutex,
 * and Update empties it. Init's handlers bypass the queue and run their actions directly.
 */
#include "game/services/ads/hollaby_sdk.h"

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"

namespace game {
namespace {

JavaRef SingletonOf(std::string_view className) {
    return Device::Java().FindClass(className)->Call<JavaRef>("getInstance");
}

}  // namespace

UserInfo::UserInfo(JavaObject& user)
    : userId(user.Call<std::string>("getUserId")),
      userName(user.Call<std::string>("getUserName")),
      userToken(user.Call<std::string>("getUserToken")) {
    Log::Info("userid={} userName={}", userId, userName);
}

HollabySDK& HollabySDK::GetInstance() {
    if (!instance) {
        // The bridge is placed in the first loaded scene, so at least one scene must be loaded
        // before the first call.
        const Scene& bootScene = *Scenes::Loaded().front();
        instance = GameObject::Create("HollabySDK", bootScene.Top()).AddComponent<HollabySDK>();
    }
    return *instance;
}

void HollabySDK::OnCreate() {
    // The other methods use these references without a check, so they must be filled before
    // anything else is asked of the bridge.
    sdkObj = SingletonOf("com.hollaby.sdk.HollabySDK");
    adsObj = SingletonOf("com.hollaby.sdk.plugin.HollabyAds");
    pushObj = SingletonOf("com.hollaby.sdk.plugin.HollabyNotification");
    CSObj = SingletonOf("com.hollaby.sdk.impl.HollabyDefaultCSPhone");
}

void HollabySDK::Init(const IInitListener& listener) const {
    const auto proxy = std::make_shared<JavaProxy>("com.hollaby.sdk.IInitListener");
    // The action is copied because the listener is only borrowed for the length of Init, while the
    // answer may come after it has returned.
    proxy->On("onInitialized", [action = listener.onInitializedAction](JavaArguments arguments) {
        Log::Info("[HBSDK] onInitialized");
        // The UserInfo is a temporary that ends with this call, so an action that needs it later
        // must copy it.
        action(UserInfo(*std::get<JavaRef>(arguments[0])));
    });
    proxy->On("onInitializeFailed", [action = listener.onInitializeFailedAction](JavaArguments arguments) {
        Log::Info("[HBSDK] onInitializeFailed");
        action(std::get<std::string>(arguments[0]));
    });
    sdkObj->Call("init", Device::Java().CurrentActivity(), proxy);
}

void HollabySDK::RewardedVideoAd(Action onAdsLoaded, Action onAdsComplete) {
    const auto proxy = std::make_shared<JavaProxy>("com.hollaby.sdk.IAdsListener");
    proxy->On("onAdsLoaded", [this, onAdsLoadedAction = std::move(onAdsLoaded)](JavaArguments) {
        // An empty action must not be queued: Update takes one as the sign that the queue has run
        // out, and would leave the rest for a later frame.
        if (onAdsLoadedAction) Enqueue(onAdsLoadedAction);
    });
    proxy->On("onAdsComplete", [this, onAdsCompleteAction = std::move(onAdsComplete)](JavaArguments) {
        if (onAdsCompleteAction) Enqueue(onAdsCompleteAction);
    });
    adsObj->Call("rewardedVideoAd", proxy);
}

void HollabySDK::CSContactInformationAPI(TextAction onSucceed, Action onFailed) {
    const auto proxy = std::make_shared<JavaProxy>("com.hollaby.sdk.ICSPhoneUiListener");
    proxy->On("onSucceed", [this, onSucceedAction = std::move(onSucceed)](JavaArguments arguments) {
        if (!onSucceedAction) return Log::Info("onSucceed null");
        // The text is read from the Java arguments now and bound by value, so the queued action no
        // longer depends on them.
        Enqueue(std::bind_front(onSucceedAction, std::get<std::string>(arguments[0])));
    });
    proxy->On("onFailed", [this, onFailedAction = std::move(onFailed)](JavaArguments) {
        if (!onFailedAction) return Log::Info("onFailed null");
        Enqueue(onFailedAction);
    });
    sdkObj->Call("CSContactInformationAPI", proxy);
}

void HollabySDK::CSContactInformationDialog(const std::string& title, const std::string& text) const {
    CSObj->Call("CSContactInformationDialog", title, text);
}

// The lock is not held during a callback, which may well ask the SDK for more.
void HollabySDK::Update() {
    while (const Action action = Dequeue()) action();
}

void HollabySDK::Enqueue(Action action) {
    const std::scoped_lock lock(queueMutex);
    queue.push_back(std::move(action));
}

// Actions leave in the order in which they were queued. Update asks again after each one, so an
// action that a callback queues still runs in the same frame.
HollabySDK::Action HollabySDK::Dequeue() {
    const std::scoped_lock lock(queueMutex);
    if (queue.empty()) return {};
    Action first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace game
