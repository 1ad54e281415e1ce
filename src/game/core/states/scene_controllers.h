#pragma once

#include "game/core/states/game_state_controller.h"

namespace game {

/// Keeps the current level's scene loaded beside the boot scene. The level starts itself.
class GameplayController final : public GameStateController {
public:
    using GameStateController::GameStateController;

    Routine OnEnter() override;
    Routine OnLeave() override;
};

/// Keeps the levels hub loaded.
class LevelsHubController final : public GameStateController {
public:
    using GameStateController::GameStateController;

    Routine OnEnter() override;
    Routine OnLeave() override;
};

}  // namespace game
