#pragma once

#include <string>

#include "engine/device/analytics.h"
#include "game/game.h"

namespace game {

/// Where the player is in something that has a beginning and an end.
NAMED_ENUM(ProgressionStatus, None = 0, Start = 1, Complete = 2, Fail = 3);

/// Reports what the player does, as named events: `SendEvent(AnalyticKeys::BuyPrestige, {{Params::Level, level}})`.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticsParameters& customValues) = 0;
    virtual void SendProgressionEvent(const std::string& eventName, const AnalyticsParameters& customValues,
                                      ProgressionStatus progressionStatus) = 0;
};

/// Reports nothing.
class TestAnalyticsService final : public IAnalyticsService {
public:
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const AnalyticsParameters&) override {}
    void SendProgressionEvent(const std::string&, const AnalyticsParameters&, ProgressionStatus) override {}
};

}  // namespace game
