/*
 * Adds up frame time and restarts the blink animation when the sum reaches the cooldown.
 */
#include "game/ui/buttons/hud_element_blink.h"

#include "engine/base/hash.h"
#include "engine/base/time.h"
#include "engine/scene/component_type.h"

namespace game {
namespace {

constexpr int32_t BlinkHash = NameHash("Blink");

}  // namespace

REGISTER_COMPONENT(HudElementBlink);

void HudElementBlink::Update() {
    currentTimeWithoutBlink += Time::Delta();
    if (currentTimeWithoutBlink < blinkCooldown) return;
    animator->CrossFade(BlinkHash, 0);
    // The overshoot is dropped, so one long frame gives one blink.
    currentTimeWithoutBlink = 0;
}

}  // namespace game
