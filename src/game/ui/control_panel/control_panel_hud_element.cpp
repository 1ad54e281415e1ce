/*
 * Keeps the bar's toggles exclusive by listening to them. An item opens or closes its own panel
 * and then raises a signal, and the handlers here record which item is current; showing or hiding
 * by type just finds the item and calls it. So `currentControlPanelItem` follows the signals,
 * whether the change came from a click or from code. Soft currency changes and free item resets
 * refresh the items.
 */
#include "game/ui/control_panel/control_panel_hud_element.h"

#include "engine/scene/component_type.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/economy/shop/shop_service.h"
#include "game/ui/framework/hud_service.h"

namespace game {

REGISTER_COMPONENT(ControlPanelHudElement);

ControlPanelHudElement& ControlPanelHudElement::Of(const game::HudService& hud) {
    return *Ref(hud.GetHudElement<ControlPanelHudElement>(HudElementType::ControlPanel));
}

void ControlPanelHudElement::Init(const LevelContext& level) {
    HudElement::Init(level);
    listeners += RuntimeData->OnCurrencyUpdate.Connect([this](CurrencyType currency) {
        if (currency == CurrencyType::Soft) UpdateView();
    });
    for (const auto& item : controlPanelItems) {
        item->Init(*HudService, *SaveData);
        listeners += item->ActivatedEvent.Connect([this](ControlPanelItem& sender) { OnItemActivated(sender); });
        listeners += item->DeactivatedEvent.Connect([this](ControlPanelItem& sender) { OnItemDeactivated(sender); });
    }
    listeners += Service<ShopService>::Get().OnResetFreeShopItem.Connect([this] { UpdateView(); });
}

void ControlPanelHudElement::Shutdown() {
    HudElement::Shutdown();
    for (const auto& item : controlPanelItems) item->Shutdown();
    // Cleared by hand, so that it does not depend on the items' signals still reaching the bar.
    currentControlPanelItem = nullptr;
}

void ControlPanelHudElement::UpdateView() {
    if (!IsInited) return;
    for (const auto& item : controlPanelItems) item->UpdateView();
}

void ControlPanelHudElement::ShowHudElement(HudElementType type) {
    ControlPanelItem* item = FindItem(type);
    if (!item || currentControlPanelItem == item) return;

    // Its signal clears the current item before the new one opens, so OnItemActivated finds
    // nothing left to close.
    if (currentControlPanelItem) currentControlPanelItem->Deactivate();
    item->Activate();
}

void ControlPanelHudElement::HideHudElement(HudElementType type) {
    ControlPanelItem* item = CurrentControlPanelItem();
    if (item && item->ShowHudElement() == type) item->Deactivate();
}

void ControlPanelHudElement::OnCloseClick(HudElementType type) {
    if (!currentControlPanelItem) return;

    HideHudElement(type);
    PlaySound(SoundId::UiBrightClick);
}

void ControlPanelHudElement::UnlockControlPanelItem(HudElementType type) {
    if (ControlPanelItem* item = FindItem(type)) item->Unlock();
}

ControlPanelItem* ControlPanelHudElement::FindItem(HudElementType type) const {
    const auto found = std::ranges::find(controlPanelItems, type, &ControlPanelItem::ShowHudElement);
    return found == controlPanelItems.end() ? nullptr : found->Get();
}

void ControlPanelHudElement::OnItemActivated(ControlPanelItem& item) {
    // After a click the new item is already open when the old one closes. That close runs
    // OnItemDeactivated, which empties the current item, so the new one must be stored afterwards.
    if (currentControlPanelItem && currentControlPanelItem != &item) currentControlPanelItem->Deactivate();
    currentControlPanelItem = item;
    PlaySound(SoundId::UiVeryBrightClick);
}

void ControlPanelHudElement::OnItemDeactivated(const ControlPanelItem& item) {
    // Closing an item that is not the current one leaves the record alone.
    if (currentControlPanelItem == &item) currentControlPanelItem = nullptr;
    PlaySound(SoundId::UiVeryBrightClick);
}

}  // namespace game
