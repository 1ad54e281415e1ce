#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace playtest {

/// A step that could not be taken, or a check that did not hold.
class Failure : public std::runtime_error {
public:
    template <class... Arguments>
    explicit Failure(fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...)) {}
};

}  // namespace playtest
