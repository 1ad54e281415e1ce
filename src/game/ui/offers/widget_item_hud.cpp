/*
 * Opens a screen on a press while the widget is enabled; OnDisable drops the connection, so
 * enabling it again does not stack handlers.
 */
#include "game/ui/offers/widget_item_hud.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "game/data/service.h"
#include "game/ui/framework/ui_service.h"

namespace game {

REGISTER_COMPONENT(WidgetItemHud);
REGISTER_COMPONENT(OpenScreenWidgetItemHud);

void OpenScreenWidgetItemHud::OnEnable() {
    click = openButton->Clicked.Connect([this] { Service<UiService>::Get().ChangeActiveScreen(screenType); });
}

}  // namespace game
