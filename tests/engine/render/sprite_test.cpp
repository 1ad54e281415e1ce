/*
 * Follows pictures from their source, an SVG file, an emoji or a raw bitmap, into the pages of the
 * atlas. Sprite::At finds and measures a picture, Region yields its place on a page at a given
 * scale, and PixelOf reads that page back so the tests can compare colours.
 */
#include "engine/render/sprite.h"

#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// `point` is in fractions of the region, from its bottom left.
Color32 PixelOf(const AtlasRegion& region, Vector2 point) {
    // The conversion to whole numbers drops the fraction, which picks the pixel that contains the
    // point.
    const Vector2Int at = (region.Uv.Min + region.Uv.Size() * point) * Vector2(region.Page->Size());
    return region.Page->Pixels()[at.y * region.Page->Size().x + at.x];
}

using SpriteTest = EngineTest;

TEST_F(SpriteTest, AnSvgIsMeasuredAtLoadAndRasterisedWhenFirstDrawn) {
    // stroke-width stands before width, so a search for the bare word would measure 3 instead of
    // 40.
    content.Write("Resources/Flag.svg", R"(<svg stroke-width="3" width="40" height="20"
data-borders="1 2 3 4"><rect width="40" height="20" fill="#0000FF"/><rect width="40" height="10" fill="#FF0000"/></svg>)");

    const Sprite flag = Sprite::At("Flag");
    EXPECT_EQ(flag, Sprite::At("Flag"));
    EXPECT_EQ(flag.Size(), Vector2(40, 20));
    EXPECT_EQ(flag.Borders(), (SpriteBorders{1, 2, 3, 4}));
    // Finding the sprite and reading its size and borders must not put anything on a page yet.
    EXPECT_EQ(Atlas::PageCount(), 0u);

    const AtlasRegion region = flag.Region(2);
    EXPECT_EQ(glm::abs(region.Uv.Size()) * Vector2(region.Page->Size()), Vector2(80, 40));
    // In SVG y runs downwards, so the red rectangle covers the upper half and the bottom left
    // stays blue.
    EXPECT_EQ(PixelOf(region, {0.01f, 0.01f}), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(PixelOf(region, {0.99f, 0.99f}), (Color32{255, 0, 0, 255}));
    // A scale of 1.9 is served by the picture made for 2, without a second copy in the atlas.
    EXPECT_EQ(flag.Region(1.9f).Uv, region.Uv);
}

TEST_F(SpriteTest, EmojiAreInColourAndShareAPageWithPlainWhite) {
    const AtlasRegion heart = Sprite::At("💚").Region(0.5f);
    const Color32 middle = PixelOf(heart, Vector2(0.5f));
    EXPECT_GT(middle.g, middle.r + 30);
    EXPECT_EQ(PixelOf(heart, Vector2(0.02f)).a, 0);

    EXPECT_EQ(Sprite().Region().Page, heart.Page);
    EXPECT_EQ(PixelOf(Sprite().Region(), {}), Color32{});
}

TEST_F(SpriteTest, AnUnusablePictureIsBlamedOnThePlaceThatAskedForIt) {
    // The size of the inner rect must not be taken for that of the picture.
    content.Write("Resources/Sizeless.svg", R"(<svg><rect width="4" height="4"/></svg>)");
    content.Write("Resources/Tight.svg", R"(<svg width="8" height="8" data-borders="5"/>)");
    const SourceLocation where{std::make_shared<std::string>("Shop.yaml"), 7};

    for (const std::string name : {"Missing", "Sizeless", "Tight", "猪"}) {
        EXPECT_THAT(ErrorOf([&] { Sprite::At(name, where); }), AllOf(HasSubstr("Shop.yaml:7"), HasSubstr(name)));
    }
}

TEST_F(SpriteTest, PicturesStayWholeAsTheAtlasOverflows) {
    std::vector<AtlasRegion> regions;
    for (int i = 0; i < 70; ++i) {
        // Widths run from 200 to 407, apart from the one of 2100, and heights stay below 620, so
        // the pages must cope with very uneven pieces.
        Bitmap bitmap({i == 9 ? 2100 : 200 + i * 3, 20 + i * 37 % 600});
        std::ranges::fill(bitmap.Pixels, Color32{static_cast<uint8_t>(i), 0, 0, 255});
        regions.push_back(Atlas::Add(bitmap));
    }

    EXPECT_GT(Atlas::PageCount(), 2u);
    // Checking starts after the last Add, so regions handed out early must survive the opening of
    // further pages. Red holds the picture's index, and 0 and 1 read at the region's very border,
    // where a neighbour's colour would show.
    for (int i = 0; i < 70; ++i) {
        for (const float along : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(PixelOf(regions[i], Vector2(along)).r, i);
    }
}

}  // namespace
}  // namespace engine
