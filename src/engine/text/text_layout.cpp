/*
 * Turns a rich text into lines and then into a place for each character. SetText comes first: it
 * parses the text and stores each advance as a fraction of the font size, so the later steps need
 * no typeface. Measure and Arrange both walk the text through BreakLine, so the lines that are
 * measured are also the lines that are placed. Arrange works with y up, in a room enlarged by the
 * fitting scale, and shrinks the placements at the end.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

// As fractions of the font size.
constexpr float LineHeight = 1.2f;
constexpr float BaselineBelowMiddle = 0.36f;
constexpr float PictureHeight = 1.2f;

/// Lets a text fit a box that was sized from its own measure, rounding and all.
constexpr float Slack = 1.001f;

// These may not start a line.
bool IsClosing(char32_t code) {
    return std::u32string_view(U"，。、！？：；）》」』】”’…—～％,.!?:;)]%").find(code) != std::u32string_view::npos;
}

// These may not end a line.
bool IsOpening(char32_t code) {
    return std::u32string_view(U"（《「『【“‘([").find(code) != std::u32string_view::npos;
}

bool IsIdeograph(char32_t code) {
    // Everything from here up counts, so kana, Hangul, fullwidth forms and most emoji break like
    // ideographs.
    return code >= 0x2E80;
}

float SizeOf(const StyledCharacter& character, const TextFormat& format) {
    return character.Size.value_or(format.Size);
}

/// How much of the spare room goes to the left of the text, and how much above it.
Vector2 SharesOf(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    // The alignments run row by row, three to a row: Right is 5, which gives (2, 1) / 2, all the
    // spare room on the left and half of it above.
    return Vector2(index % 3, index / 3) / 2.0f;
}

/// The UTF-8 of a character beyond ASCII.
std::string Encode(char32_t code) {
    const int followers = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The shifted mask sets the leading bits, and the cast drops what lies above the byte. U+4E2D
    // has two followers and becomes E4 B8 AD.
    std::string text(1, static_cast<char>(0xFF80 >> followers | code >> 6 * followers));
    for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    return text;
}

// A typeface has no control characters, so tabs become spaces here, while a newline is kept
// because BreakLine ends lines on it. The code of an emoji stays beside its picture, and still
// decides where lines may break.
void SubstituteMissingGlyph(StyledCharacter& character, Typeface& face) {
    if (character.Picture || face.Has(character.Code)) return;
    if (character.IsBlank()) {
        if (character.Code != U'\n') character.Code = U' ';
    } else if (character.Code >= 0x80 && Typefaces::Emoji().Has(character.Code)) {
        character.Picture = Sprite::At(Encode(character.Code));
    } else {
        character.Code = U'?';
    }
}

}  // namespace

void TextLayout::SetText(std::string_view text, Typeface& face) {
    ParseRichText(text, TextSettings::Get(), characters);
    advances.clear();
    for (StyledCharacter& character : characters) {
        // Must come before the advance is taken, since it can change both the code and the
        // picture.
        SubstituteMissingGlyph(character, face);
        const Vector2 picture = character.Picture.Size();
        advances.push_back(character.Picture ? PictureHeight * picture.x / picture.y : face.Advance(character.Code));
    }
}

Vector2 TextLayout::Measure(const TextFormat& format, float width) const {
    const float gap = format.Size * format.LineSpacing / 100;
    Vector2 size;
    // BreakLine takes at least one character, so this ends. An empty text measures zero, and a
    // newline at the very end opens no further line.
    for (Line line; line.End < characters.size();) {
        line = BreakLine(line.End, format, width);
        size.x = std::max(size.x, line.Width);
        size.y += Height(line, format) + (line.Begin > 0 ? gap : 0);
    }
    return size;
}

void TextLayout::Arrange(const TextFormat& format, const Rect& box) {
    // Shrinking the text is the same as laying it out in a larger box and scaling the result.
    const float scale = FittingScale(format, box.Size());
    const Vector2 room = box.Size() / scale;
    const Vector2 shares = SharesOf(format.Alignment);

    placements.resize(characters.size());
    // With a room 100 high, a text 40 high and a share of a half, the top is 100 - 60 / 2 = 70,
    // and the text reaches down to 30.
    float top = room.y - (room.y - Measure(format, room.x).y) * shares.y;
    for (Line line; line.End < characters.size();) {
        line = BreakLine(line.End, format, room.x);
        const float height = Height(line, format);
        Place(line, format, {(room.x - line.Width) * shares.x, top - height / 2});
        top -= height + format.Size * format.LineSpacing / 100;
    }
    for (Placement& placement : placements) placement = {box.Min + placement.Position * scale, placement.Size * scale};
}

TextLayout::Line TextLayout::BreakLine(size_t begin, const TextFormat& format, float width) const {
    Line line{begin, begin};
    std::optional<Line> lastBreak;
    float pen = 0;
    while (line.End < characters.size()) {
        const size_t index = line.End;
        const StyledCharacter& character = characters[index];
        // Remembers the line as it would end before this character, with a width that leaves out
        // trailing blanks.
        if (index > begin && CanBreakBefore(index)) lastBreak = line;

        // Blanks may hang over the end of a line, and are no part of its width.
        if (!character.IsBlank()) {
            const float right = pen + advances[index] * SizeOf(character, format);
            // Without an earlier break the word is cut here. The first character is taken even
            // when it is wider than the room, or the callers would never advance.
            if (format.Wrap && index > begin && right > width * Slack) return lastBreak.value_or(line);
            line.Width = right;
        }
        pen += Advance(index, format);
        ++line.End;
        if (character.Code == U'\n') break;
    }
    return line;
}

bool TextLayout::CanBreakBefore(size_t index) const {
    const StyledCharacter& before = characters[index - 1];
    const StyledCharacter& after = characters[index];
    // These bans come before the ideograph test, so a full stop after a Chinese character stays
    // with it. A run of blanks can only break after its last one.
    if (after.IsBlank() || IsClosing(after.Code) || IsOpening(before.Code)) return false;
    return before.IsBlank() || IsIdeograph(before.Code) || IsIdeograph(after.Code);
}

float TextLayout::Advance(size_t index, const TextFormat& format) const {
    return (advances[index] + format.CharacterSpacing / 100) * SizeOf(characters[index], format);
}

float TextLayout::Height(const Line& line, const TextFormat& format) const {
    float largest = 0;
    // Blanks and newlines count too, which gives an empty line its height.
    for (size_t i = line.Begin; i < line.End; ++i) largest = std::max(largest, SizeOf(characters[i], format));
    return largest * LineHeight;
}

float TextLayout::FittingScale(const TextFormat& format, Vector2 room) const {
    const auto fits = [&](float scale) {
        // At a scale of 0.5 the text is measured in a room twice as wide, and the result is halved
        // before comparing.
        return glm::all(glm::lessThanEqual(Measure(format, room.x / scale) * scale, room * Slack));
    };
    if (format.MinSize <= 0 || format.MinSize >= format.Size || fits(1)) return 1;

    float small = format.MinSize / format.Size;
    float large = 1;
    // Narrows down between a scale that is too large and one that fits. The smallest scale is not
    // tested itself, so a text that is too long even then is returned at MinSize and overflows.
    while (large - small > 0.01f) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

void TextLayout::Place(const Line& line, const TextFormat& format, Vector2 leftMiddle) {
    float largestLetter = 0;
    for (size_t i = line.Begin; i < line.End; ++i) {
        // Pictures are left out, so a large one does not push the baseline of the letters down.
        if (!characters[i].Picture) largestLetter = std::max(largestLetter, SizeOf(characters[i], format));
    }

    Vector2 pen = leftMiddle;
    for (size_t i = line.Begin; i < line.End; ++i) {
        const float size = SizeOf(characters[i], format);
        placements[i] = characters[i].Picture
                            ? Placement{pen + Vector2(advances[i] * size / 2, 0), size * PictureHeight}
                            : Placement{pen - Vector2(0, largestLetter * BaselineBelowMiddle), size};
        pen.x += Advance(i, format);
    }
}

}  // namespace engine
