/*
 * Keeps entities, their components and the filters that match them in step. An entity is a record
 * whose id is its index in `records`, and its components lie in one pool per type, under that id.
 * Each pool lists as watchers the filters that name its type, so a change of one component tests
 * just those filters again. When a component comes or goes, its pool changes first, because
 * Rematch asks the pools what the entity has.
 */
#include "engine/ecs/world.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine::ecs {

// A match is taken out by leaving a null in its place, so the positions of the others hold while
// the list is walked. Setting the state that already holds does nothing.
void detail::MatchList::Set(EntityRecord& entity, bool isMatch) {
    if (entity.id >= positionById.size()) positionById.resize(entity.id + 1, Absent);
    if (isMatch == (positionById[entity.id] != Absent)) return;

    if (isMatch) {
        // A list that nobody ever walks must not grow for ever.
        if (entities.size() == entities.capacity() && count < entities.size() / 2) CloseGaps();
        // Read after the gaps are closed, which moves the end: with 8 slots full and 3 matches
        // left, the newcomer goes to position 3.
        positionById[entity.id] = static_cast<uint32_t>(entities.size());
        entities.push_back(&entity);
        ++count;
    } else {
        entities[std::exchange(positionById[entity.id], Absent)] = nullptr;
        --count;
    }
}

void detail::MatchList::CloseGaps() {
    // Positions must not shift under a walker, so the list grows instead.
    if (walkers > 0 || !HasGaps()) return;
    std::erase(entities, nullptr);
    for (uint32_t position = 0; position < count; ++position) positionById[entities[position]->id] = position;
}

void Entity::Destroy() const {
    GetWorld().Destroy(*record);
}

World::World(const Capacities& capacities) : capacities(capacities) {
    vacantRecords.reserve(capacities.Entities);
    filters.reserve(capacities.Filters);
    pools.reserve(capacities.ComponentPools);
}

World::~World() {
    // Whatever the components' destructors ask must find the entities gone already.
    ExpireHandles();
    filters.clear();
    records.clear();
}

Entity World::NewEntity() {
    if (vacantRecords.empty()) {
        // The deque does not move its records when it grows, so pointers to them stay good.
        detail::EntityRecord& added = records.emplace_back();
        added.world = this;
        added.id = static_cast<uint32_t>(records.size() - 1);
        added.componentTypes.reserve(capacities.ComponentsPerEntity);
        return Entity(added);
    }
    // A used record keeps its id; its old handles were expired by Destroy.
    detail::EntityRecord* record = vacantRecords.back();
    vacantRecords.pop_back();
    return Entity(*record);
}

void World::OnAdded(detail::EntityRecord& entity, size_t type) {
    entity.componentTypes.push_back(type);
    for (detail::MatchList* filter : pools[type]->watchers) Rematch(entity, *filter);
}

void World::Remove(detail::EntityRecord& entity, size_t type) {
    if (!Find(entity, type)) return;
    // An entity does not outlive its last component.
    if (entity.componentTypes.size() == 1) return Destroy(entity);

    std::erase(entity.componentTypes, type);
    // Must come before the rematch, or Find would still report the component.
    pools[type]->Release(entity.id);
    for (detail::MatchList* filter : pools[type]->watchers) Rematch(entity, *filter);
}

void World::Destroy(detail::EntityRecord& entity) {
    // Comes first, so that nothing run by the releases below can reach the entity through an old
    // handle.
    entity.ExpireHandles();
    for (const size_t type : entity.componentTypes) {
        for (detail::MatchList* filter : pools[type]->watchers) filter->Set(entity, false);
        pools[type]->Release(entity.id);
    }
    entity.componentTypes.clear();
    // Comes last, so that an entity created during the releases cannot be given this half-cleared
    // record.
    vacantRecords.push_back(&entity);
}

void World::Rematch(detail::EntityRecord& entity, detail::MatchList& filter) const {
    const auto has = [&](size_t type) { return Find(entity, type) != nullptr; };
    filter.Set(entity, std::ranges::all_of(filter.with, has) && std::ranges::none_of(filter.without, has));
}

detail::MatchList& World::AddFilter(size_t index, std::vector<size_t> with, std::vector<size_t> without) {
    if (index >= filters.size()) filters.resize(index + 1);
    // The watchers hold plain pointers to the list, which stays put when `filters` grows because
    // it is allocated apart.
    filters[index] = std::make_unique<detail::MatchList>(std::move(with), std::move(without));

    detail::MatchList& filter = *filters[index];
    filter.entities.reserve(capacities.EntitiesPerFilter);
    // The pool of every type named must exist by now.
    for (const size_t type : filter.with) pools[type]->watchers.push_back(&filter);
    for (const size_t type : filter.without) pools[type]->watchers.push_back(&filter);
    for (detail::EntityRecord& entity : records) Rematch(entity, filter);
    return filter;
}

void World::ThrowMissing(std::string_view type) {
    throw std::logic_error(fmt::format("The entity is dead or has no {}", type));
}

}  // namespace engine::ecs
