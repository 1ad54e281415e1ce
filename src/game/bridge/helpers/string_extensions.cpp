/*
 * Recases, splits and compares identifiers, with no state between calls. ToPascalCase cuts the
 * text into parts and joins what Capitalized makes of them, while SplitCamelCase builds on
 * ToCamelCaseWithSpaces, which runs SpaceBeforePairs twice. The letter tests cover ASCII only and
 * ignore the locale, so other bytes count as neither letters nor digits.
 */
#include "game/bridge/helpers/string_extensions.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace game {
namespace {

constexpr std::string_view Whitespace = " \t\n\v\f\r";

bool IsUpper(char symbol) {
    return symbol >= 'A' && symbol <= 'Z';
}

bool IsLower(char symbol) {
    return symbol >= 'a' && symbol <= 'z';
}

bool IsDigit(char symbol) {
    return symbol >= '0' && symbol <= '9';
}

bool IsLetterOrDigit(char symbol) {
    return IsUpper(symbol) || IsLower(symbol) || IsDigit(symbol);
}

void MakeUpper(char& symbol) {
    if (IsLower(symbol)) symbol -= 'a' - 'A';
}

void MakeLower(char& symbol) {
    if (IsUpper(symbol)) symbol += 'a' - 'A';
}

std::string Capitalized(std::string part) {
    if (part.empty()) return part;
    MakeUpper(part[0]);

    // Lowers the capitals after the last small letter, except the first of them: "PlayerID"
    // becomes "PlayerId". A part without small letters is treated whole, so "ID" becomes "Id".
    const auto afterLastLower = std::find_if(part.rbegin(), part.rend(), IsLower).base();
    const auto closingRun = std::find_if(afterLastLower, part.end(), IsUpper);
    if (closingRun != part.end()) std::for_each(closingRun + 1, part.end(), MakeLower);

    // Has to follow the step above, which would lower these letters again: "A1B" becomes "A1b"
    // there and "A1B" here.
    for (size_t i = 1; i < part.size(); ++i) {
        if (IsDigit(part[i - 1])) MakeUpper(part[i]);
    }

    // An inner run of capitals keeps its first, and its last where that begins a word.
    for (auto run = part.begin(); (run = std::find_if(run, part.end(), IsUpper)) != part.end();) {
        const auto end = std::find_if_not(run, part.end(), IsUpper);
        // In "HTTPServer" the run is "HTTPS" and its S begins a word, which gives "HttpServer". In
        // "HTTP2Server" a digit ends the run, so all but the H are lowered.
        if (end != part.end() && end - run > 1) std::for_each(run + 1, IsLower(*end) ? end - 1 : end, MakeLower);
        run = end;
    }
    return part;
}

/// Puts a space before each pair of a capital and a letter that passes `isSecond`, then trims the text.
std::string SpaceBeforePairs(std::string_view text, bool (*isSecond)(char)) {
    std::string spaced;
    for (size_t i = 0; i < text.size(); ++i) {
        // Takes both letters of the pair at once, so the second can't open another pair: with
        // IsUpper, "ABCD" gives "AB CD".
        if (i + 1 < text.size() && IsUpper(text[i]) && isSecond(text[i + 1])) spaced += {' ', text[i++]};
        spaced += text[i];
    }
    // For blank text the search gives npos, and npos + 1 wraps to 0, so everything is erased.
    spaced.erase(spaced.find_last_not_of(Whitespace) + 1);
    return spaced.erase(0, spaced.find_first_not_of(Whitespace));
}

}  // namespace

std::string ToLower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char can hold.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::string ToPascalCase(std::string_view text) {
    std::string joined;
    std::string part;
    for (const char symbol : text) {
        if (IsLetterOrDigit(symbol)) {
            // Other symbols are dropped without ending the part, so "foo-bar" gives "Foobar".
            part += symbol;
        } else if (symbol == '_' || Whitespace.find(symbol) != std::string_view::npos) {
            joined += Capitalized(std::exchange(part, {}));
        }
    }
    return joined + Capitalized(part);
}

std::string ToCamelCaseWithSpaces(std::string_view text) {
    // The first pass turns "SpeedUpUI" into "Speed UpUI", and the second sets the capitals apart
    // as "Speed Up UI".
    return SpaceBeforePairs(SpaceBeforePairs(text, IsLower), IsUpper);
}

std::vector<std::string> SplitCamelCase(std::string_view text) {
    // Starting with one word means that empty text gives a single empty string, not an empty list.
    std::vector<std::string> words(1);
    for (const char symbol : ToCamelCaseWithSpaces(text)) {
        if (symbol == ' ') {
            words.emplace_back();
        } else {
            words.back() += symbol;
        }
    }
    return words;
}

std::string AsNameInWords(std::string_view text) {
    std::string words;
    for (const char symbol : text) {
        const bool isInsideWord = !words.empty() && (IsLetterOrDigit(words.back()) || words.back() == '_');
        if (isInsideWord && IsUpper(symbol)) words += ' ';
        words += symbol;
    }
    if (!words.empty()) MakeUpper(words[0]);
    return words;
}

int GetLevenshteinDistance(std::string_view source, std::string_view variant) {
    // The distances from the source so far to each beginning of the variant.
    std::vector<int> row(variant.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char symbol : source) {
        int diagonal = row[0]++;
        for (size_t i = 1; i < row.size(); ++i) {
            const int substituted = diagonal + (symbol == variant[i - 1] ? 0 : 1);
            // One row serves as both old and new: row[i] is still the previous symbol's value and
            // row[i - 1] already this one's. The replaced value becomes the next diagonal. For "a"
            // against "ab" the row goes from 0 1 2 to 1 0 1, so the distance is 1.
            diagonal = std::exchange(row[i], std::min({substituted, row[i] + 1, row[i - 1] + 1}));
        }
    }
    return row.back();
}

std::string FixLineEndings(std::string_view text) {
    std::string fixed;
    for (const char symbol : text) {
        // Looks at the output so far, so an existing "\r\n" stays as it is and a second call
        // changes nothing.
        if (symbol == '\n' && !fixed.ends_with('\r')) fixed += '\r';
        fixed += symbol;
    }
    return fixed;
}

}  // namespace game
