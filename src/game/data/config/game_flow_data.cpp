/*
 * Lists the names of the level scenes by walking the build from the first level onwards.
 */
#include "game/data/config/game_flow_data.h"

#include <filesystem>

#include "engine/assets/content.h"
#include "engine/scene/scenes.h"

namespace game {

void GameFlowData::OnLoaded(const Content& source) {
    source.Field("FirstLevelSceneIndex").Require(FirstLevelSceneIndex >= 0, "a build index");
    for (int index = FirstLevelSceneIndex; index < Scenes::CountInBuild(); ++index) {
        // The stem drops folders and extension. With a first index of 1, scene 1 becomes entry 0.
        LevelsScenesPaths.push_back(std::filesystem::path(Scenes::PathOf(index)).stem());
    }
}

}  // namespace game
