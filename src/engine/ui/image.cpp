/*
 * Turns sprites and textures into quads and triangles. An image first settles on a sprite, a tint
 * and an area, and then takes one of three paths: nine slices for a sprite with borders, a fan of
 * triangles for a round fill, or a single quad. Areas and texture coordinates are both cut by
 * fractions from 0 to 1, which keeps them in step.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};

Vector2 PointOf(const Rect& rect, Vector2 fraction) {
    return glm::mix(rect.Min, rect.Max, fraction);
}

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {PointOf(rect, fractions.Min), PointOf(rect, fractions.Max)};
}

// The part left uncovered, in fractions of the area. Round fills get the whole, as they are cut by
// EmitSector instead.
Rect LinearFill(ImageFill fill, float amount) {
    switch (fill) {
        case ImageFill::Right: return {{0, 0}, {amount, 1}};
        case ImageFill::Left: return {{1 - amount, 0}, {1, 1}};
        case ImageFill::Up: return {{0, 0}, {1, amount}};
        case ImageFill::Down: return {{0, 1 - amount}, {1, 1}};
        default: return Whole;
    }
}

Rect WithAspectOf(Vector2 shape, const Rect& area) {
    const Vector2 fits = area.Size() / shape;
    // The tighter axis decides. A shape of 100 by 50 in an area of 200 by 200 fits 2 and 4 times,
    // so it becomes 200 by 100 about the centre.
    const Vector2 half = shape * std::min(fits.x, fits.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

/// A fan about the centre, with a triangle for each eighth of a turn. Negative turns go counterclockwise.
void EmitSector(QuadWriter& quads, const AtlasRegion& region, const Rect& area, float turns, Color color) {
    const auto corner = [&](Vector2 fraction) {
        return QuadWriter::Corner{PointOf(area, fraction), PointOf(region.Uv, fraction)};
    };
    const auto rim = [&](float turn) {
        const float angle = std::copysign(turn, turns) * glm::two_pi<float>();
        const Vector2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the point from the circle out to the edge of the
        // square. A turn of 0 gives the middle of the top edge, and 0.125 gives the top right
        // corner.
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Steps of an eighth meet every corner, so no triangle cuts one off. The last step is
    // shortened: 0.3 turns end with a triangle from 0.25 to 0.3.
    for (float turn = 0; turn < std::abs(turns); turn += 0.125f) {
        const std::array triangle{corner(Vector2(0.5f)), rim(turn), rim(std::min(turn + 0.125f, std::abs(turns)))};
        quads.AddTriangle(region.Page, triangle, color);
    }
}

void EmitSliced(QuadWriter& quads, const Sprite& sprite, float borderScale, const Rect& area, Color color) {
    const AtlasRegion region = sprite.Region(quads.PixelsPerUnit() * borderScale);
    const SpriteBorders borders = sprite.Borders();
    const Vector2 low(borders.Left, borders.Bottom);
    const Vector2 high(borders.Right, borders.Top);

    // Borders that do not fit shrink alike on both axes, so that round corners stay round.
    const Vector2 fits = area.Size() / glm::max(low + high, 1e-3f);
    // With borders of 20 on both sides and a width of 30, fits.x is 0.75, and no border is drawn
    // at more than that scale.
    const float scale = std::min({borderScale, fits.x, fits.y});
    const std::array points{area.Min, area.Min + low * scale, area.Max - high * scale, area.Max};
    const std::array uvs{region.Uv.Min, PointOf(region.Uv, low / sprite.Size()),
                         PointOf(region.Uv, 1.0f - high / sprite.Size()), region.Uv.Max};

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Four lines on each axis bound three cells. The same indices pick the place and the
            // texture part, so the corners keep their shape while the middle stretches.
            const auto cell = [&](const auto& lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            quads.AddQuad(region.Page, cell(points), cell(uvs), color);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);

void Image::SetNativeSize() {
    if (sprite) RectOf(*this).SetSize(sprite.Size());
}

// Each call replaces both, so an empty sprite or colour lifts that half of the disguise.
void Image::Disguise(Sprite otherSprite, std::optional<Color> otherColor) {
    disguiseSprite = std::move(otherSprite);
    disguiseColor = otherColor;
}

void Image::Emit(QuadWriter& quads) const {
    const Sprite& shown = disguiseSprite ? disguiseSprite : sprite;
    const Color tint = disguiseColor.value_or(color);
    Rect area = RectOf(*this).LocalRect();
    // Nothing would show, and the scales worked out below need a positive size.
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    if (preserveAspect && shown) area = WithAspectOf(shown.Size(), area);

    const float amount = Clamp01(fillAmount);
    const bool isRound = fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise;
    const Rect part = LinearFill(fill, amount);
    // A sliced bar is drawn shorter instead of being cut off, and so keeps both of its ends.
    if (!isRound && shown.Borders() != SpriteBorders{}) {
        return EmitSliced(quads, shown, borderScale, PartOf(area, part), tint);
    }

    // The region is requested for the axis that is stretched more. A sprite of 100 by 100 over 300
    // by 150 asks for 3 times the pixels per unit.
    const Vector2 stretch = shown ? area.Size() / shown.Size() : Vector2(1);
    const AtlasRegion region = shown.Region(quads.PixelsPerUnit() * std::max(stretch.x, stretch.y));
    if (isRound) return EmitSector(quads, region, area, fill == ImageFill::Clockwise ? amount : -amount, tint);
    quads.AddQuad(region.Page, PartOf(area, part), PartOf(region.Uv, part), tint);
}

// Goes by the image's own sprite, so a disguise does not change the layout.
Vector2 Image::PreferredSize() const {
    // A sliced sprite is a background, which fits any size.
    return sprite.Borders() == SpriteBorders{} ? sprite.Size() : Vector2{};
}

void RawImage::Emit(QuadWriter& quads) const {
    // A texture's rows run from the top.
    if (texture) quads.AddQuad(texture.get(), RectOf(*this).LocalRect(), {{0, 1}, {1, 0}}, color);
}

Vector2 RawImage::PreferredSize() const {
    return texture ? Vector2(texture->Size()) : Vector2{};
}

}  // namespace engine
