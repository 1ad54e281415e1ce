/*
 * Finds the level's landmarks by object name and component type, then refuses a scene that lacks a
 * required one. Init has to run once the scene's objects exist, and before anything reads the
 * links.
 */
#include "game/data/gameplay_scene_data.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "game/narrative/narrative_data.h"

namespace game {

REGISTER_COMPONENT(GameplaySceneData);
REGISTER_COMPONENT(LevelDataProvider);

void GameplaySceneData::Init() {
    PoolsRootsData = {.Root = Scenes::FindObject("Level"), .PoolsRoot = Scenes::FindObject("Pools")};
    PoolCapacitiesProvider = Scenes::FindComponent<game::PoolCapacitiesProvider>();
    LevelDataProvider = Scenes::FindComponent<game::LevelDataProvider>();
    Narrative = Scenes::FindComponent<NarrativeData>();
    CheckLinksAndData();
}

void GameplaySceneData::CheckLinksAndData() const {
    // Four links are required. Narrative is not tested, so a level without a story passes.
    if (PoolsRootsData.Root && PoolsRootsData.PoolsRoot && PoolCapacitiesProvider && LevelDataProvider) return;
    throw ContentError(Where(),
                       "expected objects named Level and Pools, a PoolCapacitiesProvider and a LevelDataProvider");
}

}  // namespace game
