#pragma once

#include <memory>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/base/signal.h"
#include "game/core/states/game_state_controller.h"
#include "game/core/states/init_operation.h"
#include "game/data/fwd.h"

namespace game {

/// Runs the start-up steps one after another, then asks for gameplay.
class InitController final : public GameStateController {
public:
    InitController(game::GameController& owner, Asset<StaticData> staticData)
        : GameStateController(owner), staticData(std::move(staticData)) {}

    Routine OnEnter() override;

    /// After each step, with 0 for the first and 1 for the last.
    static inline Signal<float> InitProgressChanged;

private:
    void CreateSteps();

    Asset<StaticData> staticData;
    /// Kept for the whole run, because one of them owns the services that it made.
    std::vector<std::unique_ptr<IInitOperation>> steps;
};

}  // namespace game
