#pragma once

#include "engine/assets/fields.h"
#include "game/game.h"

namespace game {

/// What a touch on the ground reaches.
struct InputData {
    float TouchRadius = 1;
    /// The most mobs that one touch collects in one frame.
    int MobsMaxCountPerTouch = 0;
    FIELDS(TouchRadius, MobsMaxCountPerTouch)
};

}  // namespace game
