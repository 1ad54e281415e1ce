#pragma once

#include <map>
#include <vector>

#include "engine/animation/animator.h"
#include "game/gameplay/visuals/visual_equipment.h"
#include "game/screens/effects/ui_preview.h"

namespace game {

/// The mob in the equipment panel, which wears what is equipped: at most one item of each type.
class UiPreviewMob final : public UiPreviewObject {
public:
    /// The item comes from the equipment service, and goes back to it when it is taken off.
    void Equip(EquipmentType type, GameObject& item);
    void Unequip(EquipmentType type);
    void Dismiss() override;

    FIELDS_WITH_BASE(UiPreviewObject, animator, visualEquipmentSlotData)

private:
    void Start() override;
    void Attach(EquipmentType type, GameObject& item);

    Ref<Animator> animator;
    std::vector<VisualEquipmentSlotData> visualEquipmentSlotData;
    std::map<EquipmentType, Ref<GameObject>> equippedItems;
};

}  // namespace game
