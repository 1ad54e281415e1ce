#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/base/current.h"
#include "engine/render/sprite.h"
#include "engine/text/distance_field.h"
#include "engine/text/font.h"

namespace engine {

struct Bitmap;

/// One character in the atlas, in white.
struct Glyph {
    AtlasRegion Region;
    /// Around the pen on the baseline, y up, in fractions of the font size.
    Rect Bounds;
};

/// An open font file, with the measures and glyphs that have been asked of it.
class Typeface {
public:
    /// How far strokes can be grown, as a fraction of the font size.
    static constexpr float MaxGrowth = 0.2f;
    static constexpr int EmojiSide = 128;

    /// Finds the family through fontconfig. `askedAt` is blamed when it is not installed.
    Typeface(const std::string& family, const SourceLocation& askedAt);
    ~Typeface();

    bool Has(char32_t code) { return LetterOf(code).Exists; }
    /// As a fraction of the font size.
    float Advance(char32_t code) { return LetterOf(code).Advance; }

    /// For drawing at a font size of about `pixels`, with every stroke grown by `growth` of it on each side.
    const Glyph& GlyphOf(char32_t code, float pixels, float growth);
    Bitmap DrawEmoji(const std::string& emoji) const;

private:
    struct File;
    struct Letter {
        bool Exists = false;
        float Advance = 0;
        /// Where the pen lies in the shape.
        Vector2 Origin;
        std::optional<DistanceField> Shape;
    };

    Letter& LetterOf(char32_t code);
    Glyph Rasterise(char32_t code, int pixels, float growth);

    std::unique_ptr<File> file;
    std::unordered_map<char32_t, Letter> letters;
    std::map<std::tuple<char32_t, int, float>, Glyph> glyphs;
};

/// The open typefaces, by family.
class Typefaces : public Current<Typefaces> {
public:
    static Typeface& Get(const std::string& family, const SourceLocation& askedAt = {});
    static Typeface& Emoji();

private:
    friend struct TextSettings;

    std::map<std::string, Typeface> faces;
    std::optional<TextSettings> settings;
};

}  // namespace engine
