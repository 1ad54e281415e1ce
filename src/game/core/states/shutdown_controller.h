#pragma once

#include "game/core/states/game_state_controller.h"
#include "game/data/game_data_provider.h"
#include "game/data/service.h"

namespace game {

/// The end of the run: the progress record is written one last time.
class ShutdownController final : public GameStateController {
public:
    using GameStateController::GameStateController;

    Routine OnEnter() override {
        Service<GameDataProvider>::Get().Shutdown();
        co_await NextFrame();
    }
};

}  // namespace game
