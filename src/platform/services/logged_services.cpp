/*
 * Writes requests to the debug log and gives the answers of a service where everything went well.
 * Answers that a caller waits for go through Callbacks, so they arrive in a later frame and not
 * within the call.
 */
#include "platform/services/logged_services.h"

#include <date/date.h>
#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "platform/services/callbacks.h"

namespace platform {

using namespace engine;

void LoggedNotifications::RegisterChannel(const NotificationChannel& channel) {
    Log::Debug("Notification channel {}: {}", channel.Id, channel.Name);
}

int LoggedNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
    Log::Debug("Notification on {} at {}: {}: {}", channelId, date::format("%F %R", notification.FireTime),
               notification.Title, notification.Text);
    // Ids count up from 1 and are not reset by CancelAll, so no two notifications of one object
    // share an id.
    return ++lastId;
}

void LoggedNotifications::CancelAll() {
    Log::Debug("Notifications cancelled");
}

void LoggedHaptics::Vibrate(HapticPreset preset) {
    Log::Debug("Haptics: {}", preset);
}

void LoggedOnlineAnalytics::Initialize(std::function<void()> onDone) {
    callbacks.OnMainThread(std::move(onDone));
}

void LoggedOnlineAnalytics::CheckForRequiredConsents(Completion onDone) {
    // The empty optional stands for no error, so the check passes.
    callbacks.OnMainThread(std::bind_front(std::move(onDone), std::nullopt));
}

void LoggedOnlineAnalytics::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Log::Debug("Online analytics: {} {}", name, AsText(parameters));
}

void LoggedAppAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    // This answer comes on the worker thread, unlike those of online analytics, so the receiver
    // must not assume the main thread.
    callbacks.OnWorker(std::bind_front(std::move(onDone), DependencyStatus::Available));
}

void LoggedAppAnalytics::LogEvent(const std::string& name, const TextParameters& parameters) {
    Log::Debug("App analytics: {} {}", name, parameters);
}

}  // namespace platform
