/*
 * Holds the looks of the level map and the timings of the move from one level to the next.
 * LevelsMapData has a cell for each level, the sprites and offsets that the cells share, and the
 * durations, delays and eases of the steps. The small show and hide records bundle those values
 * for a pointer or a bubble.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/tween/ease.h"
#include "game/game.h"

namespace game {

/// One level on the map.
struct LevelsMapCellData {
    std::string LevelName;
    Sprite BackgroundSprite;
    Sprite LevelMarkerSprite;
    Sprite PassedLevelMarkerSprite;
    Vector2 LevelMarkerOffset;
    /// What the mobs look like in that level.
    Asset<Material> MobMaterial;
    FIELDS(LevelName, BackgroundSprite, LevelMarkerSprite, PassedLevelMarkerSprite, LevelMarkerOffset, MobMaterial)
};

// A show step has a delay beside its duration; the hide record has none.
struct LevelsMapShowAnimationData {
    float Duration = 0;
    float Delay = 0;
    // Qualified because the member Ease hides the type of that name inside the struct.
    // LevelsMapData has no such member and can use the short name.
    engine::Ease Ease = engine::Ease::OutQuad;
    FIELDS(Duration, Delay, Ease)
};

struct LevelsMapHideAnimationData {
    float Duration = 0;
    engine::Ease Ease = engine::Ease::OutQuad;
    FIELDS(Duration, Ease)
};

/// The map of levels, and the steps of its animation from one level to the next. Times are in seconds.
struct LevelsMapData {
    // May not be empty, which OnLoaded checks.
    std::vector<LevelsMapCellData> MapCells;
    Sprite LockedLevelMarkerSprite;
    Sprite WaypointSprite;
    Sprite CompletedWaypointSprite;
    Vector2 LevelNameOffset;
    Vector2 GoToLevelBubbleOffset;
    Vector2 ComingSoonLevelsMapPartOffset;
    // Both components have to be above zero. OnLoaded tests the smaller one, so (0.5, 0) fails on
    // its y even though x would do.
    Vector2 DottedLineDelta;
    float DelayBeforeDots = 0;
    float DelayBetweenDots = 0;
    float HideLockedLevelMarkerDuration = 0;
    Ease HideLockedLevelMarkerEase = Ease::OutQuad;
    float ShowLevelMarkerDuration = 0;
    Ease ShowLevelMarkerDurationEase = Ease::OutQuad;
    float DelayBeforeBlackHole = 0;
    float BlackHoleAnimationDuration = 0;
    Ease BlackHoleAnimationEase = Ease::OutQuad;
    LevelsMapShowAnimationData CurrentLevelPointerShowData;
    LevelsMapShowAnimationData NextLevelBubbleShowData;
    LevelsMapHideAnimationData NextLevelBubbleHideData;
    FIELDS(MapCells, LockedLevelMarkerSprite, WaypointSprite, CompletedWaypointSprite, LevelNameOffset,
           GoToLevelBubbleOffset, ComingSoonLevelsMapPartOffset, DottedLineDelta, DelayBeforeDots, DelayBetweenDots,
           HideLockedLevelMarkerDuration, HideLockedLevelMarkerEase, ShowLevelMarkerDuration,
           ShowLevelMarkerDurationEase, DelayBeforeBlackHole, BlackHoleAnimationDuration, BlackHoleAnimationEase,
           CurrentLevelPointerShowData, NextLevelBubbleShowData, NextLevelBubbleHideData)
    void OnLoaded(const Content& source) const;
};

}  // namespace game
