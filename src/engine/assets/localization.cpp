/*
 * Fills one shared table of translated texts from CSV files and looks texts up by key and current
 * language. Read empties the table and passes each file's rows through Add, which checks them so
 * that Localize can index a row by its heading column. The chosen language survives a new Read.
 */
#include "engine/assets/localization.h"

#include <algorithm>

#include "engine/assets/csv.h"
#include "engine/assets/resources.h"

namespace engine {

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool isBraced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // One character is read as the index, so "{1}" takes values[1]. A character below '0'
        // wraps to a huge size_t and fails the bound, which leaves the brace as plain text.
        const size_t index = isBraced ? static_cast<size_t>(pattern[i + 1] - '0') : values.size();
        if (index < values.size()) {
            text += values[index];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

void Localization::Read(const std::string& folder) {
    Localization& table = Instance();
    table.heading.clear();
    table.texts.clear();
    for (const std::string& path : Resources::List(folder, ".csv")) table.Add(ReadCsv(path));
}

void Localization::Add(std::span<const CsvRow> rows) {
    if (rows.empty()) return;
    const CsvRow& first = rows.front();
    if (first.Cells.size() < 2 || first.Cells[0] != "key" || (!heading.empty() && first.Cells != heading)) {
        throw ContentError(first.Where, "expected the heading 'key' and the language codes, the same in every file");
    }
    heading = first.Cells;
    if (language.empty()) language = heading[1];

    for (const auto& [cells, where] : rows.subspan(1)) {
        // Localize indexes a row by a position found in the heading, so both must be equally long.
        if (cells.size() != heading.size()) {
            throw ContentError(where, fmt::format("expected {} cells, found {}", heading.size(), cells.size()));
        }
        if (!texts.emplace(cells[0], cells).second) {
            throw ContentError(where, fmt::format("expected a new key, found '{}' again", cells[0]));
        }
    }
}

void Localization::SetLanguage(std::string_view code) {
    Instance().language = code;
    Instance().languageChanged();
}

const std::string& Localization::Localize(std::string_view key) {
    const Localization& table = Instance();
    const auto row = table.texts.find(key);
    if (row == table.texts.end()) throw std::out_of_range(fmt::format("Translation not found: {}", key));
    // The search skips the key column. With the heading key, en, de, the language de is found at
    // position 2 and gives the row's cell 2.
    const auto column = std::find(table.heading.begin() + 1, table.heading.end(), table.language);
    if (column == table.heading.end()) throw std::out_of_range("Language not found: " + table.language);
    return row->second[static_cast<size_t>(column - table.heading.begin())];
}

}  // namespace engine
