#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "game/game.h"

namespace game {

/// Where the levels are among the project's scenes.
struct GameFlowData {
    /// The build index of the first level; every later scene is a level too.
    int FirstLevelSceneIndex = 1;
    FIELDS(FirstLevelSceneIndex)
    void OnLoaded(const Content& source);

    /// The names of the level scenes, by level index.
    std::vector<std::string> LevelsScenesPaths;
};

}  // namespace game
