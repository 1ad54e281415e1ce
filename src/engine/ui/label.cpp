/*
 * Draws rich text and measures it, doing the costly work only when needed. Setters merely mark the
 * cache or change a field, and Refresh compares the format and the box with those of the last
 * time. Measuring and arranging then each happen on first demand. Anything that reads the layout
 * has to call Refresh first, and placements also need the arranging done in Emit.
 */
#include "engine/ui/label.h"

#include "engine/scene/component_type.h"
#include "engine/text/typeface.h"
#include "engine/tween/tween.h"

namespace engine {

REGISTER_COMPONENT(Label);

void Label::SetText(std::string_view newText) {
    // Comes before the comparison, so that setting the same text again still uncovers all of it.
    visibleCharacters.reset();
    if (text == newText) return;
    text = newText;
    cache.IsParsed = false;
}

const Font& Label::GetFont() const {
    return font ? *font : *TextSettings::Get().DefaultFont;
}

void Label::SetFont(Asset<Font> newFont) {
    // The comparison has to come before the move, which overwrites the old font.
    if (font != newFont) cache.IsParsed = false;
    font = std::move(newFont);
}

Vector2 Label::PreferredSize() const {
    Refresh();
    if (!cache.Measure) {
        // Two passes: the width comes from a line without limit, the height from wrapping at the
        // present width of the box.
        cache.Measure.emplace(cache.Layout.Measure(cache.Format, std::numeric_limits<float>::infinity()).x,
                              cache.Layout.Measure(cache.Format, cache.Box.Size().x).y);
    }
    return *cache.Measure + margins.Total();
}

int Label::CharacterCount() const {
    Refresh();
    return static_cast<int>(cache.Layout.Characters().size());
}

int Label::VisibleCharacters() const {
    const int count = CharacterCount();
    // The stored count may exceed the text or be negative. Without one, everything shows.
    return std::clamp(visibleCharacters.value_or(count), 0, count);
}

void Label::Emit(QuadWriter& quads) const {
    Refresh();
    if (!std::exchange(cache.IsArranged, true)) cache.Layout.Arrange(cache.Format, cache.Box);

    const TextLook dress = look ? *look : TextLook();
    // The shadow grows by the outline too, so that it matches the outlined letter. The layers are
    // written from back to front.
    const float outline = dress.Weight + dress.OutlineWidth;
    if (dress.ShadowOffset != Vector2()) EmitLetters(quads, outline, dress.ShadowOffset, dress.ShadowColor);
    if (dress.OutlineWidth > 0) EmitLetters(quads, outline, {}, dress.OutlineColor);
    EmitLetters(quads, dress.Weight, {}, std::nullopt);
    EmitPictures(quads);
}

void Label::OnLoaded(const Content& source) const {
    source.Field("size").Require(size > 0, "a size above 0");
    // A font that is not installed stops the start, not the first frame that shows text.
    GetFont();
}

void Label::Refresh() const {
    const TextFormat format{size, minSize, characterSpacing, lineSpacing, alignment, wrap};
    const Rect box = margins.Shrink(RectOf(*this).LocalRect());
    // Colour and look are left out, because they are read afresh whenever the label is drawn.
    if (cache.IsParsed && cache.Format == format && cache.Box == box) return;

    if (!cache.IsParsed) cache.Layout.SetText(text, *GetFont().Face);
    cache.IsParsed = true;
    cache.IsArranged = false;
    cache.Format = format;
    cache.Box = box;
    // A new box or format drops the measure and the arrangement, but the parsed text is kept.
    cache.Measure.reset();
}

void Label::EmitLetters(QuadWriter& quads, float growth, Vector2 offset, std::optional<Color> backingColor) const {
    Typeface& face = *GetFont().Face;
    const float pixelsPerUnit = quads.PixelsPerUnit();
    for (int i = 0, count = VisibleCharacters(); i < count; ++i) {
        const StyledCharacter& character = cache.Layout.Characters()[i];
        if (character.Picture || character.IsBlank()) continue;

        // A character's own tint replaces the label's colour but still fades with its alpha.
        Color tint = character.Tint ? character.Tint->ToColor() * Color().WithAlpha(color.a) : color;
        // What lies behind a fading letter shows through it, and so has to fade sooner.
        if (backingColor) tint = *backingColor * Color().WithAlpha(tint.a * tint.a);

        const auto [position, fontSize] = cache.Layout.Placements()[i];
        const Glyph& glyph = face.GlyphOf(character.Code, fontSize * pixelsPerUnit, growth);
        // Offsets and glyph bounds are fractions of the font size: an offset of 0.05 at size 40
        // moves the letter by 2.
        const Vector2 pen = position + offset * fontSize;
        const Rect area{pen + glyph.Bounds.Min * fontSize, pen + glyph.Bounds.Max * fontSize};
        quads.AddQuad(glyph.Region.Page, area, glyph.Region.Uv, tint);
    }
}

void Label::EmitPictures(QuadWriter& quads) const {
    for (int i = 0, count = VisibleCharacters(); i < count; ++i) {
        const Sprite& picture = cache.Layout.Characters()[i].Picture;
        if (!picture) continue;

        const auto [center, height] = cache.Layout.Placements()[i];
        // The placement sets the height and the width follows. A picture of 100 by 50 at height 40
        // is drawn 80 by 40.
        const float scale = height / picture.Size().y;
        const Vector2 half = picture.Size() * scale / 2.0f;
        const AtlasRegion region = picture.Region(scale * quads.PixelsPerUnit());
        quads.AddQuad(region.Page, {center - half, center + half}, region.Uv, Color().WithAlpha(color.a));
    }
}

Tween TweenText(Label& label, std::string_view text, float duration) {
    label.SetText(text);
    // Has to follow SetText, which makes all of the text visible.
    label.SetVisibleCharacters(0);
    const auto start = [](const Label&) { return 0.0f; };
    const auto uncover = [](Label& typed, float share) {
        // Rounds down: at a share of 0.35, 3 of 10 characters show, and the last one appears only
        // at the end.
        typed.SetVisibleCharacters(static_cast<int>(share * typed.CharacterCount()));
    };
    return TweenProperty(label, start, uncover, 1.0f, duration).SetEase(Ease::Linear);
}

}  // namespace engine
