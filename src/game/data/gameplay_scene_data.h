#pragma once

#include "game/bridge/factory/pool_capacities.h"
#include "game/data/level_data.h"

namespace game {

class NarrativeData;

/// The landmarks of the current level scene, looked up once when the level starts.
class GameplaySceneData final : public Component {
public:
    void Init();

    game::PoolsRootsData PoolsRootsData;
    Ref<game::PoolCapacitiesProvider> PoolCapacitiesProvider;
    Ref<game::LevelDataProvider> LevelDataProvider;
    /// Empty in a level without a story.
    Ref<NarrativeData> Narrative;

private:
    void CheckLinksAndData() const;
};

}  // namespace game
