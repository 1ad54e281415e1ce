/*
 * Holds the motion settings of the tutorial: a target pointer driven by speeds and a range, a
 * navigation pointer driven by curves, and a hint with its durations and starting scale and fade.
 */
#pragma once

#include "engine/assets/fields.h"
#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "game/game.h"

namespace game {

struct TargetPointerData {
    Vector3 MoveDirection;
    float MoveSpeed = 0;
    float FlyFrom = 0;
    float FlyTo = 0;
    float RotationSpeed = 0;
    FIELDS(MoveDirection, MoveSpeed, FlyFrom, FlyTo, RotationSpeed)
};

struct NavigationPointerData {
    // Only Z has a curve for movement, and only X and Z have one for scale.
    Curve MoveZCurve;
    Curve ScaleXCurve;
    Curve ScaleZCurve;
    FIELDS(MoveZCurve, ScaleXCurve, ScaleZCurve)
};

struct TutorialHintData {
    float ShowDuration = 0;
    float HideDuration = 0;
    float StartScaleValue = 0;
    float StartFadeValue = 0;
    FIELDS(ShowDuration, HideDuration, StartScaleValue, StartFadeValue)
};

/// How the tutorial's pointers and hints move.
struct TutorialsData {
    // Each type is qualified because its member takes the same name.
    game::TargetPointerData TargetPointerData;
    game::NavigationPointerData NavigationPointerData;
    game::TutorialHintData TutorialHintData;
    FIELDS(TargetPointerData, NavigationPointerData, TutorialHintData)
};

}  // namespace game
