#pragma once

#include "game/game.h"

namespace game {

// The schedule clears these after a frame. Nothing posts them.

struct ChangeHeroSkinEvent {};

struct RecievedPurchaseCompleteEvent {};

}  // namespace game
