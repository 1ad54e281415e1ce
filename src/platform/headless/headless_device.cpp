#include "platform/headless/headless_device.h"

namespace platform {

using namespace engine;

void FakeNotifications::RegisterChannel(const NotificationChannel& channel) {
    Channels.push_back(channel);
    LoggedNotifications::RegisterChannel(channel);
}

int FakeNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
    Scheduled.push_back({notification, channelId});
    return LoggedNotifications::Send(notification, channelId);
}

void FakeNotifications::CancelAll() {
    Scheduled.clear();
    LoggedNotifications::CancelAll();
}

void FakeHaptics::Vibrate(HapticPreset preset) {
    Played.push_back(preset);
    LoggedHaptics::Vibrate(preset);
}

void FakeOnlineAnalytics::CheckForRequiredConsents(Completion onDone) {
    callbacks.OnMainThread(std::bind_front(std::move(onDone), ConsentFailure));
}

void FakeOnlineAnalytics::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Events.push_back({name, AsText(parameters)});
    LoggedOnlineAnalytics::CustomEvent(name, parameters);
}

void FakeAppAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    callbacks.OnWorker(std::bind_front(std::move(onDone), Status), CheckSeconds);
}

void FakeAppAnalytics::LogEvent(const std::string& name, const TextParameters& parameters) {
    Events.push_back({name, parameters});
    LoggedAppAnalytics::LogEvent(name, parameters);
}

FakeRemoteValues::Answer FakeRemoteValues::Download() const {
    if (ForcedAnswer) return *ForcedAnswer;
    if (!Application::IsInternetReachable()) return Failed();

    Answer answer = FileRemoteValues::Download();
    for (const auto& [key, value] : Server) answer.Fetched[key] = value;
    return answer;
}

void FakePublisherSdk::OnRequest(const std::string& request) {
    Requests.push_back(request);
    PublisherSdk::OnRequest(request);
}

}  // namespace platform
