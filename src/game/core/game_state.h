#pragma once

#include <functional>

#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

NAMED_ENUM(GameState, None = 0, Switching = 1, Init = 2, LevelsHub = 3, Gameplay = 4, Shutdown = 5);

struct GameStateSwitch {
    game::GameState GameState = game::GameState::None;
    bool IsFadeNeeded = false;
    /// Called at full fade, or without one just before the old state is left.
    std::function<void()> OnFadeComplete;
};

}  // namespace game
