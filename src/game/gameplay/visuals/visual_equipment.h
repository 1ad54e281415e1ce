#pragma once

#include <map>
#include <memory>

#include "engine/ecs/system.h"
#include "engine/scene/game_object.h"
#include "game/data/ids/equipment_ids.h"

namespace game {

class EcsEntitySceneObjectFactory;
class EquipmentService;

/// Asks for every character to wear this item in that slot. None takes the slot's item off.
struct ChangeVisualEquipmentRequest {
    game::EquipmentType EquipmentType = game::EquipmentType::None;
    game::EquipmentId EquipmentId = game::EquipmentId::None;
};

/// Where a character wears the items of one type.
struct VisualEquipmentSlotData {
    EquipmentType EquipmentSlot = EquipmentType::None;
    Ref<GameObject> SlotParent;

    FIELDS(EquipmentSlot, SlotParent)
    void OnLoaded(const Content& source) const;
};

/// A character that shows the worn items. The two tables belong to its object and outlast the entity, because a
/// recycled character goes into its pool with its hat on.
struct VisualEquipment {
    Ref<engine::Transform> Transform;
    std::shared_ptr<const std::map<EquipmentType, Ref<GameObject>>> Slots;
    /// The model in each slot, or a dead entity.
    std::shared_ptr<std::map<EquipmentType, ecs::Entity>> Equipment;
};

/// Keeps every character in the outfit that was last asked for. Each new mob asks again, so the crowd is walked only
/// when the outfit really changes, and otherwise only the newcomers are.
class VisualEquipmentSystem final : public ecs::RunSystem {
public:
    void Init() override { Run(); }
    void Run() override;

private:
    struct Dressed {};

    /// True when they changed the outfit.
    bool TakeRequests();
    void Dress(const VisualEquipment& character) const;

    ecs::Inject<EquipmentService> equipmentService;
    ecs::Inject<EcsEntitySceneObjectFactory> factory;
    ecs::Filter<With<ChangeVisualEquipmentRequest>> requests;
    ecs::Filter<With<VisualEquipment, Dressed>> crowd;
    ecs::Filter<With<VisualEquipment>, Without<Dressed>> newcomers;
    std::map<EquipmentType, EquipmentId> outfit;
};

}  // namespace game
