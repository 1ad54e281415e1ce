#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/type.h"

namespace engine {

/// Base of the engine's parts of which one exists at a time. The Engine owns each as a plain member; this lets
/// calls such as Time::Delta() find it.
template <class T>
class Current {
public:
    static T& Instance() {
        if (!instance) ThrowMissing();
        return static_cast<T&>(*instance);
    }
    static bool Exists() { return instance != nullptr; }

    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

protected:
    Current() {
        if (instance) throw std::logic_error("Only one " + std::string(TypeName<T>()) + " may exist at a time");
        instance = this;
    }
    ~Current() { instance = nullptr; }

private:
    [[noreturn]] static void ThrowMissing() {
        throw std::logic_error("No engine is running: " + std::string(TypeName<T>()) + " is missing");
    }

    static inline Current* instance = nullptr;
};

}  // namespace engine
