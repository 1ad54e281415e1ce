/*
 * Builds, out of proxies, the Java classes that the game looks up by name. A call goes from
 * FindClass to getInstance to a method, which reports itself to OnRequest and may then answer its
 * listener. Answers are chosen from Script at the time of the call and posted to the worker, so
 * the caller has returned to its frame loop before a listener hears anything.
 */
#include "platform/services/publisher_sdk.h"

#include "engine/base/log.h"
#include "platform/services/callbacks.h"

namespace platform {

using namespace engine;

namespace {

JavaRef Guest() {
    auto user = std::make_shared<JavaProxy>("com.hollaby.sdk.User");
    user->On("getUserId", [](JavaArguments) { return std::string("0"); });
    user->On("getUserName", [](JavaArguments) { return std::string("guest"); });
    user->On("getUserToken", [](JavaArguments) { return std::string("guest-token"); });
    return user;
}

// Lists only the string arguments: a title, a text and a listener give "method(title, text)", and
// a lone listener gives just "method".
std::string Describe(const std::string& method, JavaArguments arguments) {
    std::vector<std::string> texts;
    for (const JavaValue& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) texts.push_back(*text);
    }
    return texts.empty() ? method : fmt::format("{}({})", method, fmt::join(texts, ", "));
}

}  // namespace

PublisherSdk::PublisherSdk(Callbacks& callbacks) : callbacks(callbacks) {
    JavaProxy& sdk = AddSingleton("com.hollaby.sdk.HollabySDK");
    sdk.On("isAdsEnabled", [this](JavaArguments) { return Script.AreAdsEnabled; });
    sdk.On("isSupport", [this](JavaArguments feature) {
        // Exit is the one feature that can be supported. A call without arguments gets false
        // instead of reading past the end.
        return Script.HasExitDialog && !feature.empty() && feature[0] == JavaValue("exit");
    });
    AddRequest(sdk, "init", &PublisherSdk::Initialize);
    AddRequest(sdk, "CSContactInformationAPI", &PublisherSdk::SendContactText);
    AddRequest(sdk, "PrivacyPolicy");
    // Without an action the request is only reported, and no listener is called.
    AddRequest(sdk, "exit");

    JavaProxy& ads = AddSingleton("com.hollaby.sdk.plugin.HollabyAds");
    AddRequest(ads, "bannerAd");
    AddRequest(ads, "interstitialAd");
    AddRequest(ads, "rewardedVideoAd", &PublisherSdk::PlayVideo);

    AddRequest(AddSingleton("com.hollaby.sdk.impl.HollabyDefaultCSPhone"), "CSContactInformationDialog");
    AddSingleton("com.hollaby.sdk.plugin.HollabyNotification");
}

JavaRef PublisherSdk::FindClass(std::string_view name) {
    const auto found = std::ranges::find(classes, name, &JavaObject::ClassName);
    // Names must match exactly. A class that was not added in the constructor throws here, where
    // the wrong name is still known.
    if (found == classes.end()) throw std::runtime_error(fmt::format("No Java class is named {}", name));
    return *found;
}

void PublisherSdk::OnRequest(const std::string& request) {
    Log::Debug("Publisher SDK: {}", request);
}

JavaProxy& PublisherSdk::AddSingleton(const std::string& className) {
    const auto instance = std::make_shared<JavaProxy>(className);
    const auto type = std::make_shared<JavaProxy>(className);
    // The class object holds the instance, and the list holds the class, so the returned reference
    // stays good as long as this SDK. Every getInstance call gives the same instance.
    type->On("getInstance", [instance](JavaArguments) { return JavaRef(instance); });
    classes.push_back(type);
    return *instance;
}

void PublisherSdk::AddRequest(JavaProxy& object, const std::string& method,
                              void (PublisherSdk::*action)(const JavaRef&)) {
    // Copies the method name and the action, because the proxy keeps this function long after
    // AddRequest has returned.
    object.On(method, [=, this](JavaArguments arguments) {
        OnRequest(Describe(method, arguments));
        if (!action) return;
        // The listener is taken to be the last argument. The request has been reported by now, so
        // it is recorded even if this throws.
        const JavaRef* listener = arguments.empty() ? nullptr : std::get_if<JavaRef>(&arguments.back());
        if (!listener || !*listener) throw std::runtime_error(fmt::format("{} takes a listener", method));
        (this->*action)(*listener);
    });
}

void PublisherSdk::Initialize(const JavaRef& listener) {
    if (Script.InitFailure) {
        Notify(listener, "onInitializeFailed", {*Script.InitFailure}, Script.InitSeconds);
    } else {
        Notify(listener, "onInitialized", {Guest()}, Script.InitSeconds);
    }
}

void PublisherSdk::PlayVideo(const JavaRef& listener) {
    // With ads off the listener hears nothing at all, not even a failure.
    if (!Script.AreAdsEnabled) return;
    Notify(listener, "onAdsLoaded");
    // Both delays count from the same moment: with 0.5 seconds, loading is due at once and
    // completion half a second later. With 0 they are due together and still keep this order.
    if (Script.DoVideosComplete) Notify(listener, "onAdsComplete", {}, Script.VideoSeconds);
}

void PublisherSdk::SendContactText(const JavaRef& listener) {
    if (Script.ContactText) {
        Notify(listener, "onSucceed", {*Script.ContactText});
    } else {
        Notify(listener, "onFailed");
    }
}

void PublisherSdk::Notify(const JavaRef& listener, std::string method, std::vector<JavaValue> arguments,
                          double delaySeconds) {
    // Captures copies, so the listener stays alive until the call has run or been dropped.
    callbacks.OnWorker([=] { listener->Invoke(method, arguments); }, delaySeconds);
}

}  // namespace platform
