#pragma once

#include <fmt/format.h>

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/signal.h"

namespace engine {

struct CsvRow;

/// `pattern` with "{0}", "{1}" and so on replaced by those values. Other braces stay as they are.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values);

template <class... Values>
std::string FormatText(std::string_view pattern, const Values&... values) {
    const std::array<std::string, sizeof...(Values)> texts{fmt::to_string(values)...};
    return FillPlaceholders(pattern, texts);
}

/// The texts that the player reads, by key and language. A table is every CSV file in one resource folder, each with
/// the same heading: `key`, then the language codes.
class Localization : public Current<Localization> {
public:
    /// Replaces the table. Its first language is the current one until another is set.
    static void Read(const std::string& folder = "Localization");

    static const std::string& Language() { return Instance().language; }
    static void SetLanguage(std::string_view code);
    static Signal<>& LanguageChanged() { return Instance().languageChanged; }

    static bool Has(std::string_view key) { return Instance().texts.contains(key); }
    /// Throws when the table lacks the key or the current language.
    static const std::string& Localize(std::string_view key);
    /// The key's text with its placeholders filled.
    template <class... Values>
    static std::string Format(std::string_view key, const Values&... values) {
        return FormatText(Localize(key), values...);
    }

private:
    void Add(std::span<const CsvRow> rows);

    std::vector<std::string> heading;
    std::map<std::string, std::vector<std::string>, std::less<>> texts;
    std::string language;
    Signal<> languageChanged;
};

}  // namespace engine
