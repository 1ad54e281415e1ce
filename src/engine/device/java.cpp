/*
 * Dispatches a call on a proxy to the body added under that name, on the calling thread.
 */
#include "engine/device/java.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

JavaValue JavaProxy::Invoke(std::string_view method, JavaArguments arguments) {
    const auto found = methods.find(method);
    if (found == methods.end()) throw std::runtime_error(fmt::format("{} has no method {}", className, method));
    return found->second(arguments);
}

}  // namespace engine
