#pragma once

#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

/// What a level is doing. Spawning, cooldowns and offers advance only in MainGameplay.
NAMED_ENUM(GameplayState, None = 0, MainGameplay = 10, NarrativeSequence = 20, NoInternet = 30, LevelFinished = 50);

}  // namespace game
