#pragma once

#include <string_view>

#include "engine/assets/content.h"
#include "game/game.h"

namespace game {

// Refusals for the OnLoaded of a record, which blame the field's line, or the record's when the field is left out.

/// For what is divided by, or counted off in a loop.
inline void RequirePositive(const Content& record, std::string_view field, double value) {
    record.Field(field).Require(value > 0, fmt::format("{} to be above 0", field));
}

/// For a list that something is always picked from.
template <class List>
void RequireEntries(const Content& record, std::string_view field, const List& list) {
    record.Field(field).Require(list.size() > 0, fmt::format("at least one entry in {}", field));
}

}  // namespace game
