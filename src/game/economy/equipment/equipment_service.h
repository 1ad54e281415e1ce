#pragma once

#include <map>
#include <vector>

#include "engine/ecs/system.h"
#include "engine/scene/fwd.h"
#include "game/data/config/equipment_data.h"
#include "game/data/fwd.h"
#include "game/economy/rewards/reward.h"

namespace game {

class EcsEntitySceneObjectFactory;
struct EquipmentSaveContent;
struct EquipmentSlotSaveContent;

/// The catalogue of items, the slots in which the player wears them, and what the worn ones add up to.
///
/// An EquipmentId names a kind of item in the catalogue. An inventory id names one item that the player has won.
class EquipmentService : public Tracked {
public:
    static constexpr int NoItem = -1;
    using SlotsByType = std::map<EquipmentType, std::vector<EquipmentSlotData>>;

    /// At every level start. Only the first call loads the catalogue and the saved slots.
    void Init(const StaticData& config, RuntimeData& runtime, SaveData& progress, ecs::World& levelWorld,
              EcsEntitySceneObjectFactory& levelFactory);

    // These throw for what the catalogue lacks.
    const EquipmentVisualValue& GetEquipmentVisual(EquipmentId equipmentId) const;
    const RarityVisualData& GetRarityVisual(RarityType rarityType) const;
    EquipmentId GetRandomEquipment(RarityType rarityType) const;
    EquipmentReward GetEquipmentReward(RarityType rarityType) const;
    /// Null when the catalogue has no such entry.
    const EquipmentCharacteristicsValue* TryFindEquipmentCharacteristics(EquipmentId equipmentId,
                                                                         RarityType rarityType) const;
    /// The catalogue entry of an inventory item. Null when the inventory or the catalogue lacks it.
    const EquipmentCharacteristicsValue* FindItem(int inventoryId) const;

    void AddEquipment(const EquipmentReward& reward);
    int GenerateEquipmentUniqueId() const;

    const SlotsByType& EquipmentSlotsSet() const { return equipmentSlotsSet; }
    std::vector<EquipmentSlotSaveContent> EquipmentSlotSaveContents() const;
    bool IsItemEquip(int inventoryId) const { return equipmentSet.contains(inventoryId); }
    /// The entry of a worn item. For any other id, NoItem included, an empty entry whose Id is None.
    const EquipmentCharacteristicsValue& GetEquipmentCharacteristics(int inventoryId) const;
    /// Produces the model of what is worn in a slot of that type. Null when there is nothing to show.
    GameObject* GetEquipmentObject(EquipmentType equipmentType) const;
    /// Puts such an object back in its pool, or destroys it when its level has gone.
    void ReturnEquipmentObject(GameObject& object) const;

    void SelectedEquipItem(int itemId);
    /// Wears the selected item: in a free slot of its type, or else in place of the item in the first.
    void EquipItem();
    void UnequipItem(int inventoryId);

    void ApplyCharacteristics(const std::vector<EquipmentCharacteristicValue>& values);
    void CancelCharacteristics(const std::vector<EquipmentCharacteristicValue>& values);

    /// As fractions. The two profits are factors and start at 1; the others start at 0.
    std::map<EquipmentCharacteristicType, float> AppliedEquipmentCharacteristics;

private:
    void LoadCatalogue();
    void LoadSlots();
    void Wear(int inventoryId, const EquipmentCharacteristicsValue& item);
    EquipmentSlotData& MakeRoom(EquipmentType type);
    bool IsDisplayedOnMobs(EquipmentType type) const;
    GameObject* ProduceModel(EquipmentId equipmentId) const;

    const StaticData* staticData = nullptr;
    RuntimeData* runtimeData = nullptr;
    SaveData* saveData = nullptr;
    Ref<ecs::World> world;
    Ref<EcsEntitySceneObjectFactory> factory;
    bool isInit = false;

    std::map<RarityType, std::vector<const EquipmentCharacteristicsValue*>> raritySet;
    std::map<EquipmentId, const EquipmentVisualValue*> visualsSet;
    std::map<RarityType, const RarityVisualData*> rarityVisualsSet;
    SlotsByType equipmentSlotsSet;
    /// The worn items, by inventory id.
    std::map<int, const EquipmentCharacteristicsValue*> equipmentSet;
};

/// Equipment changes only when the player acts, so there is nothing to do in a frame, and no schedule has this.
class EquipmentSystem final : public ecs::RunSystem {
public:
    void Run() override {}
};

}  // namespace game
