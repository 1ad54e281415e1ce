/*
 * Wires two HUD buttons to screen changes through the UI service, and keeps the map button's mark
 * in step with the runtime data.
 */
#include "game/ui/buttons/menu_buttons.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/ui/common/warning_pointer.h"
#include "game/ui/framework/ui_service.h"

namespace game {

REGISTER_COMPONENT(SettingsHudElement);
REGISTER_COMPONENT(LevelsMapHudElement);

void SettingsHudElement::Init(const LevelContext& level) {
    HudElement::Init(level);
    OnClickWithSound(settingsButton, [] { Service<UiService>::Get().ChangeActiveScreen(UiScreenType::Settings); });
}

void LevelsMapHudElement::Init(const LevelContext& level) {
    HudElement::Init(level);
    OnClickWithSound(mapButton, [] { Service<UiService>::Get().ChangeActiveScreen(UiScreenType::LevelsMap); });
}

void LevelsMapHudElement::Update() {
    // Polled each frame, because the pointer starts and stops its own tween by this flag. While
    // the button is not shown, the mark keeps its last state.
    if (IsShown) warningPointer->CustomUpdate(RuntimeData->CanUnlockNextLevel);
}

}  // namespace game
