#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/behaviour.h"
#include "game/game.h"

namespace game {

/// Catches the eye by playing an animator's "Blink" every so many seconds.
class HudElementBlink final : public Behaviour {
public:
    FIELDS(animator, blinkCooldown, blinkStartOffset)

private:
    void OnCreate() override { currentTimeWithoutBlink = blinkStartOffset; }
    void Update() override;

    Ref<Animator> animator;
    float blinkCooldown = 0;
    float blinkStartOffset = 0;
    float currentTimeWithoutBlink = 0;
};

}  // namespace game
