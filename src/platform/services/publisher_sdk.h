#pragma once

#include <optional>
#include <vector>

#include "engine/device/java.h"

namespace platform {

class Callbacks;

/// Stands in for the publisher's Android SDK, which is all the Java that the game calls. It talks to no network,
/// and calls its listeners on the worker thread as the real one does on its own.
class PublisherSdk : public engine::JavaBridge {
public:
    /// How it answers. Change these only while no callback is under way.
    struct Answers {
        bool AreAdsEnabled = false;
        double InitSeconds = 0;
        /// With a message, initialisation fails.
        std::optional<std::string> InitFailure;
        double VideoSeconds = 0.5;
        /// When false, the player closes every video early.
        bool DoVideosComplete = true;
        bool HasExitDialog = false;
        /// Without one, asking for it fails.
        std::optional<std::string> ContactText;
    };

    explicit PublisherSdk(Callbacks& callbacks);

    engine::JavaRef FindClass(std::string_view name) override;
    engine::JavaRef CurrentActivity() override { return activity; }

    Answers Script;

protected:
    /// Hears of every request, on the caller's thread: "bannerAd", "CSContactInformationDialog(title, text)".
    virtual void OnRequest(const std::string& request);

private:
    /// Adds a class with "getInstance", and gives that instance.
    engine::JavaProxy& AddSingleton(const std::string& className);
    /// Adds a method that is reported to OnRequest and then does `action`, if any, with its last argument.
    void AddRequest(engine::JavaProxy& object, const std::string& method,
                    void (PublisherSdk::*action)(const engine::JavaRef&) = nullptr);

    void Initialize(const engine::JavaRef& listener);
    void PlayVideo(const engine::JavaRef& listener);
    void SendContactText(const engine::JavaRef& listener);
    void Notify(const engine::JavaRef& listener, std::string method, std::vector<engine::JavaValue> arguments = {},
                double delaySeconds = 0);

    Callbacks& callbacks;
    std::vector<engine::JavaRef> classes;
    engine::JavaRef activity = std::make_shared<engine::JavaProxy>("android.app.Activity");
};

}  // namespace platform
