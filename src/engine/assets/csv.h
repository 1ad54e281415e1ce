#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/node.h"

namespace engine {

/// One record of a comma-separated table, and where it ends.
struct CsvRow {
    std::vector<std::string> Cells;
    SourceLocation Where;
};

/// Every row but the empty ones, the heading included. Throws ContentError for a stray or unclosed quote.
std::vector<CsvRow> ParseCsv(std::string_view text, const std::string& fileName);
/// The table at a resource path, which has no extension.
std::vector<CsvRow> ReadCsv(const std::string& resourcePath);

}  // namespace engine
