/*
 * Shows the one linked visual that fits the prestige level, and answers a tap with a bounce and
 * the mob upgrades. Visibility is requested only in Init, while each tap looks up the current
 * visual again.
 */
#include "game/gameplay/buildings/base_building.h"

#include "game/bridge/lifecycle/activation.h"
#include "game/data/runtime_data.h"
#include "game/gameplay/buildings/bounceable.h"
#include "game/gameplay/buildings/linked_visuals_provider.h"
#include "game/ui/control_panel/control_panel_hud_element.h"
#include "game/ui/framework/hud_service.h"

namespace game {

using BaseBuildingProvider = LinkedVisualsProvider<BaseBuilding, &BaseBuilding::LinkedVisualEntities>;
REGISTER_COMPONENT(BaseBuildingProvider);

void BaseBuildingSystem::Init() {
    for (auto [entity, building] : buildings) {
        const ecs::Entity current = CurrentVisual(building);
        for (const ecs::Entity visual : building.LinkedVisualEntities) RequestActivity(visual, visual == current);
    }
}

void BaseBuildingSystem::Run() {
    // The upgrades are opened through the control panel, so taps have no effect while it is
    // hidden.
    if (!hudService->IsHudElementVisible(HudElementType::ControlPanel)) return;

    for (auto [entity, building] : tapped) {
        CurrentVisual(building).Ensure<StartBounceRequest>();
        ControlPanelHudElement::Of(*hudService).ShowHudElement(HudElementType::UpgradesMobs);
    }
}

// With three visuals, levels 0 to 2 pick their own and level 5 picks the last. The list must not
// be empty, which the provider checks on loading.
ecs::Entity BaseBuildingSystem::CurrentVisual(const BaseBuilding& building) const {
    const auto& visuals = building.LinkedVisualEntities;
    return runtimeData->PrestigeLevel < std::ssize(visuals) ? visuals[runtimeData->PrestigeLevel] : visuals.back();
}

}  // namespace game
