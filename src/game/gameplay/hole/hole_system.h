#pragma once

#include "game/gameplay/abilities/ability_flow_system.h"
#include "game/gameplay/dying/dying.h"
#include "game/gameplay/hole/hole.h"
#include "game/gameplay/mobs/mob.h"

namespace game {

struct HoleData;

/// Lays out the ground around the hole, keeps the hole as large as its upgrade says, and widens it for a while
/// whenever that ability is ready.
class HoleSystem final : public AbilityFlowSystem {
public:
    HoleSystem() : AbilityFlowSystem(AbilityType::HoleWidening) {}

    void Init() override { InitHoles(); }
    void Run() override;
    void Destroy() override;

private:
    void InitHoles();
    static std::vector<Vector3> GetInitialPositions(const Hole& hole);
    void UpdateHoleSize(ecs::Entity holeEntity, Hole& hole, bool isWithAnimation);
    void CountMobsInSectors(Hole& hole);

    void StartWidening(ecs::Entity holeEntity, Hole& hole);
    void UpdateWidening(ecs::Entity holeEntity, Hole& hole);
    void FinishWidening(ecs::Entity holeEntity, Hole& hole);
    void OnWideningOver(ecs::Entity holeEntity);
    /// Takes the radius and the object's scale there together.
    Sequence TweenRadius(ecs::Entity holeEntity, float radius, float duration) const;

    const HoleData& Config() const;

    ecs::Filter<With<Hole>> holes;
    ecs::Filter<With<Mob>, Without<Dying>> mobs;
};

}  // namespace game
