#pragma once

#include <string_view>

namespace playtest {

class Playtest;

/// Knows what must hold whatever the player does: no balance is negative, and a level, input and saving all come back
/// after they have been taken away.
class Watchdog {
public:
    explicit Watchdog(const Playtest& play);

    /// Throws when a rule is broken. To be called at least every few seconds.
    void Check();

private:
    /// Notes the time while `holds`, and throws when that was more than `patience` seconds ago.
    void Await(bool holds, double& lastHeld, double patience, std::string_view complaint) const;

    const Playtest& play;
    double lastInLevel;
    double lastWithInput;
    double lastWithSaving;
};

}  // namespace playtest
