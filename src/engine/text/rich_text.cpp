/*
 * Turns marked-up UTF-8 into a flat list of characters, each with the colour and size in force
 * where it stands. Parser tries a tag at each '<'; whatever it does not accept is taken as plain
 * text, one character at a time through TakeCharacter. Open tags are kept on two separate stacks,
 * so colour and size tags need not nest within each other.
 */
#include "engine/text/rich_text.h"

#include <bit>
#include <charconv>

#include "engine/text/font.h"

namespace engine {
namespace {

constexpr float MaxSize = 1000;

/// The values of the open tags of one kind. Past its depth, a new value replaces the innermost.
template <class T>
class OpenTags {
public:
    // An invalid value gives false, which leaves the tag visible as text. A ninth open tag
    // overwrites the eighth, and eight closings then empty the stack.
    bool Open(const std::optional<T>& value) {
        if (!value) return false;
        count = std::min(count + 1, values.size());
        values[count - 1] = *value;
        return true;
    }
    // True even when nothing is open, so a stray closing tag is swallowed rather than shown.
    bool Close() {
        if (count > 0) --count;
        return true;
    }
    std::optional<T> Innermost() const { return count > 0 ? std::optional(values[count - 1]) : std::nullopt; }

private:
    std::array<T, 8> values{};
    size_t count = 0;
};

std::string_view Unwrap(std::string_view value, char first, char last) {
    const bool isWrapped = value.size() >= 2 && value.front() == first && value.back() == last;
    return isWrapped ? value.substr(1, value.size() - 2) : value;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number lowest, Number highest) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up: "12" passes, while "12px" stops early and is refused.
    const bool isValid = error == std::errc{} && end == text.end() && number >= lowest && number <= highest;
    return isValid ? std::optional(number) : std::nullopt;
}

/// Carriage returns, joiners and variation selectors.
bool IsIgnored(char32_t code) {
    return code == U'\r' || code == 0x200D || (code >= 0xFE00 && code <= 0xFE0F);
}

class Parser {
public:
    Parser(const TextSettings& settings, std::vector<StyledCharacter>& characters)
        : settings(settings), characters(characters) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            const size_t tagEnd = text.front() == '<' ? text.find('>') : text.npos;
            // In "a<b>c" the tag "b" is refused, so only '<' is taken as a character and reading
            // goes on at 'b'.
            if (tagEnd != text.npos && ReadTag(text.substr(1, tagEnd - 1))) {
                text.remove_prefix(tagEnd + 1);
            } else if (const char32_t code = TakeCharacter(text); !IsIgnored(code)) {
                Add(code, {});
            }
        }
    }

private:
    bool ReadTag(std::string_view tag) {
        if (tag == "/color") return colors.Close();
        if (tag == "/size") return sizes.Close();
        // The '#' stays in the text that is parsed as a colour.
        if (tag.starts_with('#')) return colors.Open(ColorOf(tag));

        const size_t equals = tag.find('=');
        if (equals == tag.npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unwrap(tag.substr(equals + 1), '"', '"');
        if (name == "color") return colors.Open(ColorOf(value));
        if (name == "size") return sizes.Open(ParseNumber(value, 1.0f, MaxSize));
        return (name == "sprite" || name == "sprite index") && AddSprite(Unwrap(value, '[', ']'));
    }

    std::optional<Color32> ColorOf(std::string_view value) const {
        // A colour literal wins over a name in the settings.
        if (const auto color = Color::Parse(value)) return Color32::From(*color);
        const auto named = settings.Colors.find(value);
        return named != settings.Colors.end() ? std::optional(named->second) : std::nullopt;
    }

    bool AddSprite(std::string_view value) {
        // With three sprites the indices 0 to 2 pass. With none the highest is -1, so no index
        // does.
        const auto index = ParseNumber(value, 0, static_cast<int>(settings.Sprites.size()) - 1);
        if (index) Add(0, settings.Sprites[*index]);
        return index.has_value();
    }

    void Add(char32_t code, const Sprite& picture) {
        // Copies the innermost values now, so closing a tag later does not change characters
        // already added.
        characters.push_back({code, picture, colors.Innermost(), sizes.Innermost()});
    }

    const TextSettings& settings;
    std::vector<StyledCharacter>& characters;
    OpenTags<Color32> colors;
    OpenTags<float> sizes;
};

}  // namespace

void ParseRichText(std::string_view text, const TextSettings& settings, std::vector<StyledCharacter>& characters) {
    characters.clear();
    Parser(settings, characters).Read(text);
}

// Needs a text that is not empty. On malformed input only the lead byte is dropped and '?'
// returned, so the bytes after it are read afresh: a lone E2 82 gives two question marks.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits count the whole sequence: 0xC3 has two, so one follower. A stray
    // follower byte has one, gives 0 and is refused.
    const size_t followers = std::countl_one(lead) - 1;
    if (followers < 1 || followers > 3 || followers > text.size()) return U'?';
    // Keeps the lead's payload bits. For C3 A9 that is 3, and the loop makes 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x3F >> followers);
    for (const char follower : text.substr(0, followers)) {
        if ((follower & 0xC0) != 0x80) return U'?';
        code = code << 6 | (follower & 0x3F);
    }

    constexpr std::array<char32_t, 3> LowestByLength{0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses codes written longer than needed, such as C0 80 for 0, as well as surrogates and
    // values past Unicode's end.
    if (code < LowestByLength[followers - 1] || code > 0x10FFFF || isSurrogate) return U'?';
    text.remove_prefix(followers);
    return code;
}

}  // namespace engine
