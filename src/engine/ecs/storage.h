#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/type.h"
#include "engine/ecs/fwd.h"

// How a world keeps its entities, components and filters. Nothing outside this folder needs it.
namespace engine::ecs::detail {

template <class T>
size_t ComponentIndex() {
    return TypeIndex<World>::Of<T>();
}

/// An entity's seat in its world. The seat is reused; the handles of its last occupant expire.
struct EntityRecord : Tracked {
    World* world = nullptr;
    uint32_t id = 0;
    std::vector<size_t> componentTypes;
};

/// The entities that match one filter, in the order in which they came to match. One that leaves makes a gap, and
/// gaps are closed only while nobody walks the list.
class MatchList : public Tracked {
public:
    MatchList(std::vector<size_t> with, std::vector<size_t> without)
        : with(std::move(with)), without(std::move(without)) {}

    void Set(EntityRecord& entity, bool isMatch);
    bool HasGaps() const { return count != entities.size(); }
    void CloseGaps();

    std::vector<size_t> with;
    std::vector<size_t> without;
    std::vector<EntityRecord*> entities;
    size_t count = 0;
    int walkers = 0;

private:
    static constexpr uint32_t Absent = ~0u;

    std::vector<uint32_t> positionById;
};

/// The components of one type.
class Pool {
public:
    virtual ~Pool() = default;

    void* Find(uint32_t id) const { return id < componentById.size() ? componentById[id] : nullptr; }
    void* At(uint32_t id) const { return componentById[id]; }
    virtual void Release(uint32_t id) = 0;

    /// The filters that name this type.
    std::vector<MatchList*> watchers;

protected:
    std::vector<void*> componentById;
};

/// A deque never moves what it holds, which is what keeps references to components valid.
template <class T>
class PoolOf final : public Pool {
public:
    T& Acquire(uint32_t id) {
        if (vacant.empty()) vacant.push_back(&components.emplace_back());
        if (id >= componentById.size()) componentById.resize(id + 1);
        T* component = vacant.back();
        vacant.pop_back();
        componentById[id] = component;
        return *component;
    }

    void Release(uint32_t id) override {
        auto* component = static_cast<T*>(std::exchange(componentById[id], nullptr));
        *component = T{};
        vacant.push_back(component);
    }

private:
    std::deque<T> components;
    std::vector<T*> vacant;
};

}  // namespace engine::ecs::detail
