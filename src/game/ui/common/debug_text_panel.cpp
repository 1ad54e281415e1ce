/*
 * Rebuilds the panel's text from the stored messages each frame, and toggles the panel's
 * visibility.
 */
#include "game/ui/common/debug_text_panel.h"

#include "engine/scene/component_type.h"
#include "engine/ui/label.h"

namespace game {

REGISTER_COMPONENT(DebugTextPanel);

void DebugTextPanel::Update() {
    // Clearing normally keeps the capacity, which spares an allocation per frame.
    textBuilder.clear();
    for (const auto& [id, message] : messages) textBuilder.append(message).push_back('\n');
    text->SetText(textBuilder);
}

void DebugHud::ToggleVisible() {
    GameObject& shown = panel->TextPanel();
    shown.SetActive(!shown.IsActiveSelf());
}

}  // namespace game
