/*
 * Splits comma-separated text into rows with libcsv. ParseCsv hands the text over one line at a
 * time, and the library calls back for each finished cell and row; these gather in the reader
 * until Finish moves them out.
 */
#include "engine/assets/csv.h"

#include <csv.h>

#include "engine/assets/resources.h"

namespace engine {
namespace {

/// Feeds the parser line by line, so that rows and errors know their line.
class CsvReader {
public:
    explicit CsvReader(const std::string& fileName) : where{std::make_shared<std::string>(fileName)} {
        csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    }
    ~CsvReader() { csv_free(&parser); }
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    void ReadLine(std::string_view line) {
        ++where.Line;
        if (csv_parse(&parser, line.data(), line.size(), EndCell, EndRow, this) != line.size()) {
            throw ContentError(where, "expected quotes only round a whole cell, or doubled inside one");
        }
    }

    std::vector<CsvRow> Finish() {
        // Also ends a last row that has no line break, so the rows are complete only after this.
        if (csv_fini(&parser, EndCell, EndRow, this) != 0) throw ContentError(where, "expected a closing quote");
        return std::move(rows);
    }

private:
    static void EndCell(void* text, size_t size, void* self) {
        static_cast<CsvReader*>(self)->cells.emplace_back(std::string_view(static_cast<const char*>(text), size));
    }

    static void EndRow(int, void* self) {
        auto& reader = *static_cast<CsvReader*>(self);
        // The cells are handed over and left empty, or the next row would begin with them.
        reader.rows.push_back({std::exchange(reader.cells, {}), reader.where});
    }

    csv_parser parser{};
    SourceLocation where;
    std::vector<std::string> cells;
    std::vector<CsvRow> rows;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, const std::string& fileName) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // Otherwise the mark would become part of the first cell, and a quote after it would be
    // refused.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    CsvReader reader(fileName);
    while (!text.empty()) {
        // The line break stays with its line. Without one, find gives npos and the last index is
        // taken: for a remaining "c" that is 0, so the length is 1.
        const size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
        reader.ReadLine(text.substr(0, length));
        text.remove_prefix(length);
    }
    return reader.Finish();
}

std::vector<CsvRow> ReadCsv(const std::string& resourcePath) {
    const std::string file = resourcePath + ".csv";
    return ParseCsv(Resources::ReadText(file), Resources::FileOf(file).string());
}

}  // namespace engine
