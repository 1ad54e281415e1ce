/*
 * Binds a HUD widget to a level. Init looks up its transform, canvas group and HudService afresh
 * each time, while Shutdown only resets the flags and what the base class holds.
 */
#include "game/ui/framework/hud_element.h"

#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/data/service.h"
#include "game/ui/framework/hud_service.h"

namespace game {

REGISTER_COMPONENT(HudElement);

void HudElement::Init(const LevelContext& level) {
    LevelUi::Init(level);
    RectTransform = RectOf(*this);
    CanvasGroup = GetComponent<engine::CanvasGroup>();
    HudService = Service<game::HudService>::Get();
    IsInited = true;
}

void HudElement::Shutdown() {
    LevelUi::Shutdown();
    IsInited = false;
    IsShown = false;
}

}  // namespace game
