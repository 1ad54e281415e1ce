/*
 * Dresses characters in one shared outfit, a table from equipment type to item. Requests are
 * folded into that table first; a real change redresses the characters already dressed, and
 * newcomers are then dressed from the updated table. Dressing compares templates slot by slot, so
 * models that already fit are left alone.
 */
#include "game/gameplay/visuals/visual_equipment.h"

#include "game/bridge/factory/entity_factory.h"
#include "game/bridge/provider.h"
#include "game/economy/equipment/equipment_service.h"

namespace game {
namespace {

class VisualEquipmentProvider final : public EcsComponentProvider<VisualEquipment> {
public:
    FIELDS(visualEquipmentSlotsData)

private:
    void Prepare(EcsEntitySceneObject&) override {
        std::map<EquipmentType, Ref<GameObject>> slots;
        Component.Equipment = std::make_shared<std::map<EquipmentType, ecs::Entity>>();
        for (const auto& [type, parent] : visualEquipmentSlotsData) {
            // If a type is listed twice, the first parent stays, as emplace does not overwrite.
            slots.emplace(type, parent);
            // Each slot starts with an empty entry, so that Dress can look it up with at.
            Component.Equipment->emplace(type, ecs::Entity());
        }
        Component.Slots = std::make_shared<const decltype(slots)>(std::move(slots));
        Component.Transform = GetTransform();
    }

    std::vector<VisualEquipmentSlotData> visualEquipmentSlotsData;
};
REGISTER_COMPONENT(VisualEquipmentProvider);

TemplateId TemplateOf(ecs::Entity model) {
    // An empty slot counts as None, so it compares equal to an outfit entry that wants nothing.
    return model ? model.Get<EcsEntitySceneObjectRef>().Value->TemplateId : TemplateId::None;
}

}  // namespace

void VisualEquipmentSlotData::OnLoaded(const Content& source) const {
    source.Require(bool(SlotParent), "a SlotParent");
}

void VisualEquipmentSystem::Run() {
    if (TakeRequests()) {
        for (auto [entity, character] : crowd) Dress(character);
    }
    for (auto [entity, character] : newcomers) {
        Dress(character);
        entity.Ensure<Dressed>();
    }
}

bool VisualEquipmentSystem::TakeRequests() {
    bool isChanged = false;
    for (auto [entity, request] : requests) {
        // The exchange stores the new item and returns the old one, so asking for the same item
        // again is no change. Unlike ||, the |= still stores later items once a change is found.
        isChanged |= std::exchange(outfit[request.EquipmentType], request.EquipmentId) != request.EquipmentId;
        entity.Remove<ChangeVisualEquipmentRequest>();
    }
    return isChanged;
}

void VisualEquipmentSystem::Dress(const VisualEquipment& character) const {
    for (const auto& [type, id] : outfit) {
        const TemplateId wanted =
            id == EquipmentId::None ? TemplateId::None : equipmentService->GetEquipmentVisual(id).TemplateId;
        // A character needs a slot for each type in the outfit, as at throws for a missing one.
        ecs::Entity& worn = character.Equipment->at(type);
        if (TemplateOf(worn) == wanted) continue;

        // The slot is emptied as the old model is sent off, so it holds no stale model when
        // nothing replaces it.
        if (worn) std::exchange(worn, {}).Ensure<DestroyRequest>();
        if (wanted != TemplateId::None) worn = factory->Produce(wanted, character.Slots->at(type).Get(), {}).Entity;
    }
}

}  // namespace game
