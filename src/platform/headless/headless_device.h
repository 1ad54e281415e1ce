#pragma once

#include "engine/device/application.h"
#include "platform/services/file_remote_values.h"
#include "platform/services/logged_services.h"
#include "platform/services/publisher_sdk.h"
#include "platform/services/service_set.h"

// Left alone, each fake behaves as the desktop's service does. Its public fields script it and record what it was
// asked.
namespace platform {

class FakeShell final : public engine::Shell {
public:
    void OpenUrl(std::string_view url) override { OpenedUrls.emplace_back(url); }
    bool IsInternetReachable() const override { return IsOnline; }

    bool IsOnline = true;
    std::vector<std::string> OpenedUrls;
};

class FakeNotifications final : public LoggedNotifications {
public:
    struct Entry : engine::LocalNotification {
        std::string ChannelId;
    };

    void RegisterChannel(const engine::NotificationChannel& channel) override;
    int Send(const engine::LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;
    std::string LastIntentData() const override { return OpeningIntent; }

    std::string OpeningIntent;
    std::vector<engine::NotificationChannel> Channels;
    /// Sent and not cancelled since.
    std::vector<Entry> Scheduled;
};

class FakeHaptics final : public LoggedHaptics {
public:
    std::vector<engine::HapticPreset> Played;

private:
    void Vibrate(engine::HapticPreset preset) override;
};

struct RecordedEvent {
    std::string Name;
    engine::TextParameters Parameters;

    bool operator==(const RecordedEvent&) const = default;
};

class FakeOnlineAnalytics final : public LoggedOnlineAnalytics {
public:
    using LoggedOnlineAnalytics::LoggedOnlineAnalytics;

    void CheckForRequiredConsents(Completion onDone) override;
    void CustomEvent(const std::string& name, const engine::AnalyticsParameters& parameters) override;

    /// With a message, the consent check fails.
    std::optional<std::string> ConsentFailure;
    std::vector<RecordedEvent> Events;
};

class FakeAppAnalytics final : public LoggedAppAnalytics {
public:
    using LoggedAppAnalytics::LoggedAppAnalytics;

    void CheckAndFixDependencies(std::function<void(engine::DependencyStatus)> onDone) override;
    void LogEvent(const std::string& name, const engine::TextParameters& parameters) override;

    engine::DependencyStatus Status = engine::DependencyStatus::Available;
    double CheckSeconds = 0;
    std::vector<RecordedEvent> Events;
};

class FakeRemoteValues final : public FileRemoteValues {
public:
    using FileRemoteValues::Answer;
    using FileRemoteValues::FileRemoteValues;

    /// What the server holds, laid over the file.
    Values Server;
    /// When set, every fetch ends so.
    std::optional<Answer> ForcedAnswer;

private:
    /// Fails while the network is off.
    Answer Download() const override;
};

class FakePublisherSdk final : public PublisherSdk {
public:
    using PublisherSdk::PublisherSdk;

    std::vector<std::string> Requests;

private:
    void OnRequest(const std::string& request) override;
};

/// The device of a run without a window. Callbacks come from another thread as they do anywhere, but the frame in
/// which one falls due waits for it.
class HeadlessDevice final : public ServiceSet<FakeShell, FakeNotifications, FakeHaptics, FakeOnlineAnalytics,
                                               FakeAppAnalytics, FakeRemoteValues, FakePublisherSdk> {
public:
    explicit HeadlessDevice(const std::filesystem::path& dataFolder)
        : ServiceSet(dataFolder, Callbacks::Worker::IsAwaited) {}
};

}  // namespace platform
