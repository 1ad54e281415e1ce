#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/enum.h"

namespace engine {

using AnalyticsValue = std::variant<int64_t, float, double, std::string>;
/// An event's parameters by name, in the order given.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;
using TextParameters = std::vector<std::pair<std::string, std::string>>;

/// A number is written in its shortest form: 12.5 is "12.5".
TextParameters AsText(const AnalyticsParameters& parameters);

/// The engine's own online analytics. It answers on the main thread, at the start of a later frame.
class OnlineAnalytics {
public:
    /// Gets the message of a failure, or nothing.
    using Completion = std::function<void(std::optional<std::string> failure)>;

    virtual ~OnlineAnalytics() = default;

    virtual void Initialize(std::function<void()> onDone) = 0;
    virtual void CheckForRequiredConsents(Completion onDone) = 0;
    virtual void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableOther);

/// The app's registration with the publisher's back end.
struct AnalyticsApp {
    std::string Name;
};

/// The publisher's analytics. It is usable once its dependencies have been found available.
class AppAnalytics {
public:
    virtual ~AppAnalytics() = default;

    /// Answers on a worker thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    /// May be asked on any thread.
    virtual const AnalyticsApp& DefaultApp() const = 0;
    virtual void LogEvent(const std::string& name, const TextParameters& parameters) = 0;
};

}  // namespace engine
