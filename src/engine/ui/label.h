#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class Tween;

/// A rich text in its object's rectangle, on a canvas or in the world. It is laid out only when it is measured or drawn
/// after a change, so setting the same text in every frame costs a comparison. Touches pass through it by default.
class Label final : public Graphic {
public:
    Label() { raycastTarget = false; }

    const std::string& Text() const { return text; }
    /// All of the new text is visible.
    void SetText(std::string_view newText);

    /// Without one of its own, the project's default font.
    const Font& GetFont() const;
    void SetFont(Asset<Font> newFont);
    const Asset<TextLook>& Look() const { return look; }
    void SetLook(Asset<TextLook> newLook) { look = std::move(newLook); }

    /// In hundredths of the font size.
    float CharacterSpacing() const { return characterSpacing; }
    void SetCharacterSpacing(float spacing) { characterSpacing = spacing; }
    void SetMargins(const Insets& newMargins) { margins = newMargins; }

    /// At the full font size and with the margins: the width without wrapping, and the height at the present width.
    float PreferredWidth() const { return PreferredSize().x; }
    float PreferredHeight() const { return PreferredSize().y; }
    Vector2 PreferredSize() const override;

    /// Tags do not count, but inline pictures do.
    int CharacterCount() const;
    /// Hides the characters after the first `count`. They keep their room.
    void SetVisibleCharacters(int count) { visibleCharacters = count; }
    int VisibleCharacters() const;

    void Emit(QuadWriter& quads) const override;

    FIELDS_WITH_BASE(Graphic, text, font, look, size, minSize, alignment, wrap, margins, characterSpacing, lineSpacing)
    void OnLoaded(const Content& source) const;

private:
    /// Drops what was worked out for another text, font, format or rectangle.
    void Refresh() const;
    void EmitLetters(QuadWriter& quads, float growth, Vector2 offset, std::optional<Color> backingColor) const;
    void EmitPictures(QuadWriter& quads) const;

    std::string text;
    Asset<Font> font;
    Asset<TextLook> look;
    float size = 40;
    float minSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    Insets margins;
    float characterSpacing = 0;
    float lineSpacing = 0;
    std::optional<int> visibleCharacters;

    struct Cache {
        TextLayout Layout;
        TextFormat Format;
        Rect Box;
        std::optional<Vector2> Measure;
        bool IsParsed = false;
        bool IsArranged = false;
    };
    mutable Cache cache;
};

/// Gives the label a text at once, hidden, and uncovers it character by character at an even pace.
Tween TweenText(Label& label, std::string_view text, float duration);

}  // namespace engine
