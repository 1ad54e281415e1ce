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
    /// Logs the longest waits, and the upgrades on sale that have no level yet.
    void Close() const;

private:
    /// The longest time that has passed without something, counted from the first look to the end of the first hour.
    struct Drought {
        void Observe(float now, bool isOver);
        void Report(std::string_view without) const;

        std::optional<float> Since;
        float Longest = 0;
        float LongestEnd = 0;
    };

    /// Nothing before the first look.
    std::optional<std::set<std::string>> reached;
    std::set<game::UpgradeType> neverBought;
    float now = 0;
    /// It changes with every purchase and claim.
    int deeds = 0;
    Drought withoutChance;
    Drought withoutDeed;
};

}  // namespace playtest
