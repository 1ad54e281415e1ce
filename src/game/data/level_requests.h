#pragma once

#include "game/data/ids/gameplay_state.h"

// What anybody may ask of the level, each on a fresh entity.
namespace game {

/// Fades out, saves and loads that level. Of several in one frame the first counts.
struct GoToLevelRequest {
    int LevelIndex = 0;
};

/// The only way to change RuntimeData::GameplayState. Of several in one frame the last counts.
struct ChangeGameplayStateRequest {
    GameplayState NextGameplayState = GameplayState::None;
};

/// However many come in one frame, there is one save.
struct SaveProgressRequest {};

}  // namespace game
