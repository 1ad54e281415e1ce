/*
 * Passes the game's events on to two analytics back ends. Most calls go through SendToBoth, which
 * gives the same name and parameters to each. The online service is called without a check, while
 * the publisher's back end is called only if a provider exists and is ready. Events that come too
 * early for it are not kept for later.
 */
#include "game/services/analytics/game_analytics_service.h"

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/scene/component_type.h"
#include "game/services/analytics/app_analytics_provider.h"

namespace game {
namespace {

void SendToAppAnalytics(const std::string& name, const AnalyticsParameters& parameters) {
    const AppAnalyticsProvider* provider = AppAnalyticsProvider::Instance();
    if (provider && provider->IsAnalyticsReady()) {
        Device::AppAnalytics().LogEvent(name, AsText(parameters));
    } else {
        Log::Warning("Sending analytics without AppAnalytics");
    }
}

void SendToBoth(const std::string& name, const AnalyticsParameters& parameters) {
    Device::OnlineAnalytics().CustomEvent(name, parameters);
    SendToAppAnalytics(name, parameters);
}

void CheckConsents() {
    Device::OnlineAnalytics().CheckForRequiredConsents([](const std::optional<std::string>& failure) {
        // An empty value means that the check went through.
        if (failure) Log::Error("Can't initialize Services Analytics: {}", *failure);
    });
}

}  // namespace

REGISTER_COMPONENT(GameAnalyticsService);

void GameAnalyticsService::Start() {
    // CheckConsents is handed over as a callback and is not called here, so the consent check is
    // left to follow from the initialization.
    Device::OnlineAnalytics().Initialize(CheckConsents);
}

void GameAnalyticsService::SendEvent(const std::string& eventName) {
    SendToBoth(eventName, {});
}

void GameAnalyticsService::SendEvent(const std::string& eventName, const AnalyticsParameters& customValues) {
    Log::Info("Sending event \"{}\"", eventName);
    SendToBoth(eventName, customValues);
}

void GameAnalyticsService::SendProgressionEvent(const std::string& eventName, const AnalyticsParameters& customValues,
                                                ProgressionStatus progressionStatus) {
    if (progressionStatus == ProgressionStatus::Start) {
        SendToBoth(eventName + "_start", customValues);
    } else if (progressionStatus == ProgressionStatus::Complete) {
        // The back ends know a completed stage by different names, so SendToBoth cannot be used:
        // "level_3" becomes "level_3_finish" here and "level_3_complete" in the next call.
        Device::OnlineAnalytics().CustomEvent(eventName + "_finish", customValues);
        SendToAppAnalytics(eventName + "_complete", customValues);
    }
}

}  // namespace game
