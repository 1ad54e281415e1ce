#pragma once

#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/data/level_requests.h"

namespace game {

class EquipmentService;
class RewardsService;

/// Carries state between the level and the progress record: onto the entities when the level starts, and back into
/// the record, and so into the file, when a save is asked for.
class SaveAndLoadProgressSystem final : public ecs::RunSystem {
public:
    void Init() override { LoadProgress(); }
    void Run() override;

    /// Does nothing while saving is suspended.
    void SaveProgress();
    /// Brings the record's copied lists up to date with the fields that are changed in place. Writes no file.
    void CopyToRecord();

private:
    void LoadProgress();

    ecs::Inject<RewardsService> rewardsService;
    ecs::Inject<EquipmentService> equipmentService;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<SaveData> saveData;
    ecs::Inject<ecs::World> world;
    ecs::Filter<With<SaveProgressRequest>> requests;
};

/// Asks for a save at a steady pace of scaled time.
class AutoSaveProgressSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    static constexpr float Interval = 15;

    ecs::Inject<ecs::World> world;
    float currentAutoSaveTime = 0;
};

}  // namespace game
