#pragma once

#include "engine/base/signal.h"
#include "engine/scene/game_object.h"
#include "engine/ui/fwd.h"
#include "game/data/ids/equipment_ids.h"

namespace game {

struct EquipmentVisualValue;
struct RarityVisualData;

/// The card of one inventory item, in the list or in a slot. A tap opens the equip screen for it.
class EquipmentItemView final : public Component {
public:
    void Init(int id, const RarityVisualData& rarityVisual, const EquipmentVisualValue& equipmentVisual,
              bool isSelected);
    /// Shows or hides the mark of a worn item.
    void Selected(bool isSelected) const { selectedImage->SetActive(isSelected); }
    void RemoveWarningPointer() const;

    /// The inventory id.
    int EquipmentId() const { return equipmentId; }
    engine::Button& Button() const;
    GameObject& WarningPointerTransform() const { return *warningPointerTransform; }

    FIELDS(button, rareImage, rareLabel, iconImage, selectedImage, warningPointerTransform)

private:
    void OnEnable() override;
    void OnDisable() override { clicks.Disconnect(); }
    void Open() const;

    Ref<engine::Button> button;
    Ref<Image> rareImage;
    Ref<Label> rareLabel;
    Ref<Image> iconImage;
    Ref<GameObject> selectedImage;
    Ref<GameObject> warningPointerTransform;
    int equipmentId = -1;
    Connection clicks;
};

/// The picture of one slot, which holds a card of the item that is worn there.
class EquipmentSlotView final : public Component {
public:
    void Init(int slotId) { SlotId = slotId; }
    void Shutdown();

    void SetEquipmentItem(EquipmentItemView& itemView);
    /// Destroys the card that it holds. Null leaves it empty.
    void ChangeItemView(EquipmentItemView* itemView);

    game::EquipmentType EquipmentType() const { return equipmentType; }
    /// The inventory id on its card, or -1.
    int EquipmentId() const { return currentItemView ? currentItemView->EquipmentId() : -1; }

    /// -1 while it stands for no slot.
    int SlotId = -1;

    FIELDS(equipmentType, itemTransform)

private:
    game::EquipmentType equipmentType = game::EquipmentType::None;
    Ref<GameObject> itemTransform;
    Ref<EquipmentItemView> currentItemView;
};

}  // namespace game
