#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/ui/equipment/equipment_item_view.h"
#include "game/ui/framework/hud_element.h"

namespace game {

class EquipmentService;
class UiPreview;
class UiPreviewMob;

/// The equipment panel: a card for each item of the inventory, the slots, the sums of what is worn, and a live mob
/// that wears it.
class EquipmentHudElement final : public HudElement {
public:
    void Init(const LevelContext& level) override;
    void Shutdown() override;
    void UpdateView() override;

    /// After every change of what is worn.
    void UpdateSlots();
    /// The inventory has items without a card. They get one, with a pointer, at the next show.
    void SetDirty() { isDirty = true; }
    bool IsDirty() const { return isDirty; }
    /// The first card of the list, or null.
    EquipmentItemView* TryGetEquipmentItem() const;
    /// Null while the panel is hidden.
    UiPreviewMob* PreviewMob() const;

    FIELDS(closeButton, contentView, equipmentSlotsView, itemViewTemplate, infoLabel, uiPreview, warningPointerTemplate)

private:
    /// Null for an item that the catalogue lacks.
    EquipmentItemView* CreateCard(int inventoryId, bool isSelected) const;
    void AddMissingCards(bool hasPointers);
    void PairSlotViews() const;
    void UpdateInfoLabel() const;

    Ref<Button> closeButton;
    Ref<ScrollView> contentView;
    std::vector<Ref<EquipmentSlotView>> equipmentSlotsView;
    Template itemViewTemplate;
    Ref<Label> infoLabel;
    Ref<UiPreview> uiPreview;
    Template warningPointerTemplate;

    EquipmentService* equipmentService = nullptr;
    std::vector<Ref<EquipmentItemView>> equipmentItemViews;
    bool isDirty = false;
};

}  // namespace game
