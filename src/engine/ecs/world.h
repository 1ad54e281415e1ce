#pragma once

#include <memory>
#include <string_view>

#include "engine/ecs/entity.h"

namespace engine::ecs {

/// Entities and their components, which are plain values. A reference to a component stays valid until that
/// component is removed, whatever happens to others.
class World : public Tracked {
public:
    /// How much room to make at the start. Everything grows on demand.
    struct Capacities {
        size_t Entities = 0;
        size_t Filters = 0;
        size_t ComponentPools = 0;
        size_t ComponentsPerEntity = 0;
        size_t EntitiesPerFilter = 0;
    };

    World() = default;
    explicit World(const Capacities& capacities);
    ~World();

    Entity NewEntity();

    /// A new entity that carries just this component: how a request or an event is sent.
    template <class T>
    Entity Post(T component = {}) {
        const Entity entity = NewEntity();
        entity.Set(std::move(component));
        return entity;
    }

    size_t EntityCount() const { return records.size() - vacantRecords.size(); }

private:
    friend class Entity;
    friend class FilterBase;

    void* Find(const detail::EntityRecord& entity, size_t type) const {
        return type < pools.size() && pools[type] ? pools[type]->Find(entity.id) : nullptr;
    }

    template <class T>
    detail::PoolOf<T>& PoolFor() {
        const size_t type = detail::ComponentIndex<T>();
        if (type >= pools.size()) pools.resize(type + 1);
        if (!pools[type]) pools[type] = std::make_unique<detail::PoolOf<T>>();
        return static_cast<detail::PoolOf<T>&>(*pools[type]);
    }

    void OnAdded(detail::EntityRecord& entity, size_t type);
    void Remove(detail::EntityRecord& entity, size_t type);
    void Destroy(detail::EntityRecord& entity);
    void Rematch(detail::EntityRecord& entity, detail::MatchList& filter) const;
    detail::MatchList& AddFilter(size_t index, std::vector<size_t> with, std::vector<size_t> without);
    [[noreturn]] static void ThrowMissing(std::string_view type);

    Capacities capacities;
    std::deque<detail::EntityRecord> records;
    std::vector<detail::EntityRecord*> vacantRecords;
    std::vector<std::unique_ptr<detail::Pool>> pools;
    std::vector<std::unique_ptr<detail::MatchList>> filters;
};

template <class T>
T* Entity::TryGet() const {
    const detail::EntityRecord* entity = record.Get();
    return entity ? static_cast<T*>(entity->world->Find(*entity, detail::ComponentIndex<T>())) : nullptr;
}

template <class T>
T& Entity::Get() const {
    T* component = TryGet<T>();
    if (!component) World::ThrowMissing(TypeName<T>());
    return *component;
}

template <class T>
T& Entity::Ensure() const {
    if (T* present = TryGet<T>()) return *present;
    World& world = GetWorld();
    T& added = world.PoolFor<T>().Acquire(record->id);
    world.OnAdded(*record, detail::ComponentIndex<T>());
    return added;
}

template <class T>
void Entity::Remove() const {
    GetWorld().Remove(*record, detail::ComponentIndex<T>());
}

}  // namespace engine::ecs
