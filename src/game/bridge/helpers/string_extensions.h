#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"

namespace game {

// For identifiers and other ASCII text.

std::string ToLower(std::string text);
/// "big HTTPServer_2d" gives "BigHttpServer2D".
std::string ToPascalCase(std::string_view text);
/// "SpeedUpUI" gives "Speed Up UI".
std::string ToCamelCaseWithSpaces(std::string_view text);
std::vector<std::string> SplitCamelCase(std::string_view text);
/// "speedUpUI" gives "Speed Up U I".
std::string AsNameInWords(std::string_view text);

/// The fewest insertions, deletions and substitutions that turn one text into the other.
int GetLevenshteinDistance(std::string_view source, std::string_view variant);
/// Puts a carriage return before every line feed that lacks one.
std::string FixLineEndings(std::string_view text);

}  // namespace game
