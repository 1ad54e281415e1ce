#pragma once

#include <map>

#include "engine/base/large_number.h"
#include "game/game.h"

namespace game {

/// A number for each level of a table. In content it is one number, a list whose last entry repeats, or a curve:
///
///     {first: 10, step: 2, growth: 1.1}    (first + step * level) * growth ^ level
///     {through: {1: 10, 20: 500, 60: 1e6}} steady growth from each of these levels to the next, and zero before
///
/// A curve may add `factor`, which multiplies it, `every: 5`, which makes it zero but at every fifth level, and
/// `except`, a map of levels that have a number of their own.
class Series {
public:
    LargeNumber At(int level) const;

    friend void Load(const Content& from, Series& series);

private:
    LargeNumber Through(int level) const;

    LargeNumber first;
    LargeNumber step;
    double growth = 1;
    std::map<int, LargeNumber> through;
    LargeNumber factor = 1;
    int every = 1;
    std::map<int, LargeNumber> except;
};

}  // namespace game
