/*
 * Dresses a preview model in equipment objects borrowed from EquipmentService. Start attaches what
 * the service supplies for each slot, Equip and Unequip change single slots, and Dismiss hands
 * everything back.
 */
#include "game/screens/effects/ui_preview_mob.h"

#include "engine/scene/component_type.h"
#include "game/data/service.h"
#include "game/economy/equipment/equipment_service.h"

namespace game {
namespace {

constexpr int32_t IdleAnimationHash = NameHash("Idle");
constexpr int32_t HappyIdleAnimationHash = NameHash("HappyIdle");
constexpr float HappyTransition = 0.1f;

}  // namespace

REGISTER_COMPONENT(UiPreviewMob);

void UiPreviewMob::Start() {
    animator->CrossFade(IdleAnimationHash, 0);
    for (const VisualEquipmentSlotData& slot : visualEquipmentSlotData) {
        GameObject* item = Service<EquipmentService>::Get().GetEquipmentObject(slot.EquipmentSlot);
        if (item) Attach(slot.EquipmentSlot, *item);
    }
}

void UiPreviewMob::Equip(EquipmentType type, GameObject& item) {
    Attach(type, item);
    animator->CrossFade(HappyIdleAnimationHash, HappyTransition);
}

void UiPreviewMob::Unequip(EquipmentType type) {
    // An empty slot yields null here, so unequipping it returns nothing to the service.
    const Ref<GameObject> item = std::exchange(equippedItems[type], nullptr);
    if (item) Service<EquipmentService>::Get().ReturnEquipmentObject(*item);
}

void UiPreviewMob::Dismiss() {
    // Worn items are children of the model, so they must go back to the service before the base
    // class destroys it.
    for (const VisualEquipmentSlotData& slot : visualEquipmentSlotData) Unequip(slot.EquipmentSlot);
    UiPreviewObject::Dismiss();
}

void UiPreviewMob::Attach(EquipmentType type, GameObject& item) {
    const auto slot = std::ranges::find(visualEquipmentSlotData, type, &VisualEquipmentSlotData::EquipmentSlot);
    // Thrown before anything changes, so the mob keeps what it wears.
    if (slot == visualEquipmentSlotData.end()) throw std::out_of_range(fmt::format("The mob has no {} slot", type));

    // Returns the slot's previous item first, as the assignment below would lose track of it.
    Unequip(type);
    item.SetParent(*slot->SlotParent, Keep::LocalPlacement);
    item.GetTransform().SetLocalPosition({});
    item.GetTransform().SetLocalRotation({});
    equippedItems[type] = item;
}

}  // namespace game
