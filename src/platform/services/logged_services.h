/*
 * Declares base services that log instead of acting, which a platform can use as they are or
 * derive from to record or script more. The two analytics services answer through a shared
 * Callbacks object, while notifications and haptics return at once and need none.
 */
#pragma once

#include "engine/device/analytics.h"
#include "engine/device/haptics.h"
#include "engine/device/notifications.h"

// Services for a machine that has no such thing: what they are asked to do goes to the debug log and no further.
namespace platform {

class Callbacks;

class LoggedNotifications : public engine::Notifications {
public:
    void RegisterChannel(const engine::NotificationChannel& channel) override;
    int Send(const engine::LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;
    // Nothing sent here is ever delivered, so there is no notification whose data could come back.
    std::string LastIntentData() const override { return {}; }

private:
    int lastId = 0;
};

class LoggedHaptics : public engine::Haptics {
protected:
    void Vibrate(engine::HapticPreset preset) override;
};

class LoggedOnlineAnalytics : public engine::OnlineAnalytics {
public:
    explicit LoggedOnlineAnalytics(Callbacks& callbacks) : callbacks(callbacks) {}

    void Initialize(std::function<void()> onDone) override;
    void CheckForRequiredConsents(Completion onDone) override;
    void CustomEvent(const std::string& name, const engine::AnalyticsParameters& parameters) override;

protected:
    // Held by reference and not owned, so it has to outlive this service. Derived classes use it
    // to post answers of their own.
    Callbacks& callbacks;
};

class LoggedAppAnalytics : public engine::AppAnalytics {
public:
    explicit LoggedAppAnalytics(Callbacks& callbacks) : callbacks(callbacks) {}

    void CheckAndFixDependencies(std::function<void(engine::DependencyStatus)> onDone) override;
    const engine::AnalyticsApp& DefaultApp() const override { return app; }
    void LogEvent(const std::string& name, const engine::TextParameters& parameters) override;

protected:
    Callbacks& callbacks;

private:
    // Kept as a member because DefaultApp returns a reference to it.
    const engine::AnalyticsApp app{"default"};
};

}  // namespace platform
