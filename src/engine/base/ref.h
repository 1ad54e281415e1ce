#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// A ticket that tells whether one particular thing still exists. It may outlive the thing by any time.
/// Main thread only.
class Life {
public:
    bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;

    static inline const uint32_t* generations = nullptr;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Base of everything that is held by a Ref or owns a tween or a routine.
class Tracked {
public:
    Tracked();
    ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Life CurrentLife() const { return life; }

    /// Kills every handle given out so far, as if this had been destroyed and made anew.
    void ExpireHandles();

private:
    Life life;
};

[[noreturn]] void ThrowDeadHandle();

/// A pointer that reads as empty once its target is gone, and throws when it is used anyway.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), life(pointer ? pointer->CurrentLife() : Life{}) {}
    Ref(T& reference) : Ref(&reference) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return life.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.IsAlive()) ThrowDeadHandle();
        return target;
    }

    Life CurrentLife() const { return life; }

    /// Handles to one target stay equal after it has gone.
    bool operator==(const Ref& other) const { return life == other.life; }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !life.IsAlive(); }

private:
    T* target = nullptr;
    Life life;
};

/// What a tween, a delayed call or a routine belongs to and ends with: an object, a component, an entity or a world.
class Owner {
public:
    template <class T>
    requires requires(const T& thing) { thing.CurrentLife(); }
    Owner(const T& thing) : life(thing.CurrentLife()) {}
    Owner(const Tracked* thing) : life(thing->CurrentLife()) {}

    bool IsAlive() const { return life.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    Life life;
};

}  // namespace engine
