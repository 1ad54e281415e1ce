#pragma once

#include "engine/assets/fields.h"
#include "engine/base/math.h"
#include "engine/tween/ease.h"
#include "game/data/ids/ability_type.h"
#include "game/data/lookup.h"
#include "game/game.h"

namespace game {

/// How the hole widens for a while, and how it grows after an upgrade.
struct HoleData {
    /// What a widening adds to the radius.
    float RadiusOffset = 0;
    float WideningStartDuration = 0;
    float WideningFinishDuration = 0;
    Ease WideningEase = Ease::OutQuad;
    float WideningParticlesSpeed = 1;
    /// From the start of a widening to the start of its shrinking.
    float WideningTotalTime = 0;
    /// The hole object's scale for each unit of radius.
    float HoleSizeFactor = 1;
    float IncreaseDuration = 0;
    Ease IncreaseEase = Ease::OutQuad;
    FIELDS(RadiusOffset, WideningStartDuration, WideningFinishDuration, WideningEase, WideningParticlesSpeed,
           WideningTotalTime, HoleSizeFactor, IncreaseDuration, IncreaseEase)
};

struct TentacleData {
    float StartAngle = 0;
    float OffsetFromHoleEdge = 0;
    Vector3 VfxSmashOffset;
    float Lifetime = 0;
    FIELDS(StartAngle, OffsetFromHoleEdge, VfxSmashOffset, Lifetime)
};

struct MeteorRainData {
    Vector3 SpawnCenterPosition;
    float SpawnBaseRadius = 0;
    float SpawnRadiusMobsFactor = 0;
    Vector3 MovementDirection;
    FIELDS(SpawnCenterPosition, SpawnBaseRadius, SpawnRadiusMobsFactor, MovementDirection)
};

struct TornadoData {
    Vector3 StartPosition;
    float FinishX = 0;
    FIELDS(StartPosition, FinishX)
};

using AbilitiesInitialTimingData = Lookup<AbilityType, float>;
using AbilitiesProfitMultiplierData = Lookup<AbilityType, float>;

/// What upgrades do not change about the hole and the abilities. Times are in seconds.
struct AbilitiesData {
    HoleData Hole;
    TentacleData Tentacle;
    MeteorRainData MeteorRain;
    TornadoData Tornado;
    AbilitiesInitialTimingData InitialTiming;
    AbilitiesProfitMultiplierData ProfitMultipliers;
    FIELDS(Hole, Tentacle, MeteorRain, Tornado, InitialTiming, ProfitMultipliers)
};

}  // namespace game
