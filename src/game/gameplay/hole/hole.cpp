/*
 * Collects the hole's transform and particle systems from its scene object, and checks at load the
 * settings from which the spawn ring and the first crowd's circles are computed.
 */
#include "game/gameplay/hole/hole.h"

#include "engine/render/particle_system.h"
#include "game/bridge/provider.h"
#include "game/data/checks.h"
#include "game/gameplay/hole/spawn_ring.h"

namespace game {

class HoleProvider final : public EcsComponentProvider<Hole> {
    void Prepare(EcsEntitySceneObject&) override {
        Component.Transform = GetTransform();
        for (ParticleSystem* particles : Object().GetComponentsInChildren<ParticleSystem>()) {
            Component.ParticleSystems.emplace_back(particles);
        }
    }
};
REGISTER_COMPONENT(HoleProvider);

void Hole::OnLoaded(const Content& source) const {
    RequirePositive(source, "SpawnRadius", SpawnRadius);
    RequirePositive(source, "SpawnSectorsCount", SpawnSectorsCount);
    // The real sectors are built, because how the points fall into them depends on both counts.
    // With 8 points in 8 sectors the last one holds only the point at 315 degrees, as none is made
    // at 360, and the check fails.
    for (const SpawnSector& sector : BuildSpawnSectors(*this)) {
        source.Field("SpawnPointsCount")
            .Require(sector.SpawnPositions.size() >= 2, "two points or more in each sector");
    }

    RequirePositive(source, "InitialCirclesCount", InitialCirclesCount);
    RequirePositive(source, "InitialSegmentsStep", InitialSegmentsStep);
    // The offset alone stands for a hole of radius 0. With an offset of 1, a step of 10 rounds
    // 0.63 up to one position and passes, while a step of 20 rounds 0.31 down to none.
    source.Field("InitialSegmentsStep")
        .Require(CountOnCircle(InitialCirclesOffset, InitialSegmentsStep) > 0,
                 "a step that fits on the first circle, however small the hole is");
}

}  // namespace game
