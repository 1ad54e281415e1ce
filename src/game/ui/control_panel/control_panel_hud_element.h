#pragma once

#include <vector>

#include "game/ui/control_panel/control_panel_item.h"
#include "game/ui/framework/hud_element.h"

namespace game {

/// The bar of toggles along the bottom of the HUD. At most one of them is active, so at most one panel is open.
class ControlPanelHudElement final : public HudElement {
public:
    static ControlPanelHudElement& Of(const game::HudService& hud);

    void Init(const LevelContext& level) override;
    void Shutdown() override;
    void UpdateView() override;

    /// Opens a panel as its toggle would, even a locked one.
    void ShowHudElement(HudElementType type);
    /// Closes that panel if it is the open one.
    void HideHudElement(HudElementType type);
    /// The same for a panel's own close button, which clicks whenever any panel is open.
    void OnCloseClick(HudElementType type);
    void UnlockControlPanelItem(HudElementType type);

    /// Null while no panel is open.
    ControlPanelItem* CurrentControlPanelItem() const { return currentControlPanelItem.Get(); }

    FIELDS(controlPanelItems)

private:
    ControlPanelItem* FindItem(HudElementType type) const;
    void OnItemActivated(ControlPanelItem& item);
    void OnItemDeactivated(const ControlPanelItem& item);

    std::vector<Ref<ControlPanelItem>> controlPanelItems;
    Ref<ControlPanelItem> currentControlPanelItem;
};

}  // namespace game
