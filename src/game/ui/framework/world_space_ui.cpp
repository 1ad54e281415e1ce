/*
 * Registers the world-space UI components and drives the interaction indicator through an integer
 * on its animator.
 */
#include "game/ui/framework/world_space_ui.h"

#include "engine/base/hash.h"
#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(WorldSpaceUiService);
REGISTER_COMPONENT(IndicatorUiElement);
REGISTER_COMPONENT(InteractionIndicatorUiElement);

void InteractionIndicatorUiElement::Init(ecs::World& world) {
    WorldSpaceUiElement::Init(world);
    // Set directly, because Hide does nothing while isVisible is false.
    SetState(QuickHideAnimationValue);
}

void InteractionIndicatorUiElement::Show() {
    if (!isVisible) SetState(ShowAnimationValue);
}

void InteractionIndicatorUiElement::Hide() {
    if (isVisible) SetState(HideAnimationValue);
}

void InteractionIndicatorUiElement::SetState(int state) {
    Animator->SetInteger(NameHash("State"), state);
    // Both hide values count as not visible, so a later Show takes effect.
    isVisible = state == ShowAnimationValue;
}

}  // namespace game
