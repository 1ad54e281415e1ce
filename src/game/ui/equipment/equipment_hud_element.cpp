/*
 * Keeps the equipment panel in step with the inventory and with what is worn. Init builds the
 * cards, gives every slot a view and then fills the slots; later changes arrive through
 * UpdateSlots, while new items wait behind the dirty flag until UpdateView. List cards and slot
 * cards are separate objects, so a worn item has one of each.
 */
#include "game/ui/equipment/equipment_hud_element.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/data/service.h"
#include "game/economy/equipment/equipment_service.h"
#include "game/save/save_data.h"
#include "game/screens/effects/ui_preview_mob.h"
#include "game/ui/common/warning_pointer.h"
#include "game/ui/control_panel/control_panel_hud_element.h"
#include "game/ui/equipment/characteristic_texts.h"

namespace game {

REGISTER_COMPONENT(EquipmentHudElement);

void EquipmentHudElement::Init(const LevelContext& level) {
    HudElement::Init(level);
    equipmentService = &Service<EquipmentService>::Get();
    OnClick(closeButton, [this] { ControlPanelHudElement::Of(*HudService).HideHudElement(HudElementType::Equipment); });
    // Items present at the start are not news, so their cards get no pointer.
    AddMissingCards(false);
    // Must precede UpdateSlots, which finds views by the slot ids handed out here.
    PairSlotViews();
    UpdateSlots();
}

void EquipmentHudElement::Shutdown() {
    HudElement::Shutdown();
    for (const auto& card : std::exchange(equipmentItemViews, {})) card->Object().Destroy();
    for (const auto& view : equipmentSlotsView) view->Shutdown();
}

void EquipmentHudElement::UpdateView() {
    // Old pointers go before new cards are added; the other way round, the new ones would vanish
    // at once.
    for (const auto& card : equipmentItemViews) card->RemoveWarningPointer();
    UpdateInfoLabel();
    if (std::exchange(isDirty, false)) AddMissingCards(true);
}

void EquipmentHudElement::UpdateSlots() {
    for (const auto& [type, slots] : equipmentService->EquipmentSlotsSet()) {
        for (const EquipmentSlotData& slot : slots) {
            // Dereferenced without a check, because PairSlotViews throws unless each slot has its
            // view.
            const auto& view = *std::ranges::find(equipmentSlotsView, slot.SlotId, &EquipmentSlotView::SlotId);
            // A slot whose item is unchanged keeps its card. If no card can be made, null empties
            // the slot.
            if (view->EquipmentId() != slot.EquipmentId) view->ChangeItemView(CreateCard(slot.EquipmentId, false));
        }
    }
    for (const auto& card : equipmentItemViews) card->Selected(equipmentService->IsItemEquip(card->EquipmentId()));
    UpdateInfoLabel();
}

EquipmentItemView* EquipmentHudElement::TryGetEquipmentItem() const {
    return equipmentItemViews.empty() ? nullptr : equipmentItemViews.front().Get();
}

UiPreviewMob* EquipmentHudElement::PreviewMob() const {
    // Gives null both when there is no preview object and when it is of another kind.
    return dynamic_cast<UiPreviewMob*>(uiPreview->UiPreviewObject());
}

EquipmentItemView* EquipmentHudElement::CreateCard(int inventoryId, bool isSelected) const {
    const EquipmentCharacteristicsValue* item = equipmentService->FindItem(inventoryId);
    if (!item) return nullptr;

    auto& card = itemViewTemplate.Instantiate<EquipmentItemView>(contentView->ContentRect().Object());
    card.Object().SetName(fmt::format("Item{}", inventoryId));
    card.Init(inventoryId, equipmentService->GetRarityVisual(item->RarityType),
              equipmentService->GetEquipmentVisual(item->Id), isSelected);
    return &card;
}

void EquipmentHudElement::AddMissingCards(bool hasPointers) {
    for (const EquipmentSaveContent& item : SaveData->InventoryItems) {
        // One card per inventory id, which makes repeated calls harmless to the list.
        if (std::ranges::count(equipmentItemViews, item.Id, &EquipmentItemView::EquipmentId) > 0) continue;
        EquipmentItemView* card = CreateCard(item.Id, equipmentService->IsItemEquip(item.Id));
        if (!card) continue;

        equipmentItemViews.emplace_back(card);
        if (!hasPointers) continue;
        // Created under the card's own anchor, where RemoveWarningPointer searches for it.
        auto& pointer = warningPointerTemplate.Instantiate<WarningPointer>(card->WarningPointerTransform());
        pointer.GetTransform().SetLocalPosition({});
        pointer.CustomUpdate(true);
    }
}

void EquipmentHudElement::PairSlotViews() const {
    for (const auto& [type, slots] : equipmentService->EquipmentSlotsSet()) {
        auto slot = slots.begin();
        for (const auto& view : equipmentSlotsView) {
            // Views take slots in order: with two slots and three matching views, the third stays
            // unassigned.
            if (view->EquipmentType() == type && slot != slots.end()) view->Init(slot++->SlotId);
        }
        // Slots left over mean too few views in the content, for example one view for two slots.
        if (slot != slots.end()) {
            throw ContentError(Where(), fmt::format("expected {} slot views of type {}", slots.size(), type));
        }
    }
}

void EquipmentHudElement::UpdateInfoLabel() const {
    infoLabel->SetText(DescribeSums(equipmentService->AppliedEquipmentCharacteristics));
}

}  // namespace game
