#pragma once

#include "engine/assets/fields.h"
#include "engine/base/enum.h"
#include "engine/tween/ease.h"
#include "game/data/ids/death_cause.h"
#include "game/data/lookup.h"
#include "game/game.h"

namespace game {

NAMED_ENUM(PositionSlotSide, None = 0, Left = 1, Top = 2, Right = 3, Bottom = 4);

struct MobSpawnPoint {
    float AngleFrom = 0;
    float AngleTo = 0;
    float Distance = 0;
    FIELDS(AngleFrom, AngleTo, Distance)
};

/// How mobs fall and when they pay. Times are in seconds.
struct MobsData {
    Lookup<DeathCause, float> DyingProfitDelays;
    /// A layout by sides, which the spawn ring does not use.
    Lookup<PositionSlotSide, MobSpawnPoint> MobSpawnPoints;
    float MobFallRotateAngle = 0;
    float MobFallRotateTime = 0;
    Ease MobFallRotateEase = Ease::OutQuad;
    float MobFallTime = 0;
    Ease MobFallEase = Ease::OutQuad;
    /// The radius of the circle on which big mobs appear.
    float BigMobsSpawnOnTopDistance = 0;
    /// What a touch adds to a big mob's speed.
    float BigMobsAdditionalSpeed = 0;
    FIELDS(DyingProfitDelays, MobSpawnPoints, MobFallRotateAngle, MobFallRotateTime, MobFallRotateEase, MobFallTime,
           MobFallEase, BigMobsSpawnOnTopDistance, BigMobsAdditionalSpeed)
};

}  // namespace game
