/*
 * Owns the device services of one platform together with the Callbacks that carry their answers.
 * The owner calls BeginFrame once a frame to let answers fall due, and Stop to end them. The
 * accessors return the concrete types, so code that knows the platform can reach what the engine's
 * interfaces don't show.
 */
#pragma once

#include <filesystem>

#include "engine/device/device.h"
#include "platform/services/callbacks.h"

namespace platform {

/// One of each device service, of the types that a platform picks, and the callbacks through which they answer.
template <class ShellType, class NotificationsType, class HapticsType, class OnlineAnalyticsType,
          class AppAnalyticsType, class RemoteValuesType, class JavaType>
class ServiceSet : public engine::DeviceServices {
public:
    ServiceSet(const std::filesystem::path& dataFolder, Callbacks::Worker worker)
        : callbacks(worker), remoteValues(callbacks, dataFolder) {}
    // Joins the worker before any member is destroyed, so no late answer can reach a service that
    // is gone.
    ~ServiceSet() override { callbacks.Stop(); }

    ShellType& Shell() override { return shell; }
    NotificationsType& Notifications() override { return notifications; }
    HapticsType& Haptics() override { return haptics; }
    OnlineAnalyticsType& OnlineAnalytics() override { return onlineAnalytics; }
    AppAnalyticsType& AppAnalytics() override { return appAnalytics; }
    RemoteValuesType& RemoteValues() override { return remoteValues; }
    JavaType& Java() override { return java; }

    void BeginFrame(double realSeconds) override { callbacks.BeginFrame(realSeconds); }
    void Stop() override { callbacks.Stop(); }

private:
    // Declared first because the services below take a reference to it while they are constructed.
    Callbacks callbacks;
    ShellType shell;
    NotificationsType notifications;
    HapticsType haptics;
    OnlineAnalyticsType onlineAnalytics{callbacks};
    AppAnalyticsType appAnalytics{callbacks};
    RemoteValuesType remoteValues;
    JavaType java{callbacks};
};

}  // namespace platform
