#pragma once

#include <vector>

#include "engine/render/fwd.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/game.h"

namespace game {

/// A slice of the spawn ring. Angles are in degrees, from +x towards +z.
struct SpawnSector {
    float AngelFrom = 0;
    float AngelTo = 0;
    std::vector<Vector3> SpawnPositions;
    /// The number of living mobs in it.
    int Fullness = 0;
};

/// The centre of a level. It stands at the origin, so a mob's distance from it is the length of the mob's position.
struct Hole {
    Ref<engine::Transform> Transform;
    std::vector<Ref<ParticleSystem>> ParticleSystems;

    float SpawnRadius = 0;
    int SpawnPointsCount = 0;
    int SpawnSectorsCount = 0;
    /// How far beyond the edge mobs stop and wait.
    float MobsRadiusOffset = 0;

    // The circles on which the first crowd stands.
    float InitialCirclesOffset = 0;
    float InitialSegmentsStep = 0;
    int InitialCirclesCount = 0;
    float InitialRadiusStep = 0;
    float InitialNoiseFactor = 0;
    std::vector<Vector3> InitialPositions;

    /// What decides who falls. The object's scale may still be catching up with it.
    float Radius = 0;
    std::vector<SpawnSector> SpawnSectors;
    /// For each sector, the point that it hands out next.
    std::vector<int> SpawnSectorsUsedIndices;

    bool IsWideningInProcess = false;
    bool IsWideningFinishInProcess = false;
    float CurrentWideningTime = 0;
    Sequence IncreaseSequence;
    Sequence WideningSequence;

    FIELDS(SpawnRadius, SpawnPointsCount, SpawnSectorsCount, MobsRadiusOffset, InitialCirclesOffset,
           InitialSegmentsStep, InitialCirclesCount, InitialRadiusStep, InitialNoiseFactor)
    void OnLoaded(const Content& source) const;
};

}  // namespace game
