#pragma once

#include <optional>

#include "engine/assets/resources.h"
#include "game/data/fwd.h"
#include "game/data/runtime_data.h"
#include "game/save/save_data.h"

namespace game {

/// Owns the configuration, the live data and the progress record for the whole run.
class GameDataProvider : public Tracked {
public:
    void InitStaticAndRuntimeData(Asset<game::StaticData> root);
    void LoadSaveData();
    /// Writes the progress record one last time.
    void Shutdown();

    const game::StaticData& StaticData() const { return *staticData; }
    game::RuntimeData& RuntimeData() { return runtimeData.value(); }
    game::SaveData& SaveData() { return saveData.value(); }
    bool HasSaveData() const { return saveData.has_value(); }

private:
    Asset<game::StaticData> staticData;
    std::optional<game::RuntimeData> runtimeData;
    std::optional<game::SaveData> saveData;
};

}  // namespace game
