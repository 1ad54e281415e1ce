/*
 * Keeps the hole's radius and the scale of its object in line with the current size, and runs the
 * widening ability. Init prepares the sectors and the places for the first crowd. After that, each
 * run either continues a widening or, when none is under way, adopts a changed size or tries to
 * start one, and then recounts the mobs. A widening opens, stays until its time is up, and closes;
 * the callback at the end of the closing gives the turn back.
 */
#include "game/gameplay/hole/hole_system.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "game/data/config/abilities_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/gameplay/hole/spawn_ring.h"

namespace game {
namespace {

void SetParticlesSpeed(const Hole& hole, float speed) {
    for (const Ref<ParticleSystem>& particles : hole.ParticleSystems) particles->simulationSpeed = speed;
}

}  // namespace

void HoleSystem::Run() {
    for (auto [entity, hole] : holes) {
        if (hole.IsWideningInProcess) {
            UpdateWidening(entity, hole);
            // During a widening, changes of size wait and the sectors keep their last count. A
            // HoleSize that changed in the meantime is picked up when the hole closes.
            continue;
        }
        // UpdateHoleSize sets Radius at once, so the next run finds the two equal and does not
        // restart the animation.
        if (!Approximately(hole.Radius, runtimeData->HoleSize)) {
            UpdateHoleSize(entity, hole, true);
        } else if (TryFireInTurn()) {
            StartWidening(entity, hole);
        }
        CountMobsInSectors(hole);
    }
}

void HoleSystem::Destroy() {
    for (auto [entity, hole] : holes) {
        hole.IncreaseSequence.Kill();
        hole.WideningSequence.Kill();
    }
}

void HoleSystem::InitHoles() {
    for (auto [entity, hole] : holes) {
        hole.SpawnSectors = BuildSpawnSectors(hole);
        hole.SpawnSectorsUsedIndices.assign(hole.SpawnSectors.size(), 0);
        // The size has to be set before GetInitialPositions, which measures its first circle from
        // hole.Radius.
        UpdateHoleSize(entity, hole, false);
        hole.InitialPositions = GetInitialPositions(hole);
    }
    // FallableSystem reaches the hole through this entity, so it must be set before that system
    // looks for falls.
    runtimeData->MainHoleEntity = holes.First();
}

std::vector<Vector3> HoleSystem::GetInitialPositions(const Hole& hole) {
    std::vector<Vector3> positions;
    float radius = hole.Radius + hole.InitialCirclesOffset;
    for (int circle = 0; circle < hole.InitialCirclesCount; ++circle) {
        // With a radius of 5 and a step of 2, 31.4 / 2 rounds to 16 positions, 22.5 degrees apart.
        // The count is taken anew for each circle, so wider ones hold more. A count of 0 skips the
        // inner loop, and with it the division by count.
        const int count = CountOnCircle(radius, hole.InitialSegmentsStep);
        float angle = 0;
        for (int i = 0; i < count; ++i) {
            const float noiseX = Random::Range(0.0f, hole.InitialNoiseFactor);
            const float noiseZ = Random::Range(0.0f, hole.InitialNoiseFactor);
            positions.push_back(PointOnCircle(angle, radius) + Vector3(noiseX, 0, noiseZ));
            angle += 360.0f / static_cast<float>(count);
        }
        radius += hole.InitialRadiusStep;
    }
    return positions;
}

void HoleSystem::UpdateHoleSize(ecs::Entity holeEntity, Hole& hole, bool isWithAnimation) {
    hole.Radius = runtimeData->HoleSize;
    // An unfinished growth is brought to its end first, so that the old and the new one do not
    // both drive the scale.
    hole.IncreaseSequence.CompleteAndKill();
    const float duration = isWithAnimation ? Config().IncreaseDuration : 0;
    const Tween growth = TweenScale(*hole.Transform, hole.Radius * Config().HoleSizeFactor, duration);
    hole.IncreaseSequence = NewSequence(holeEntity).Append(growth.SetEase(Config().IncreaseEase));
}

void HoleSystem::CountMobsInSectors(Hole& hole) {
    // Counting from zero each time means that nothing has to be updated when a mob dies or walks
    // into another sector. A mob for which no sector is found is left out.
    for (SpawnSector& sector : hole.SpawnSectors) sector.Fullness = 0;
    for (auto [entity, mob] : mobs) {
        if (SpawnSector* sector = FindSpawnSector(hole, mob.Transform->Position())) ++sector->Fullness;
    }
}

void HoleSystem::StartWidening(ecs::Entity holeEntity, Hole& hole) {
    // The turn taken here is given back in OnWideningOver, at the end of the closing sequence.
    TakeTurn();
    hole.IsWideningInProcess = true;
    hole.CurrentWideningTime = 0;
    SetParticlesSpeed(hole, Config().WideningParticlesSpeed);
    hole.WideningSequence =
        TweenRadius(holeEntity, hole.Radius + Config().RadiusOffset, Config().WideningStartDuration);
}

void HoleSystem::UpdateWidening(ecs::Entity holeEntity, Hole& hole) {
    // Once the closing has begun the clock stops. Without this check, every later run would be
    // past the total time and start the closing again.
    if (hole.IsWideningFinishInProcess) return;
    hole.CurrentWideningTime += Time::Delta();
    // The clock starts with the opening, so the total includes it: with a total of 5 and an
    // opening of 1, the hole stays fully wide for 4. The closing comes on top.
    if (hole.CurrentWideningTime >= Config().WideningTotalTime) FinishWidening(holeEntity, hole);
}

void HoleSystem::FinishWidening(ecs::Entity holeEntity, Hole& hole) {
    hole.IsWideningFinishInProcess = true;
    // An opening longer than the total time would still be playing, and would work against the
    // closing.
    hole.WideningSequence.Kill();
    // The hole closes to the current HoleSize, not to the radius it opened from.
    hole.WideningSequence = TweenRadius(holeEntity, runtimeData->HoleSize, Config().WideningFinishDuration)
                                .AppendCallback([this, holeEntity] { OnWideningOver(holeEntity); });
}

void HoleSystem::OnWideningOver(ecs::Entity holeEntity) {
    Hole& hole = holeEntity.Get<Hole>();
    EndTurn();
    hole.IsWideningInProcess = false;
    hole.IsWideningFinishInProcess = false;
    SetParticlesSpeed(hole, 1);
    // HoleSize may have changed again while the hole was closing, so the radius and the scale are
    // set to it once more, without animation.
    UpdateHoleSize(holeEntity, hole, false);
}

Sequence HoleSystem::TweenRadius(ecs::Entity holeEntity, float radius, float duration) const {
    const Hole& hole = holeEntity.Get<Hole>();
    // The setter runs long after this method has returned, so it holds the entity and looks the
    // Hole up on each step instead of keeping a reference.
    const auto setRadius = [holeEntity](float value) { holeEntity.Get<Hole>().Radius = value; };
    return NewSequence(holeEntity)
        .Append(TweenValue(holeEntity, hole.Radius, radius, duration, setRadius).SetEase(Config().WideningEase))
        .Join(TweenScale(*hole.Transform, radius * Config().HoleSizeFactor, duration).SetEase(Config().WideningEase));
}

const HoleData& HoleSystem::Config() const {
    return staticData->Abilities().Hole;
}

}  // namespace game
