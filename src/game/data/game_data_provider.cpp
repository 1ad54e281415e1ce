/*
 * Fills the provider in two steps, configuration and live state first, then the progress record.
 * The order matters, because loading reads the level list and writes into the existing
 * RuntimeData.
 */
#include "game/data/game_data_provider.h"

#include "engine/render/camera.h"
#include "game/data/config/game_flow_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/save/save_data_repair.h"
#include "game/save/save_data_service.h"

namespace game {

void GameDataProvider::InitStaticAndRuntimeData(Asset<game::StaticData> root) {
    staticData = std::move(root);
    staticData->Init();
    runtimeData.emplace().MainCamera = Camera::Main();
}

void GameDataProvider::LoadSaveData() {
    saveData = Service<SaveDataService>::Get().Load();
    RepairLevelIndex(*saveData, static_cast<int>(staticData->GameFlow().LevelsScenesPaths.size()));
    RuntimeData().Init(*saveData);
}

void GameDataProvider::Shutdown() {
    // SaveData() throws if LoadSaveData has not run, so nothing is written then.
    Service<SaveDataService>::Get().Save(SaveData());
}

}  // namespace game
