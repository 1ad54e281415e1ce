#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/mesh_renderer.h"
#include "game/bridge/factory/entity_factory.h"
#include "game/bridge/helpers/collections.h"
#include "game/data/config/levels_map_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/economy/equipment/equipment_service.h"
#include "game/gameplay/hole/hole.h"
#include "game/gameplay/mobs/mob_flow_system.h"
#include "game/gameplay/visuals/visual_equipment.h"
#include "game/save/save_data.h"
#include "game/ui/framework/hud_service.h"

namespace game {
namespace {

constexpr float CooldownTolerance = 0.0001f;
/// For this long a killed mob still holds its place, so that it is seen to go before the next one comes.
constexpr float ReplacementDelay = 0.5f;
constexpr float MinMass = 40;
constexpr float MaxMass = 75;
/// In percent, how often a sector that has used its last point goes back to its first and not to its second.
constexpr int FirstPointChance = 45;

}  // namespace

/// Returns its size. A tutorial that the last run left half done is taken back, so that it plays again.
int MobFlowSystem::PrepareFirstCrowd() {
    std::vector<TutorialId>& tutorials = saveData->NarrativeProgress.CompletedTutorialsIds;
    if (IsPushMobsQuestCompleted()) {
        if (!Contains(tutorials, TutorialId::BuyMob)) std::erase(tutorials, TutorialId::OpenMobMenu);
        return runtimeData->MobsCount;
    }
    if (runtimeData->MobsCount != 0) return runtimeData->MobsCount;

    hudService->HideHudElement(HudElementType::ControlPanel, true);
    int& leftToPush = saveData->CurrentMobsInitialCount;
    // Anything but what is left of a first crowd can only come from a damaged file.
    const int wholeCrowd = staticData->Upgrades().MobsInitialCount;
    if (leftToPush <= 0 || leftToPush > wholeCrowd) leftToPush = wholeCrowd;
    std::erase(tutorials, TutorialId::PushMobs);
    return leftToPush;
}

void MobFlowSystem::ProcessMobsSpawn() {
    if (!IsMainGameplay()) return;
    if (mobSpawnCooldown > 0) mobSpawnCooldown -= Time::Delta();
    if (mobSpawnCooldown > CooldownTolerance || CountAliveMobs() >= runtimeData->MobsCount) return;

    world->Post<CreateMobRequest>();
    mobSpawnCooldown = runtimeData->MobSpawnCooldown;
}

int MobFlowSystem::CountAliveMobs() const {
    int count = allMobs.Count();
    for (auto [entity, mob, movement, dying] : dyingMobs) {
        if (dying.DyingTime > ReplacementDelay) --count;
    }
    return count;
}

void MobFlowSystem::ProcessCreateMobRequests() {
    for (const ecs::Entity request : createMobRequests.Entities()) {
        CreateMob(false);
        request.Remove<CreateMobRequest>();
    }
}

void MobFlowSystem::CreateMob(bool isInitialSpawn) {
    Hole& hole = runtimeData->MainHoleEntity.Get<Hole>();
    const Vector3 position = isInitialSpawn ? GetInitialSpawnPosition(hole) : GetSpawnPosition(hole);
    const Vector3 direction = Normalized(hole.Transform->Position() - position);
    if (!isInitialSpawn) factory->Produce(TemplateId::VfxMobSpawn, position);

    const ecs::Entity entity = factory->Produce(TemplateId::Mob, position, LookRotation(direction)).Entity;
    Mob& mob = entity.Get<Mob>();
    mob.State = MobState::Normal;
    mob.Rigidbody->SetMass(Random::Range(MinMass, MaxMass));
    mob.MeshRenderer->SetMaterial(staticData->LevelsMap().MapCells.at(saveData->LevelIndex).MobMaterial);
    RequestEquipmentVisuals();
    entity.Get<RigidbodyMovement>().Direction = direction;
}

void MobFlowSystem::RequestEquipmentVisuals() {
    const EquipmentService::SlotsByType& slotsByType = equipmentService->EquipmentSlotsSet();
    for (const EquipmentType type : staticData->Equipment().EquipmentDisplayedOnMobs) {
        const auto slots = slotsByType.find(type);
        if (slots == slotsByType.end()) continue;
        for (const EquipmentSlotData& slot : slots->second) {
            // An empty slot and an unknown item both come to None, which is a bare head.
            const EquipmentId item = equipmentService->GetEquipmentCharacteristics(slot.EquipmentId).Id;
            world->Post(ChangeVisualEquipmentRequest{.EquipmentType = type, .EquipmentId = item});
        }
    }
}

Vector3 MobFlowSystem::GetSpawnPosition(Hole& hole) {
    const auto sector = std::ranges::min_element(hole.SpawnSectors, {}, &SpawnSector::Fullness);
    ++sector->Fullness;

    int& next = hole.SpawnSectorsUsedIndices[sector - hole.SpawnSectors.begin()];
    const Vector3 position = sector->SpawnPositions[next++];
    if (next >= std::ssize(sector->SpawnPositions)) next = Random::Range(1, 101) > FirstPointChance ? 1 : 0;
    return position;
}

Vector3 MobFlowSystem::GetInitialSpawnPosition(const Hole& hole) const {
    const int positionsCount = static_cast<int>(hole.InitialPositions.size());
    const int placed = movingMobs.Count();
    return hole.InitialPositions[placed < positionsCount ? placed : Random::Range(0, positionsCount)];
}

}  // namespace game
