#pragma once

#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/gameplay/dying/fallable.h"
#include "game/gameplay/mobs/mob.h"
#include "game/gameplay/movement/movement.h"

namespace game {

class EcsEntitySceneObjectFactory;
class EquipmentService;
class HudService;
struct Hole;

/// The life of the crowd: mobs appear on the spawn ring, walk to the hole and queue at its rim, until they are
/// pushed or dropped in.
class MobFlowSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    /// On a mob that has reached the rim.
    struct NearHole {};

    // Spawning, in mob_flow_spawning.cpp.
    int PrepareFirstCrowd();
    void ProcessMobsSpawn();
    int CountAliveMobs() const;
    void ProcessCreateMobRequests();
    void CreateMob(bool isInitialSpawn);
    void RequestEquipmentVisuals();
    static Vector3 GetSpawnPosition(Hole& hole);
    Vector3 GetInitialSpawnPosition(const Hole& hole) const;

    void ProcessMobsStartFalling();
    void ProcessPushMobRequests();
    void TryDropMobNearHole();
    void ProcessMobs();
    float GetWaitingRadius(const Hole& hole) const;
    void ProcessDyingMobs();

    bool IsMainGameplay() const;
    bool IsPushMobsQuestCompleted() const;

    ecs::Inject<HudService> hudService;
    ecs::Inject<EquipmentService> equipmentService;
    ecs::Inject<const StaticData> staticData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<SaveData> saveData;
    ecs::Inject<ecs::World> world;
    ecs::Inject<EcsEntitySceneObjectFactory> factory;

    ecs::Filter<With<Mob>> allMobs;
    ecs::Filter<With<Mob, MobsPusher, RigidbodyMovement>, Without<Dying>> movingMobs;
    ecs::Filter<With<Mob, RigidbodyMovement, Dying>> dyingMobs;
    /// The longest waiting first. A mob leaves it in the moment that it is dropped or killed.
    ecs::Filter<With<Mob, NearHole>, Without<Dying, StartFall>> mobsNearHoleEntities;
    ecs::Filter<With<CreateMobRequest>> createMobRequests;
    ecs::Filter<With<PushMobRequest>> pushMobRequests;

    float mobSpawnCooldown = 0;
    float mobFallTimer = 0;
};

}  // namespace game
