/*
 * Evaluates one number per level from three content shapes. Load maps a single number, a list or a
 * curve onto the same fields, so At needs no record of the shape: it tries the exceptions, then
 * the `every` filter, then the curve itself.
 */
#include "game/data/upgrades/series.h"

#include "game/data/checks.h"

namespace game {

LargeNumber Series::At(int level) const {
    if (const auto exception = except.find(level); exception != except.end()) return exception->second;
    if (level % every != 0) return 0;
    return factor * (through.empty() ? (first + step * level) * LargeNumber(growth).Pow(level) : Through(level));
}

LargeNumber Series::Through(int level) const {
    const auto to = through.upper_bound(level);
    if (to == through.begin()) return 0;
    const auto& [fromLevel, from] = *std::prev(to);
    if (to == through.end()) return from;
    // The cast keeps the exponent from being an integer division. With {0: 10, 2: 1000}, level 1
    // gives 10 * 100 ^ 0.5 = 100.
    return from * (to->second / from).Pow(static_cast<double>(level - fromLevel) / (to->first - fromLevel));
}

void Load(const Content& from, Series& series) {
    if (from.IsScalar()) return Load(from, series.first);
    if (from.IsList()) {
        int level = 0;
        // Writing `first` each time leaves the last entry there for levels past the list: [5, 8]
        // gives 8 from level 2 on.
        for (const Content& item : from.Items()) series.except[level++] = series.first = item.As<LargeNumber>();
        return from.Require(level > 0, "at least one number");
    }

    FieldReader read(from);
    read("first", series.first);
    read("step", series.step);
    read("growth", series.growth);
    read("through", series.through);
    read("factor", series.factor);
    read("every", series.every);
    read("except", series.except);
    read.RefuseUnknownKeys();

    RequirePositive(from, "growth", series.growth);
    RequirePositive(from, "every", series.every);
    for (const auto& [level, value] : series.through) {
        from["through"].Require(level >= 0 && value > 0, "levels from 0 on, with numbers above 0");
    }
}

}  // namespace game
