#pragma once

#include "engine/base/current.h"

namespace engine {

class AppAnalytics;
class Haptics;
class JavaBridge;
class Notifications;
class OnlineAnalytics;
class RemoteValues;
class Shell;

/// What a platform provides of the device that it runs on.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual engine::Shell& Shell() = 0;
    virtual engine::Notifications& Notifications() = 0;
    virtual engine::Haptics& Haptics() = 0;
    virtual engine::OnlineAnalytics& OnlineAnalytics() = 0;
    virtual engine::AppAnalytics& AppAnalytics() = 0;
    virtual engine::RemoteValues& RemoteValues() = 0;
    virtual engine::JavaBridge& Java() = 0;

    /// Runs the completions that are due on the main thread.
    virtual void BeginFrame(double realSeconds) = 0;
    /// Waits for a callback that is under way on another thread, and drops all that are still to come.
    virtual void Stop() = 0;
};

/// The game's way to the device: `Device::Haptics().Play(...)`. Main thread only.
///
/// An answer may come after the one who asked has gone. A main-thread completion therefore holds its object by Ref,
/// and a callback for another thread shares what it writes through a shared_ptr.
class Device : public Current<Device> {
public:
    /// Without services, as in a test of the engine alone, asking for one throws.
    explicit Device(DeviceServices* services) : services(services) {}

    static engine::Shell& Shell() { return Services().Shell(); }
    static engine::Notifications& Notifications() { return Services().Notifications(); }
    static engine::Haptics& Haptics() { return Services().Haptics(); }
    static engine::OnlineAnalytics& OnlineAnalytics() { return Services().OnlineAnalytics(); }
    static engine::AppAnalytics& AppAnalytics() { return Services().AppAnalytics(); }
    static engine::RemoteValues& RemoteValues() { return Services().RemoteValues(); }
    static engine::JavaBridge& Java() { return Services().Java(); }

    void BeginFrame(double realSeconds) {
        if (services) services->BeginFrame(realSeconds);
    }
    void Stop() {
        if (services) services->Stop();
    }

private:
    static DeviceServices& Services() {
        if (!Instance().services) throw std::logic_error("This engine was set up without device services");
        return *Instance().services;
    }

    DeviceServices* services;
};

}  // namespace engine
