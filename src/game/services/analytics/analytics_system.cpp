/*
 * Reports the first interaction that the system sees, using two flags that each work once. The
 * system's own flag lets a single report through, and the one in RuntimeData keeps a later
 * instance from repeating the first-tap event.
 */
#include "game/services/analytics/analytics_system.h"

#include <utility>

#include "game/data/runtime_data.h"
#include "game/save/save_data.h"
#include "game/services/analytics/game_analytics_service.h"

namespace game {

void AnalyticsSystem::Run() {
    for (auto [entity, input] : inputs) {
        // The order of the test matters: the flag is set only when the input interacts, so idle
        // frames do not use it up.
        if (input.IsInteracts && !std::exchange(isFirstTapHappened, true)) ReportFirstTap();
    }
}

void AnalyticsSystem::ReportFirstTap() const {
    if (!std::exchange(runtimeData->isFirstTapEventAlreadySent, true)) {
        analyticsService->SendEvent(AnalyticKeys::FirstTap, {{Params::Level, saveData->LevelNumber()}});
    }
    if (!saveData->IsCompleteGame) {
        analyticsService->SendProgressionEvent(fmt::format("{}_{}", AnalyticKeys::Level, saveData->LevelNumber()),
                                               {{Params::LevelPlayTime, saveData->LevelPlayedTime()}},
                                               ProgressionStatus::Start);
    }
}

}  // namespace game
