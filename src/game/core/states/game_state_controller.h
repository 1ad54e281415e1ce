#pragma once

#include "engine/scene/routine.h"
#include "game/game.h"

namespace game {

class GameController;

/// What one game state does when it is entered and left. A switch waits for each routine to end.
class GameStateController {
public:
    explicit GameStateController(game::GameController& owner) : GameController(owner) {}
    virtual ~GameStateController() = default;

    virtual Routine OnEnter() { co_await NextFrame(); }
    virtual Routine OnLeave() { co_await NextFrame(); }

protected:
    game::GameController& GameController;
};

}  // namespace game
