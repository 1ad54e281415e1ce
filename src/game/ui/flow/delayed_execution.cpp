#include "game/ui/flow/delayed_execution.h"

#include "engine/base/time.h"

namespace game {

void DelayedExecutionSystem::Run() {
    for (auto [entity, delayed] : delayedActions) {
        delayed.CurrentDelay += Time::Delta();
        if (delayed.CurrentDelay < delayed.Delay) continue;

        // The action may destroy the entity, and must not go with it while it runs.
        if (const auto action = std::move(delayed.ActionToExecute)) action();
        if (entity) entity.Remove<DelayedAction>();
    }
}

}  // namespace game
