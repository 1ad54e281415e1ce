#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace engine {
class RandomStream;
}

namespace playtest {

/// Chooses among all that can be touched, the disabled buttons included. It favours what it has seldom chosen, so that
/// the far corners of the screens get their share.
class Targets {
public:
    /// In fractions of the window; nothing when there is nothing to touch.
    std::optional<engine::Vector2> Choose(engine::RandomStream& dice);

    /// How many different ones have been chosen.
    size_t Count() const { return timesChosen.size(); }

private:
    /// By path.
    std::map<std::string, int> timesChosen;
};

}  // namespace playtest
