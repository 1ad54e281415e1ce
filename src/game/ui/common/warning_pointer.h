#pragma once

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "game/game.h"

namespace game {

/// The wobbling mark that says something can be bought or claimed.
class WarningPointer final : public Component {
public:
    /// Its owner calls this in every frame.
    void CustomUpdate(bool isVisible);

private:
    Tween idleAnimationTween;
};

}  // namespace game
