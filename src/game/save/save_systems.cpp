/*
 * Moves level state between entities and the progress record, pairing the two by ContentId. A
 * SaveProgressRequest, posted by the timer here or by other code, makes Run copy the state into
 * the record and pass it to SaveDataService. In the other direction, Init applies the record to
 * the entities once.
 */
#include "game/save/save_systems.h"

#include "engine/base/time.h"
#include "game/bridge/lifecycle/activation.h"
#include "game/bridge/lifecycle/openable.h"
#include "game/bridge/provider.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/economy/equipment/equipment_service.h"
#include "game/economy/offline/x2_profit.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/gameplay/buildings/piggy_bank.h"
#include "game/narrative/locks.h"
#include "game/save/save_content.h"
#include "game/save/save_data.h"
#include "game/save/save_data_service.h"

namespace game {
namespace {

using SaveContentProvider = EcsComponentProvider<SaveContent>;
REGISTER_COMPONENT(SaveContentProvider);

/// Refills `entries` with one {id, `state(entity)`} for each saved object that has a T.
template <class T, class Entry>
void Store(ecs::World& world, std::vector<Entry>& entries, auto state) {
    // The list is rebuilt from the entities now in the world, so an entry whose object is no
    // longer there disappears from the record.
    entries.clear();
    for (const ecs::Entity entity : ecs::Filter<With<T, SaveContent>>(world).Entities()) {
        // The braces fill the entry by position: its first member must be the id and its second
        // the state.
        entries.push_back({entity.Get<SaveContent>().ContentId, state(entity)});
    }
}

/// Calls `apply(entity, entry)` for each entry, with every saved object that has a T and the entry's id.
template <class T, class Entry>
void Restore(ecs::World& world, const std::vector<Entry>& entries, auto apply) {
    for (const Entry& entry : entries) {
        for (const ecs::Entity entity : ecs::Filter<With<T, SaveContent>>(world).Entities()) {
            // An entry whose id matches no object is skipped, and an object without an entry keeps
            // the state it was created with. If an id occurs twice, both entries are applied in
            // list order.
            if (entity.Get<SaveContent>().ContentId == entry.Id) apply(entity, entry);
        }
    }
}

}  // namespace

void SaveAndLoadProgressSystem::Run() {
    if (requests.IsEmpty()) return;
    SaveProgress();
    // However many requests are waiting, they share one write. They are removed even when saving
    // was suspended or the write failed, so such a request is dropped, not retried.
    for (const ecs::Entity entity : requests.Entities()) entity.Remove<SaveProgressRequest>();
}

void SaveAndLoadProgressSystem::SaveProgress() {
    if (!runtimeData->IsSaveProgressAvailable) return;
    CopyToRecord();
    Service<SaveDataService>::Get().Save(*saveData);
}

void SaveAndLoadProgressSystem::CopyToRecord() {
    SaveData& record = *saveData;

    record.Currencies.clear();
    for (const auto& [type, amount] : runtimeData->Currencies) record.Currencies.push_back({type, amount});
    record.RewardChests = rewardsService->RewardChestSaveContents();
    record.EquippedItems = equipmentService->EquipmentSlotSaveContents();
    record.Upgrades.clear();
    for (const auto& [type, level] : runtimeData->UpgradeLevels) record.Upgrades.push_back({type, level});

    Store<LockedByNarrative>(*world, record.LockedByNarrative,
                             [](ecs::Entity entity) { return entity.Get<LockedByNarrative>().IsLocked; });
    Store<Openable>(*world, record.Openables, [](ecs::Entity entity) { return entity.Get<Openable>().IsOpened; });
    Store<X2Profit>(*world, record.X2Profits, [](ecs::Entity entity) { return entity.Get<X2Profit>().CurrentTime; });
    // Being bought is stored as the presence of a Bought component, not as a field of Buyable.
    Store<Buyable>(*world, record.Buyables, [](ecs::Entity entity) { return entity.Has<Bought>(); });
    Store<PiggyBankBuilding>(*world, record.PiggyBankBuildings,
                             [](ecs::Entity entity) { return entity.Get<PiggyBankBuilding>().CurrentProfit; });
}

// Applies just the lists keyed by content id. Currencies, upgrades, chests and equipment are
// copied out by CopyToRecord but are not put back here.
void SaveAndLoadProgressSystem::LoadProgress() {
    const SaveData& record = *saveData;

    Restore<LockedByNarrative>(*world, record.LockedByNarrative, [](ecs::Entity entity, const auto& saved) {
        entity.Get<LockedByNarrative>().IsLocked = saved.IsLocked;
    });
    Restore<Openable>(*world, record.Openables,
                      [](ecs::Entity entity, const auto& saved) { RequestActivity(entity, saved.IsOpened); });
    Restore<X2Profit>(*world, record.X2Profits, [](ecs::Entity entity, const auto& saved) {
        entity.Get<X2Profit>().CurrentTime = saved.CurrentTime;
    });
    Restore<Buyable>(*world, record.Buyables, [](ecs::Entity entity, const auto& saved) {
        // A false entry does nothing: it does not take Bought from an object that already has it.
        if (saved.IsBought) entity.Ensure<Bought>();
    });
    Restore<PiggyBankBuilding>(*world, record.PiggyBankBuildings, [](ecs::Entity entity, const auto& saved) {
        entity.Get<PiggyBankBuilding>().CurrentProfit = saved.CurrentProfit;
    });
}

void AutoSaveProgressSystem::Run() {
    currentAutoSaveTime += Time::Delta();
    if (currentAutoSaveTime < Interval) return;
    // Starting again from zero drops the overshoot, so one very long frame, say 40 seconds, posts
    // a single request and not two.
    currentAutoSaveTime = 0;
    world->Post<SaveProgressRequest>();
}

}  // namespace game
