/*
 * Caches the required engine button of its object when the component loads.
 */
#include "game/ui/tutorial/tutorial_button.h"

#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(TutorialButton);

void TutorialButton::OnLoaded(const Content&) {
    Button = RequireComponent<engine::Button>();
}

}  // namespace game
