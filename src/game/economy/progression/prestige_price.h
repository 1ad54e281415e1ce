#pragma once

#include "engine/base/large_number.h"
#include "game/data/fwd.h"
#include "game/game.h"

namespace game {

/// The price of the stage after the running level's.
LargeNumber NextPrestigePrice(const StaticData& staticData, const RuntimeData& runtimeData);
/// What is set against that price: the money spent on upgrades or the balance, as the economics say.
LargeNumber PrestigeFunds(const StaticData& staticData, const RuntimeData& runtimeData);

}  // namespace game
