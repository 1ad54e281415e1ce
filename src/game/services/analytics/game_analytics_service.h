#pragma once

#include "engine/scene/behaviour.h"
#include "game/game.h"
#include "game/services/analytics/analytic_keys.h"
#include "game/services/analytics/analytics_service.h"

namespace game {

/// Sends every event to the engine's online analytics and, once that is ready, to the publisher's back end.
class GameAnalyticsService final : public Behaviour, public IAnalyticsService {
public:
    /// Neither back end needs anything from start-up.
    void Init() {}

    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const AnalyticsParameters& customValues) override;
    /// Only Start and Complete are reported.
    void SendProgressionEvent(const std::string& eventName, const AnalyticsParameters& customValues,
                              ProgressionStatus progressionStatus) override;

private:
    void Start() override;
};

}  // namespace game
