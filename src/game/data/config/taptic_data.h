#pragma once

#include "engine/assets/fields.h"
#include "engine/base/enum.h"
#include "game/data/lookup.h"
#include "game/game.h"

namespace game {

NAMED_ENUM(VibrationAction, None = 0, Standard = 1, ItemInteraction = 2, CutterOverload = 3);

/// The seconds between two vibrations of one kind.
struct TapticData {
    Lookup<VibrationAction, float> Cooldowns;
    FIELDS(Cooldowns)
};

}  // namespace game
