#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/text/rich_text.h"

namespace engine {

class Typeface;

NAMED_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The choices that decide where the characters of a text go.
struct TextFormat {
    float Size = 40;
    /// A text too large for its box shrinks, down to this size. Zero keeps the size.
    float MinSize = 0;
    /// Extra room between characters and between lines, in hundredths of the size.
    float CharacterSpacing = 0;
    float LineSpacing = 0;
    TextAlignment Alignment = TextAlignment::Center;
    bool Wrap = true;

    bool operator==(const TextFormat&) const = default;
};

/// Breaks a rich text into lines and places its characters in a box. Latin breaks between words and Chinese between
/// characters, but punctuation stays with the text that it opens or closes. Its buffers are reused from text to text.
class TextLayout {
public:
    struct Placement {
        /// A letter's pen position on the baseline, or a picture's centre.
        Vector2 Position;
        /// A letter's font size, or a picture's height.
        float Size = 0;
    };

    void SetText(std::string_view text, Typeface& face);

    /// The room that the text takes at its full size when its lines may be `width` long.
    Vector2 Measure(const TextFormat& format, float width) const;
    void Arrange(const TextFormat& format, const Rect& box);

    std::span<const StyledCharacter> Characters() const { return characters; }
    /// One for each character, as of the last Arrange.
    std::span<const Placement> Placements() const { return placements; }

private:
    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0;
    };

    Line BreakLine(size_t begin, const TextFormat& format, float width) const;
    bool CanBreakBefore(size_t index) const;
    float Advance(size_t index, const TextFormat& format) const;
    float Height(const Line& line, const TextFormat& format) const;
    float FittingScale(const TextFormat& format, Vector2 room) const;
    void Place(const Line& line, const TextFormat& format, Vector2 leftMiddle);

    std::vector<StyledCharacter> characters;
    /// As fractions of each character's size.
    std::vector<float> advances;
    std::vector<Placement> placements;
};

}  // namespace engine
