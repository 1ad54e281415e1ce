/*
 * Handles the item card and the slot that can hold one. A tap on a card clears its pointer,
 * selects its item and opens the equip screen. A slot owns the card it holds: replacing it or
 * shutting down destroys it.
 */
#include "game/ui/equipment/equipment_item_view.h"

#include "engine/assets/localization.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/data/service.h"
#include "game/economy/equipment/equipment_service.h"
#include "game/ui/common/warning_pointer.h"
#include "game/ui/framework/ui_service.h"

namespace game {

REGISTER_COMPONENT(EquipmentItemView);
REGISTER_COMPONENT(EquipmentSlotView);

void EquipmentItemView::Init(int id, const RarityVisualData& rarityVisual, const EquipmentVisualValue& equipmentVisual,
                             bool isSelected) {
    equipmentId = id;
    rareImage->SetSprite(rarityVisual.BackgroundSprite);
    rareLabel->SetText(Localization::Localize(rarityVisual.LocalizationKey));
    iconImage->SetSprite(equipmentVisual.Icon);
    Selected(isSelected);
}

Button& EquipmentItemView::Button() const {
    return *button;
}

void EquipmentItemView::OnEnable() {
    clicks = button->Clicked.Connect([this] { Open(); });
}

void EquipmentItemView::Open() const {
    RemoveWarningPointer();
    // Selected before the screen changes, since the equip screen reads the selection as it shows.
    Service<EquipmentService>::Get().SelectedEquipItem(equipmentId);
    Service<UiService>::Get().ChangeActiveScreen(UiScreenType::EquipItem);
}

void EquipmentItemView::RemoveWarningPointer() const {
    // A card without a pointer is the usual case and is left alone.
    if (auto* pointer = warningPointerTransform->GetComponentInChildren<WarningPointer>()) {
        pointer->CustomUpdate(false);
        pointer->Object().Destroy();
    }
}

void EquipmentSlotView::Shutdown() {
    ChangeItemView(nullptr);
    SlotId = -1;
}

void EquipmentSlotView::SetEquipmentItem(EquipmentItemView& itemView) {
    currentItemView = itemView;
    // The card was created under the list's content, so it is moved to the slot and then centred
    // on its anchor.
    itemView.Object().SetParent(*itemTransform, Keep::LocalPlacement);
    RectOf(itemView).SetAnchoredPosition({});
}

void EquipmentSlotView::ChangeItemView(EquipmentItemView* itemView) {
    // The reference is cleared before the card is destroyed, so EquipmentId falls back to -1 and
    // never asks a dead card.
    if (currentItemView) std::exchange(currentItemView, nullptr)->Object().Destroy();
    if (itemView) SetEquipmentItem(*itemView);
}

}  // namespace game
