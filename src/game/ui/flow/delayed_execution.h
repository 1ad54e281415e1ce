#pragma once

#include <functional>

#include "engine/ecs/system.h"
#include "game/game.h"

namespace game {

/// Something to do once, after that many seconds of game time.
struct DelayedAction {
    float Delay = 0;
    float CurrentDelay = 0;
    std::function<void()> ActionToExecute;
};

/// Runs the delayed actions that are due.
class DelayedExecutionSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<DelayedAction>> delayedActions;
};

}  // namespace game
