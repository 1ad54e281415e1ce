#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/filter.h"

namespace engine::ecs {

/// A piece of logic in a SystemList. It gets its collaborators as Inject members and its entities as Filter members.
class System {
public:
    virtual ~System() = default;

    /// Every system of the list has its PreInit before any has its Init.
    virtual void PreInit() {}
    virtual void Init() {}
    virtual void Destroy() {}
};

/// A system that also acts at every run of its list.
class RunSystem : public System {
public:
    virtual void Run() = 0;
};

/// Systems that run in a fixed order on one world.
class SystemList {
public:
    SystemList(World& world, std::string name);
    SystemList(const SystemList&) = delete;
    SystemList& operator=(const SystemList&) = delete;

    template <std::derived_from<System> T>
    SystemList& Add() {
        return Add([]() -> std::unique_ptr<System> { return std::make_unique<T>(); });
    }

    /// Clean-up points: when a run gets here, these components are removed from every entity.
    template <class... Components>
    SystemList& OneFrame() {
        (Add<CleanUp<Components>>(), ...);
        return *this;
    }

    /// The first system of that type, or null.
    template <class T>
    T* Find() const {
        for (const auto& system : systems) {
            if (auto* match = dynamic_cast<T*>(system.get())) return match;
        }
        return nullptr;
    }

    /// Offers an object to every Inject<T> of the list. The world is always on offer.
    template <class T>
    SystemList& Provide(T& object) {
        provided[TypeIndex<SystemList>::Of<T>()] = const_cast<std::remove_const_t<T>*>(&object);
        if constexpr (!std::is_const_v<T>) Provide<const T>(object);
        return *this;
    }

    /// Hands what is on offer to the systems. Init does it too.
    void ProcessInjects();
    void Init();
    void Run();
    void Destroy();

    const std::string& Name() const { return name; }

private:
    friend class FilterBase;
    template <class T>
    friend class Inject;

    template <class T>
    class CleanUp final : public RunSystem {
        void Run() override {
            for (const Entity entity : carriers.Entities()) entity.Remove<T>();
        }
        Filter<With<T>> carriers;
    };

    struct Wish {
        size_t type;
        void** slot;
    };

    SystemList& Add(std::unique_ptr<System> (*construct)());
    static void AddWish(Wish wish);
    [[noreturn]] static void ThrowNotProvided(std::string_view type);

    World& world;
    std::string name;
    std::vector<std::unique_ptr<System>> systems;
    std::vector<RunSystem*> runSystems;
    std::map<size_t, void*> provided;
    std::vector<Wish> wishes;
};

/// A member of a system that its list fills with the provided object of type T. Using one that stayed empty throws.
template <class T>
class Inject {
public:
    Inject() { SystemList::AddWish({TypeIndex<SystemList>::Of<T>(), &object}); }
    Inject(const Inject&) = delete;
    Inject& operator=(const Inject&) = delete;

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!object) SystemList::ThrowNotProvided(TypeName<T>());
        return static_cast<T*>(object);
    }

private:
    void* object = nullptr;
};

}  // namespace engine::ecs
