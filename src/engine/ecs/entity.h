#pragma once

#include "engine/ecs/storage.h"

namespace engine::ecs {

/// A handle to an entity. Once the entity or its world is gone it has no components, and anything but asking throws.
/// The member templates are defined in world.h.
class Entity {
public:
    Entity() = default;

    bool IsAlive() const { return static_cast<bool>(record); }
    explicit operator bool() const { return IsAlive(); }
    bool operator==(const Entity&) const = default;
    Life CurrentLife() const { return record.CurrentLife(); }
    World& GetWorld() const { return *record->world; }

    template <class T>
    bool Has() const {
        return TryGet<T>() != nullptr;
    }
    template <class T>
    T* TryGet() const;
    /// Throws when it has none.
    template <class T>
    T& Get() const;
    /// The component, added with its defaults when it has none.
    template <class T>
    T& Ensure() const;
    /// Adds the component or overwrites it.
    template <class T>
    T& Set(T component) const {
        return Ensure<T>() = std::move(component);
    }
    /// Does nothing when it has none. Removing the last component destroys the entity.
    template <class T>
    void Remove() const;

    void Destroy() const;

private:
    friend class World;
    friend class FilterBase;

    explicit Entity(detail::EntityRecord& record) : record(record) {}

    Ref<detail::EntityRecord> record;
};

}  // namespace engine::ecs
