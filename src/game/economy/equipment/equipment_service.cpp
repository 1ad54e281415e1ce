/*
 * Tracks which owned items are worn and what they add to the player's characteristics. The saved
 * inventory holds the items, the slots refer to them by inventory id, equipmentSet maps each worn
 * id to its catalogue record, and AppliedEquipmentCharacteristics keeps the running sums. These
 * have to change together, which is the work of Wear and UnequipItem. Init comes first, since the
 * other methods use the pointers it stores. Equipping and unequipping also notify the level world,
 * the preview mob and the panel.
 */
#include "game/economy/equipment/equipment_service.h"

#include <cmath>

#include "engine/assets/localization.h"
#include "engine/base/random.h"
#include "game/bridge/factory/entity_factory.h"
#include "game/bridge/helpers/collections.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/gameplay/visuals/visual_equipment.h"
#include "game/save/save_data.h"
#include "game/screens/effects/ui_preview_mob.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/equipment/equipment_hud_element.h"
#include "game/ui/framework/hud_service.h"

namespace game {
namespace {

// A lookup for keys that have to exist: a missing one throws with its type and value. The result
// is const when the map is.
template <class Map>
auto& EntryOf(Map& map, typename Map::key_type key) {
    const auto found = map.find(key);
    if (found != map.end()) return found->second;
    throw std::out_of_range(fmt::format("The equipment has no entry for {} {}", TypeName<decltype(key)>(), key));
}

EquipmentHudElement& Panel() {
    return *Service<HudService>::Get().GetHudElement<EquipmentHudElement>(HudElementType::Equipment);
}

}  // namespace

void EquipmentService::Init(const StaticData& config, RuntimeData& runtime, SaveData& progress, ecs::World& levelWorld,
                            EcsEntitySceneObjectFactory& levelFactory) {
    // These are replaced on every call, so a later call moves the service to another level's world
    // and factory.
    staticData = &config;
    runtimeData = &runtime;
    saveData = &progress;
    world = levelWorld;
    factory = levelFactory;
    // The rest runs once. A second pass would list the catalogue twice and reset the sums under
    // the items that are worn.
    if (std::exchange(isInit, true)) return;

    // Has to precede LoadSlots, which finds the saved items through these lookups.
    LoadCatalogue();
    using enum EquipmentCharacteristicType;
    // The profit entries start at 1 and the others at 0. LoadSlots adds the worn items on top, so
    // setting these after it would lose their share.
    AppliedEquipmentCharacteristics = {{ProfitPerMob, 1}, {MobsSpawn, 0}, {CriticalProfitChance, 0}, {AllProfit, 1}};
    LoadSlots();
}

void EquipmentService::LoadCatalogue() {
    const EquipmentData& data = staticData->Equipment();
    // The lookups point into the static data, which stays unchanged after loading, so the pointers
    // remain valid.
    for (const auto& entry : data.Characteristics.Values) raritySet[entry.RarityType].push_back(&entry);
    for (const auto& visual : data.Visuals.Values) visualsSet.emplace(visual.EquipmentId, &visual);
    for (const auto& visual : data.RarityVisuals) rarityVisualsSet.emplace(visual.Type, &visual);
}

void EquipmentService::LoadSlots() {
    // Taken by value, because the slot is filled in here and the configuration has to stay as it
    // is.
    for (EquipmentSlotData slot : staticData->Equipment().EquipmentSlots) {
        const auto saved = std::ranges::find(saveData->EquippedItems, slot.SlotId, &EquipmentSlotSaveContent::SlotId);
        slot.EquipmentId = saved == saveData->EquippedItems.end() ? NoItem : saved->EquipmentId;
        // An id that can't be resolved stays in its slot without being worn. It adds nothing to
        // the sums, yet is written out again with the slots.
        if (const auto* item = FindItem(slot.EquipmentId)) {
            // An item in a slot of another type, or in two slots, could never be taken off again.
            if (item->Type == slot.EquipmentType && !IsItemEquip(slot.EquipmentId)) {
                Wear(slot.EquipmentId, *item);
            } else {
                slot.EquipmentId = NoItem;
            }
        }
        equipmentSlotsSet[slot.EquipmentType].push_back(slot);
    }
}

const EquipmentVisualValue& EquipmentService::GetEquipmentVisual(EquipmentId equipmentId) const {
    return *EntryOf(visualsSet, equipmentId);
}

const RarityVisualData& EquipmentService::GetRarityVisual(RarityType rarityType) const {
    return *EntryOf(rarityVisualsSet, rarityType);
}

EquipmentId EquipmentService::GetRandomEquipment(RarityType rarityType) const {
    // A rarity gets its key together with its first entry, so a list found here isn't empty, and a
    // rarity without items throws.
    const auto& entries = EntryOf(raritySet, rarityType);
    return entries[Random::Range(0, static_cast<int>(entries.size()))]->Id;
}

// Only describes the reward. The item enters the inventory when AddEquipment is called with it.
EquipmentReward EquipmentService::GetEquipmentReward(RarityType rarityType) const {
    const EquipmentVisualValue& visual = GetEquipmentVisual(GetRandomEquipment(rarityType));
    const std::string& name = Localization::Localize(visual.NameLocalizationKey);
    return {{RewardType::Equipment, visual.Icon, name}, visual.EquipmentId, rarityType};
}

// An item is identified by its id and rarity together. Null, rather than an exception, lets a
// saved item that has left the catalogue be ignored.
const EquipmentCharacteristicsValue* EquipmentService::TryFindEquipmentCharacteristics(EquipmentId equipmentId,
                                                                                       RarityType rarityType) const {
    const auto entries = raritySet.find(rarityType);
    if (equipmentId == EquipmentId::None || entries == raritySet.end()) return nullptr;
    const auto found = std::ranges::find(entries->second, equipmentId, &EquipmentCharacteristicsValue::Id);
    return found == entries->second.end() ? nullptr : *found;
}

// Null means either that the inventory lacks the id or that the catalogue lacks the item, and
// callers treat both alike.
const EquipmentCharacteristicsValue* EquipmentService::FindItem(int inventoryId) const {
    const auto item = std::ranges::find(saveData->InventoryItems, inventoryId, &EquipmentSaveContent::Id);
    if (item == saveData->InventoryItems.end()) return nullptr;
    return TryFindEquipmentCharacteristics(item->EquipmentId, item->RarityType);
}

void EquipmentService::AddEquipment(const EquipmentReward& reward) {
    const int inventoryId = GenerateEquipmentUniqueId();
    saveData->InventoryItems.push_back({inventoryId, reward.EquipmentId, reward.RarityType});
    // A saved slot may still name a lost item by this id, and would wear the new one after a restart.
    for (auto& [type, slots] : equipmentSlotsSet) {
        for (EquipmentSlotData& slot : slots) {
            if (slot.EquipmentId == inventoryId) slot.EquipmentId = NoItem;
        }
    }
    Panel().SetDirty();
}

// Returns the lowest free id: with 0, 1 and 3 taken it is 2. Ids of items that are gone are
// therefore used again.
int EquipmentService::GenerateEquipmentUniqueId() const {
    int id = 0;
    while (std::ranges::count(saveData->InventoryItems, id, &EquipmentSaveContent::Id) > 0) ++id;
    return id;
}

// LoadSlots matches the entries by SlotId, so their order here has no effect.
std::vector<EquipmentSlotSaveContent> EquipmentService::EquipmentSlotSaveContents() const {
    std::vector<EquipmentSlotSaveContent> contents;
    for (const auto& [type, slots] : equipmentSlotsSet) {
        for (const EquipmentSlotData& slot : slots) contents.push_back({slot.SlotId, slot.EquipmentId, type});
    }
    return contents;
}

// An id that isn't worn gets a shared default record, so the result can be read without a check.
const EquipmentCharacteristicsValue& EquipmentService::GetEquipmentCharacteristics(int inventoryId) const {
    static const EquipmentCharacteristicsValue nothing;
    const auto found = equipmentSet.find(inventoryId);
    return found == equipmentSet.end() ? nothing : *found->second;
}

GameObject* EquipmentService::GetEquipmentObject(EquipmentType equipmentType) const {
    // The first slot that yields a model wins, and worn items without a template are passed over.
    // A type that has no slots throws.
    for (const EquipmentSlotData& slot : EntryOf(equipmentSlotsSet, equipmentType)) {
        if (GameObject* model = ProduceModel(GetEquipmentCharacteristics(slot.EquipmentId).Id)) return model;
    }
    return nullptr;
}

void EquipmentService::ReturnEquipmentObject(GameObject& object) const {
    auto& pooled = object.RequireComponent<EcsEntitySceneObject>();
    // An object without an entity is destroyed instead of going back to the factory.
    if (!pooled.Entity) return object.Destroy();
    factory->Recycle(pooled);
}

GameObject* EquipmentService::ProduceModel(EquipmentId equipmentId) const {
    if (equipmentId == EquipmentId::None) return nullptr;
    const TemplateId templateId = GetEquipmentVisual(equipmentId).TemplateId;
    return templateId == TemplateId::None ? nullptr : &factory->Produce(templateId, Vector3()).Object();
}

// Only remembers the choice. EquipItem acts on it later.
void EquipmentService::SelectedEquipItem(int itemId) {
    runtimeData->SelectedEquipItemId = itemId;
}

void EquipmentService::EquipItem() {
    const int inventoryId = runtimeData->SelectedEquipItemId;
    const EquipmentCharacteristicsValue* item = FindItem(inventoryId);
    if (!item) return;

    // Room is made first, so the displaced item's values are cancelled, and its request to show
    // nothing is posted, before the new item's request.
    MakeRoom(item->Type).EquipmentId = inventoryId;
    Wear(inventoryId, *item);
    if (IsDisplayedOnMobs(item->Type)) {
        world->Post(ChangeVisualEquipmentRequest{item->Type, item->Id});
        if (UiPreviewMob* preview = Panel().PreviewMob()) {
            // An item without a template has no model, and the preview is then left as it is.
            if (GameObject* model = ProduceModel(item->Id)) preview->Equip(item->Type, *model);
        }
    }
    Panel().UpdateSlots();
    Service<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::EquipItem,
                                                   {{Params::Value, static_cast<int>(item->Id)}});
}

EquipmentSlotData& EquipmentService::MakeRoom(EquipmentType type) {
    std::vector<EquipmentSlotData>& slots = EntryOf(equipmentSlotsSet, type);
    for (EquipmentSlotData& slot : slots) {
        // This tests whether the item is worn, not whether the slot is empty, so a slot that still
        // names a lost item counts as free.
        if (!IsItemEquip(slot.EquipmentId)) return slot;
    }
    // With all slots taken, the first one gives way. Unequipping doesn't resize the list, so the
    // reference returned stays valid.
    UnequipItem(slots.front().EquipmentId);
    return slots.front();
}

void EquipmentService::Wear(int inventoryId, const EquipmentCharacteristicsValue& item) {
    ApplyCharacteristics(item.CharacteristicValues);
    equipmentSet[inventoryId] = &item;
}

void EquipmentService::UnequipItem(int inventoryId) {
    const EquipmentCharacteristicsValue* item = FindItem(inventoryId);
    if (!item) return;
    std::vector<EquipmentSlotData>& slots = EntryOf(equipmentSlotsSet, item->Type);
    const auto slot = std::ranges::find(slots, inventoryId, &EquipmentSlotData::EquipmentId);
    // An item that is in no slot ends here, so calling this twice can't cancel its values twice.
    if (slot == slots.end()) return;

    equipmentSet.erase(inventoryId);
    CancelCharacteristics(item->CharacteristicValues);
    slot->EquipmentId = NoItem;
    if (IsDisplayedOnMobs(item->Type)) {
        world->Post(ChangeVisualEquipmentRequest{item->Type, EquipmentId::None});
        if (UiPreviewMob* preview = Panel().PreviewMob()) preview->Unequip(item->Type);
    }
    Panel().UpdateSlots();
}

bool EquipmentService::IsDisplayedOnMobs(EquipmentType type) const {
    return Contains(staticData->Equipment().EquipmentDisplayedOnMobs, type);
}

void EquipmentService::ApplyCharacteristics(const std::vector<EquipmentCharacteristicValue>& values) {
    // The values are added, not multiplied: a profit entry at 1 with items of 0.2 and 0.3 becomes
    // 1.5. A type without an entry starts from 0.
    for (const auto& [type, value] : values) AppliedEquipmentCharacteristics[type] += value;
}

void EquipmentService::CancelCharacteristics(const std::vector<EquipmentCharacteristicValue>& values) {
    for (const auto& [type, value] : values) {
        // Rounded, so that no error builds up from putting things on and off. Adding 0 turns a -0 into 0.
        float& sum = AppliedEquipmentCharacteristics[type];
        // Three decimals are kept: 1.1999999 becomes 1200 and then 1.2. Values finer than 0.001
        // would not survive this step.
        sum = static_cast<float>(std::nearbyint((sum - value) * 1000.0) / 1000 + 0.0);
    }
}

}  // namespace game
