/*
 * Opens installed fonts and turns their characters into white glyphs in the atlas. A letter is
 * rendered once at MasterSize and kept as a distance field, from which Rasterise draws it at any
 * stepped size and stroke growth. Typefaces are cached by family, letters by code, and glyphs by
 * code, size and growth, so only the first request for each does the work.
 */
#include "engine/text/typeface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

/// Every letter is traced once, at this size in pixels.
constexpr int MasterSize = 64;
constexpr int MinPixels = 8;
constexpr int MaxPixels = 160;
constexpr SDL_Color White{255, 255, 255, 255};

struct FontLocation {
    std::string Path;
    int Index = 0;
};

/// The family's regular face. Unlike a plain match, this never settles for another family.
std::optional<FontLocation> Locate(const std::string& family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name, nullptr), FcPatternDestroy);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    if (!match) return std::nullopt;

    FcChar8* text = nullptr;
    // The match is merely the closest font, so it counts only if one of its names is the one asked
    // for. A font can carry several names, for example in different languages.
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &text) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(text, name) != 0) continue;
        if (FcPatternGetString(match.get(), FC_FILE, 0, &text) != FcResultMatch) break;
        // Copies the path, since the text belongs to the pattern, which goes at the return.
        FontLocation location{reinterpret_cast<const char*>(text)};
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &location.Index);
        return location;
    }
    return std::nullopt;
}

/// Sizes go up in quarter octaves, so that labels of about the same size share their glyphs.
int SteppedSize(float pixels) {
    const float wanted = std::min<float>(MaxPixels, std::max<float>(MinPixels, pixels));
    // Rounds up, so 40 pixels become 2^5.5, or 45. The largest request, 160, becomes 181.
    return static_cast<int>(std::lround(std::exp2(std::ceil(std::log2(wanted) * 4) / 4)));
}

}  // namespace

struct Typeface::File {
    File() { TTF_Init(); }
    // The library counts its TTF_Init calls, so each typeface gives back just its own, after
    // closing its font.
    ~File() {
        if (Handle) TTF_CloseFont(Handle);
        TTF_Quit();
    }

    TTF_Font* Handle = nullptr;
};

Typeface::Typeface(const std::string& family, const SourceLocation& askedAt) : file(std::make_unique<File>()) {
    if (const auto location = Locate(family)) {
        file->Handle = TTF_OpenFontIndex(location->Path.c_str(), MasterSize, location->Index);
    }
    if (!file->Handle) throw ContentError(askedAt, fmt::format("expected the font '{}' to be installed", family));
    // Hinting would fit the strokes to the pixel grid of the master size, which means nothing at
    // other sizes.
    TTF_SetFontHinting(file->Handle, TTF_HINTING_NONE);
}

// Defined here because deleting the file needs the complete type.
Typeface::~Typeface() = default;

const Glyph& Typeface::GlyphOf(char32_t code, float pixels, float growth) {
    const int size = SteppedSize(pixels);
    // A new entry has no page, which marks it as not yet drawn. Map entries stay where they are,
    // so the reference outlasts later additions.
    Glyph& glyph = glyphs[{code, size, growth}];
    if (!glyph.Region.Page) glyph = Rasterise(code, size, growth);
    return glyph;
}

Bitmap Typeface::DrawEmoji(const std::string& emoji) const {
    const Bitmap drawn = Bitmap::Take(TTF_RenderUTF8_Blended(file->Handle, emoji.c_str(), White));
    // Keeps the middle: a drawing 136 pixels wide loses 4 on each side.
    return drawn.Cut((drawn.Size - EmojiSide) / 2, Vector2Int(EmojiSide));
}

Typeface::Letter& Typeface::LetterOf(char32_t code) {
    const auto [entry, isNew] = letters.try_emplace(code);
    Letter& letter = entry->second;
    // A missing character keeps its empty entry, so the font is asked about it only once.
    if (!isNew || code < U' ' || !TTF_GlyphIsProvided32(file->Handle, code)) return letter;

    int left = 0, top = 0, advance = 0;
    TTF_GlyphMetrics32(file->Handle, code, &left, nullptr, nullptr, &top, &advance);
    // The pen as seen from the glyph's top left corner, y down: a glyph that starts 3 right of the
    // pen and rises 45 has it at (-3, 45).
    letter = {true, static_cast<float>(advance) / MasterSize, {-left, top}};
    return letter;
}

Glyph Typeface::Rasterise(char32_t code, int pixels, float growth) {
    Letter& letter = LetterOf(code);
    if (!letter.Shape) {
        const int reach = static_cast<int>(MaxGrowth * MasterSize) + 2;
        letter.Shape.emplace(Bitmap::Take(TTF_RenderGlyph32_Blended(file->Handle, code, White)), reach);
        // Belongs with making the shape, as a second addition would shift the pen.
        letter.Origin += letter.Shape->Bounds().Min;
    }

    // In the glyph's pixels, from the pen, y down.
    const float scale = static_cast<float>(pixels) / MasterSize;
    const float margin = growth * pixels + 1;
    const Vector2 from = glm::floor((letter.Shape->Bounds().Min - letter.Origin) * scale - margin);
    const Vector2 to = glm::ceil((letter.Shape->Bounds().Max - letter.Origin) * scale + margin);

    Bitmap bitmap(Vector2Int(to - from));
    for (int y = 0; y < bitmap.Size.y; ++y) {
        for (int x = 0; x < bitmap.Size.x; ++x) {
            // Four samples a pixel keep the strokes of small text even.
            float coverage = 0;
            for (const Vector2& sample : {Vector2(0.25f), Vector2(0.75f), {0.25f, 0.75f}, {0.75f, 0.25f}}) {
                const float distance = letter.Shape->Distance(letter.Origin + (from + Vector2(x, y) + sample) / scale);
                // Distances grow outwards, and growth moves the edge out by its pixels. A sample
                // goes from full to nothing over half a pixel, the spacing of the samples, and
                // counts an eighth when right on the edge.
                coverage += Clamp01(0.5f + 2 * (growth * pixels - distance * scale)) / 4;
            }
            bitmap[{x, y}] = Color32::From(Color{}.WithAlpha(coverage));
        }
    }
    // Turns y up again, which swaps top and bottom, and divides by the stepped size to get
    // fractions.
    return {Atlas::Add(bitmap), {Vector2(from.x, -to.y) / float(pixels), Vector2(to.x, -from.y) / float(pixels)}};
}

Typeface& Typefaces::Get(const std::string& family, const SourceLocation& askedAt) {
    // The family is given twice, as the key and to the constructor. If that throws, no entry is
    // left behind.
    return Instance().faces.try_emplace(family, family, askedAt).first->second;
}

Typeface& Typefaces::Emoji() {
    static const std::string family = "Noto Color Emoji";
    return Get(family);
}

}  // namespace engine
