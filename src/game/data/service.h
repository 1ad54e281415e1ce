#pragma once

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/ref.h"
#include "engine/base/type.h"

namespace game {

/// The registry: one slot for each type of service, filled at start-up. A slot owns nothing, and reads as empty once
/// its service has gone, which happens only when the run ends.
template <class T>
class Service {
public:
    /// For a service that is a component of the boot scene. T may be an interface of it.
    template <std::derived_from<engine::Tracked> Found>
    static void Set(Found* found) {
        Set(found, found ? found->CurrentLife() : engine::Life{});
    }
    /// For a plain object, which lasts as long as `life`.
    static void Set(T* service, engine::Life life) {
        instance = service;
        instanceLife = life;
    }

    static bool Has() { return instanceLife.IsAlive(); }

    static T& Get() {
        if (!Has()) throw std::logic_error(fmt::format("Instance \"{}\" not set", engine::TypeName<T>()));
        return *instance;
    }
    static T* Get(bool canBeNull) { return canBeNull && !Has() ? nullptr : &Get(); }

private:
    static inline T* instance = nullptr;
    static inline engine::Life instanceLife;
};

}  // namespace game
