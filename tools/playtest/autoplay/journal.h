#pragma once

#include <optional>
#include <set>
#include <string>

#include "game/data/ids/upgrade_type.h"

namespace playtest {

struct GameView;

/// Logs how a game gets on. Its times are the played time of the saved game, so they carry on from run to run.
class Journal {
public:
    /// Logs the milestones that have been reached since the last look.
    void Observe(const GameView& game);
    /// Logs the longest wait, and the upgrades on sale that have no level yet.
    void Close() const;

private:
    void ObserveWait(const GameView& game);

    /// Nothing before the first look.
    std::optional<std::set<std::string>> reached;
    std::set<game::UpgradeType> neverBought;
    float now = 0;
    float lastChance = 0;
    float longestWait = 0;
    float longestWaitEnd = 0;
};

}  // namespace playtest
