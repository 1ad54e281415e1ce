/*
 * Hands out handles to shared picture sources and rasterises them when a region is asked for.
 * Region turns the scale into a width in pixels, and only a width that the source does not hold
 * yet is drawn and added to the atlas. Copies of a sprite share the source, and so these regions
 * too.
 */
#include "engine/render/sprite.h"

#include <SDL_image.h>

#include "engine/assets/content.h"
#include "engine/base/log.h"
#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite_library.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

constexpr float MinSide = 16;
constexpr float MaxSide = 2000;

/// Scales go up in half octaves, so that a picture that changes its size is not rasterised on every frame.
int WidthInPixels(const SpriteSource& source, float scale) {
    const float longerSide = std::max(source.Size.x, source.Size.y);
    // The lower bound also keeps the logarithm away from 0.
    const float wanted = std::max(MinSide / longerSide, scale);
    // The 0.1 lets a scale just above a step stay on it. Scale 1.2 becomes 1.414, so a width of
    // 128 gives 182 pixels.
    const float stepped = std::exp2(std::ceil(std::log2(wanted) * 2 - 0.1f) / 2);
    // An emoji is not enlarged beyond its native size.
    const float largest = source.Svg.empty() ? 1 : MaxSide / longerSide;
    return static_cast<int>(std::ceil(source.Size.x * std::min(stepped, largest)));
}

Bitmap Rasterise(const SpriteSource& source, int width) {
    if (source.Svg.empty()) return Typefaces::Emoji().DrawEmoji(source.Name).Shrunk(Vector2Int(width));

    SDL_RWops* stream = SDL_RWFromConstMem(source.Svg.data(), static_cast<int>(source.Svg.size()));
    // Height 0 keeps the proportions. The loader leaves the stream open, so it is closed right
    // after.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, 0);
    SDL_RWclose(stream);
    if (!surface) Log::Error("{}.svg cannot be drawn: {}", source.Name, IMG_GetError());

    // The rasteriser rounds its size up, which can leave a faint last row or column.
    const int height = std::max(1, static_cast<int>(std::lround(width * source.Size.y / source.Size.x)));
    return Bitmap::Take(surface).Cut({}, {width, height});
}

}  // namespace

Sprite Sprite::At(const std::string& pathOrEmoji, const SourceLocation& askedAt) {
    Sprite sprite;
    sprite.source = SpriteLibrary::Get(pathOrEmoji, askedAt);
    return sprite;
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return source ? source->Name : none;
}

Vector2 Sprite::Size() const {
    return source ? source->Size : Vector2();
}

SpriteBorders Sprite::Borders() const {
    return source ? source->Borders : SpriteBorders();
}

AtlasRegion Sprite::Region(float scale) const {
    if (!source) return Atlas::White();
    const int width = WidthInPixels(*source, scale);
    // A new entry has no page, which marks it as not yet drawn; if drawing throws, the next call
    // tries again.
    AtlasRegion& region = source->Regions[width];
    if (!region.Page) region = Atlas::Add(Rasterise(*source, width));
    return region;
}

void Load(const Content& from, Sprite& sprite) {
    sprite = from.IsNull() ? Sprite() : Sprite::At(from.Text(), from.Where());
}

}  // namespace engine
