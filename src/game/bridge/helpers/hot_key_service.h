#pragma once

#include "engine/scene/behaviour.h"
#include "game/game.h"

namespace game {

/// The scene's place for keyboard shortcuts, of which the game has none.
class HotKeyService final : public Behaviour {};

}  // namespace game
