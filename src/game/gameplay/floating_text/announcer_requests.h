#pragma once

#include <string>

#include "engine/base/math.h"
#include "game/game.h"

namespace game {

/// Asks for a text that pops up in the world, drifts and fades.
struct CreateMiniAnnouncerRequest {
    Vector3 TargetPosition;
    /// Rich text.
    std::string Value;
    /// How long it holds, in seconds. Up to 0.01 means the default.
    float CustomTime = 0;
    float RandomCircleRadius = 0;
};

/// Asks for an amount that pops up in the world and counts its tips on.
struct CashMiniAnnouncerCreateRequest {
    Vector3 TargetPosition;
    int StartValue = 0;
    int TipsValue = 0;
};

}  // namespace game
