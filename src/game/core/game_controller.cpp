/*
 * Runs the game's state machine. Start builds a controller for each state that can be entered and
 * queues Init. Update takes one request from the queue and starts Switch, a routine that spans
 * frames: it fades out if asked, leaves the old state, enters the new one and fades back in. Until
 * it ends, the state reads Switching, which holds back the rest of the queue.
 */
#include "game/core/game_controller.h"

#include "engine/base/log.h"
#include "engine/scene/component_type.h"
#include "game/core/fade_transition.h"
#include "game/core/states/init_controller.h"
#include "game/core/states/scene_controllers.h"
#include "game/core/states/shutdown_controller.h"
#include "game/data/game_data_provider.h"
#include "game/data/service.h"
#include "game/data/static_data.h"

namespace game {

REGISTER_COMPONENT(GameController);

void GameController::OnLoaded(const Content& source) const {
    source.Require(staticData && fadeTransition, "staticData and fadeTransition");
}

void GameController::Start() {
    Service<GameController>::Set(this);
    statesControllers[GameState::Init] = std::make_unique<InitController>(*this, staticData);
    statesControllers[GameState::LevelsHub] = std::make_unique<LevelsHubController>(*this);
    statesControllers[GameState::Gameplay] = std::make_unique<GameplayController>(*this);
    statesControllers[GameState::Shutdown] = std::make_unique<ShutdownController>(*this);
    ChangeGameState({GameState::Init});
}

void GameController::Update() {
    if (gameStateQueue.empty() || gameState == GameState::Switching) return;
    GameStateSwitch request = std::move(gameStateQueue.front());
    gameStateQueue.pop();
    StartRoutine(Switch(std::move(request)));
}

void GameController::OnDisable() {
    // The run is ending, so there is no later frame to switch in.
    GameDataProvider* data = Service<GameDataProvider>::Get(true);
    // Enters Shutdown directly, past the queue and without leaving the current state. With no
    // provider or no save data it is skipped.
    if (data && data->HasSaveData()) StartRoutine(statesControllers.at(GameState::Shutdown)->OnEnter());
    StopAllRoutines();
}

// Takes the request by value, because the routine outlives the Update that starts it and a
// reference would dangle.
Routine GameController::Switch(GameStateSwitch request) {
    Log::Info("Changing game state from {} to {}...", gameState, request.GameState);
    gameState = GameState::Switching;

    if (request.IsFadeNeeded) {
        bool isFaded = false;
        fadeTransition->ShowTransition([&isFaded] { isFaded = true; });
        while (!isFaded) co_await NextFrame();
    }
    if (request.OnFadeComplete) request.OnFadeComplete();

    // There is no controller to leave on the first switch, the one into Init.
    if (currentGameStateController) co_await currentGameStateController->OnLeave();
    currentGameStateController = statesControllers.at(request.GameState).get();
    co_await currentGameStateController->OnEnter();

    if (request.IsFadeNeeded) fadeTransition->HideTransition();
    // Set only after OnEnter has finished. A state that asks for the next one from its own OnEnter
    // just queues it, and a later Update picks it up.
    gameState = request.GameState;
    Log::Info("Game state changed to {}", gameState);
}

}  // namespace game
