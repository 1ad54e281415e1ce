#pragma once

#include <map>
#include <memory>
#include <queue>

#include "engine/assets/resources.h"
#include "engine/scene/behaviour.h"
#include "game/core/game_state.h"
#include "game/core/states/game_state_controller.h"
#include "game/data/fwd.h"

namespace game {

class FadeTransition;

/// The top of the game: a state machine on the boot scene that goes from start-up into gameplay, and from one level
/// to the next. Switches run one at a time, in the order asked.
class GameController final : public Behaviour {
public:
    void ChangeGameState(GameStateSwitch request) { gameStateQueue.push(std::move(request)); }
    GameState State() const { return gameState; }

    FIELDS(staticData, fadeTransition)
    void OnLoaded(const Content& source) const;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    Routine Switch(GameStateSwitch request);

    Asset<StaticData> staticData;
    Ref<FadeTransition> fadeTransition;
    std::queue<GameStateSwitch> gameStateQueue;
    std::map<GameState, std::unique_ptr<GameStateController>> statesControllers;
    GameStateController* currentGameStateController = nullptr;
    GameState gameState = GameState::None;
};

}  // namespace game
