#pragma once

#include "engine/device/application.h"
#include "platform/services/file_remote_values.h"
#include "platform/services/logged_services.h"
#include "platform/services/publisher_sdk.h"
#include "platform/services/service_set.h"

namespace platform {

/// The machine's own clock and time zone.
class SystemClock final : public engine::WallClock {
public:
    engine::DateTime UtcNow() const override;
    engine::TimeSpan UtcOffset() const override;
};

/// Opens web pages in the player's browser. The game needs no network here, so that counts as reachable.
class DesktopShell final : public engine::Shell {
public:
    void OpenUrl(std::string_view url) override;
    bool IsInternetReachable() const override { return true; }
};

/// The services of a desktop, from which nothing leaves the machine.
using DesktopDevice = ServiceSet<DesktopShell, LoggedNotifications, LoggedHaptics, LoggedOnlineAnalytics,
                                 LoggedAppAnalytics, FileRemoteValues, PublisherSdk>;

}  // namespace platform
