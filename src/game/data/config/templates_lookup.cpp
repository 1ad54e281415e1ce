/*
 * Flattens the named groups of template paths into one lookup, skipping null groups.
 */
#include "game/data/config/templates_lookup.h"

namespace game {

void Load(const Content& from, TemplatesLookup& lookup) {
    for (const auto& [group, pairs] : from.Members()) {
        if (!pairs.IsNull()) lookup.Add(pairs);
    }
}

}  // namespace game
