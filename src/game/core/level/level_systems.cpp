/*
 * Serves two kinds of request left in the world: one moves the game to another level through a
 * fade, the other changes the gameplay state.
 */
#include "game/core/level/level_systems.h"

#include "engine/base/log.h"
#include "game/core/game_controller.h"
#include "game/data/config/economics_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/save/save_data.h"
#include "game/save/save_systems.h"

namespace game {

void LevelControllerSystem::Run() {
    if (goToLevelRequestsFilter.IsEmpty()) return;

    // The first request decides and others are ignored. The index is stored before the switch
    // because GameplayController::OnEnter reads it to pick the scene.
    saveData->LevelIndex = goToLevelRequestsFilter.First().Get<GoToLevelRequest>().LevelIndex;
    // A switch asked for during another one's fade finds this level, and this system, gone.
    const auto atFullFade = [this, level = Owner(*world)] {
        if (level.IsAlive()) OnFadeComplete();
    };
    gameController->ChangeGameState({GameState::Gameplay, true, atFullFade});
}

void LevelControllerSystem::OnFadeComplete() {
    // Level 0 starts with fresh soft currency. It is set before the save, so the record holds the
    // new amount.
    if (saveData->LevelIndex == 0) runtimeData->SetSoftCurrency(staticData->Economics().StartCurrencyAfterPrestige);
    saveAndLoadProgressSystem->SaveProgress();
}

void ChangeGameplayStateSystem::Run() {
    for (auto [entity, request] : changeGameplayStateEventsFilter) {
        if (request.NextGameplayState == GameplayState::None) {
            throw std::invalid_argument(fmt::format("Invalid next state: {}", request.NextGameplayState));
        }
        // With several requests in one frame, the last one stands.
        runtimeData->GameplayState = request.NextGameplayState;
        Log::Info("Gameplay state changed to {}", runtimeData->GameplayState);
    }
}

}  // namespace game
