/*
 * Takes text through its stages: tags and bytes to styled characters, characters to lines and
 * placements, and characters to glyph outlines. Describe turns the parser's result back into
 * readable text, while Arrange and Lines run the layout kept in the fixture. The settings are
 * written in the fixture's constructor, so they are there before TextSettings::Get is first
 * called.
 */
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public EngineTest {
protected:
    // Sprite 0 is 💰 and sprite 1 is 💎; orange is the one named colour the tests use.
    TextTest() { WriteResource("Ui/TextSettings", R"({Sprites: [💰, 💎], Colors: {orange: "#FF8000"}})"); }

    static const Font& DefaultFont() { return *TextSettings::Get().DefaultFont; }

    /// Each character, followed by what its tags gave it.
    static std::string Describe(std::string_view text) {
        std::vector<StyledCharacter> characters;
        ParseRichText(text, TextSettings::Get(), characters);
        std::string description;
        for (const auto& [code, picture, tint, size] : characters) {
            // The cast to char is right for ASCII only, so text given to Describe must have other
            // characters come from pictures.
            description += picture ? picture.Name() : std::string(1, static_cast<char>(code));
            if (tint) description += fmt::format("({})", tint->ToColor().ToHexRgb());
            if (size) description += fmt::format("[{}]", *size);
        }
        return description;
    }

    void Arrange(std::string_view text, const TextFormat& format, Vector2 box) {
        layout.SetText(text, *DefaultFont().Face);
        layout.Arrange(format, {{}, box});
    }

    /// At size 10, which is the width of a Chinese character.
    std::vector<std::u32string> Lines(std::string_view text, float width) {
        Arrange(text, {.Size = 10}, {width, 100});
        std::vector<std::u32string> lines;
        for (size_t i = 0; i < layout.Characters().size(); ++i) {
            if (i == 0 || layout.Placements()[i].Position.y < layout.Placements()[i - 1].Position.y)
                lines.emplace_back();
            lines.back() += layout.Characters()[i].Code;
        }
        return lines;
    }

    TextLayout layout;
};

// A closing tag returns to the colour outside it, and one too many does nothing: c is back to
// 102030 and d has no colour. A bracket that opens no known tag stays in the text.
TEST_F(TextTest, TagsNestAndNeedNotBeClosed) {
    EXPECT_EQ(Describe("<sprite=1><sprite index=0><sprite index=[1]>"), "💎💰💎");
    EXPECT_EQ(Describe("<color=#102030>a<#405060>b</color>c</color>d</color>"), "a(102030)b(405060)c(102030)d");
    EXPECT_EQ(Describe(R"(<color="orange">a</color>b<color=orange>c)"), "a(FF8000)bc(FF8000)");
    EXPECT_EQ(Describe("<size=50><sprite=0></size>a<size=8>b"), "💰[50]ab[8]");
    EXPECT_EQ(Describe("1 < 2 <sprite=0> > 0"), "1 < 2 💰 > 0");
}

// Sprite 2 is past the end of the two in the settings, and sizes that are zero, not a number or
// huge are refused like a tag without its end.
TEST_F(TextTest, MalformedTagsAndBytesShowAsPlainText) {
    for (const char* text : {"<", "<>", "a<color=#12>", "<color=mauve>", "<sprite=2>", "<sprite=-1>", "<sprite=[0>",
                             "<size=0>", "<size=nan>", "<size=1e9>", "<size=5", "<wave>"}) {
        EXPECT_EQ(Describe(text), text);
    }
    // Each bad byte becomes one question mark: a stray continuation, an overlong form, half a
    // surrogate pair, an impossible byte and two characters cut short. The underscores show that
    // reading resumes right after.
    EXPECT_EQ(Describe("\x80_\xC0\xAF_\xED\xA0\x80_\xFF_\xE4_\xE4\xB8"), "?_??_???_?_?_??");
}

// Three ideographs fit in 30. A full stop may not begin a line, so it takes 三 down with it, and an
// opening bracket may not end one. Spaces and the newline stay with the line they close. A word
// wider than the box is split, and even a negative width leaves one character to a line.
TEST_F(TextTest, LinesBreakBetweenWordsAndIdeographsButNotAtPunctuation) {
    EXPECT_THAT(Lines("一二三四五", 30), ElementsAre(U"一二三", U"四五"));
    EXPECT_THAT(Lines("一二三。四", 30), ElementsAre(U"一二", U"三。四"));
    EXPECT_THAT(Lines("一二（三）", 30), ElementsAre(U"一二", U"（三）"));
    EXPECT_THAT(Lines("一二1000", 30), ElementsAre(U"一二", U"1000"));
    EXPECT_THAT(Lines("one   two\n\nsix", 30), ElementsAre(U"one   ", U"two\n", U"\n", U"six"));
    EXPECT_THAT(Lines("00000000", 30), ElementsAre(U"00000", U"000"));
    EXPECT_THAT(Lines("一二", -5), ElementsAre(U"一", U"二"));
}

TEST_F(TextTest, AlignmentAndSpacingPlaceTheLine) {
    // A spacing of 50 is in hundredths of the size and adds 5, so the step is 10 + 5 = 15, from 75
    // to 90. The space at the end takes no room at the right edge.
    Arrange("一二 ", {.Size = 10, .CharacterSpacing = 50, .Alignment = TextAlignment::TopRight}, {100, 100});
    EXPECT_FLOAT_EQ(layout.Placements()[0].Position.x, 75);
    EXPECT_FLOAT_EQ(layout.Placements()[1].Position.x, 90);
    EXPECT_NEAR(layout.Placements()[0].Position.y, 90, 1);

    Arrange("<sprite=0>", {.Size = 10}, {100, 60});
    // With the default alignment a picture on its own sits in the middle of the box.
    EXPECT_EQ(layout.Placements()[0].Position, Vector2(50, 30));
}

// A line is 1.2 times its size high, so 40 just fits 160 x 48. Unwrapped, four characters in 80
// get 20 each; wrapped into two lines, 30 * 1.2 * 2 fills the 72. In a box of 5 the size stops at
// MinSize and the text overflows.
TEST_F(TextTest, ShrinksAsFarAsItMustAndMay) {
    const auto sizeIn = [&](Vector2 box, bool wrap) {
        Arrange("一二三四", {.Size = 40, .MinSize = 10, .Wrap = wrap}, box);
        return layout.Placements()[0].Size;
    };
    EXPECT_EQ(sizeIn({160, 48}, true), 40);
    EXPECT_NEAR(sizeIn({80, 72}, false), 20, 0.5f);
    EXPECT_NEAR(sizeIn({80, 72}, true), 30, 0.5f);
    EXPECT_EQ(sizeIn({5, 5}, true), 10);
}

// Glyph bounds are fractions of the text size with the baseline at y = 0, so the tail of g is
// negative.
TEST_F(TextTest, GlyphsSitOnTheBaselineAndGrowEvenly) {
    Typeface& face = *DefaultFont().Face;
    const Glyph& plain = face.GlyphOf(U'H', 128, 0);
    EXPECT_NEAR(plain.Bounds.Min.y, 0, 0.02f);
    EXPECT_NEAR(plain.Bounds.Center().x, face.Advance(U'H') / 2, 0.02f);
    EXPECT_LT(face.GlyphOf(U'g', 128, 0).Bounds.Min.y, -0.15f);
    // Comparing addresses shows that 120 and 128 share one stored glyph. `plain` is read again
    // below, so asking for more glyphs must not move it.
    EXPECT_EQ(&face.GlyphOf(U'H', 120, 0), &plain);

    const Glyph& grown = face.GlyphOf(U'H', 128, 0.1f);
    EXPECT_NEAR(grown.Bounds.Min.x, plain.Bounds.Min.x - 0.1f, 0.01f);
    EXPECT_NEAR(grown.Bounds.Max.y, plain.Bounds.Max.y + 0.1f, 0.01f);
}

TEST_F(TextTest, MissingGlyphsAndFontsAreFoundOut) {
    // Newlines, tags and the invisible selector after the comet need no glyph of their own.
    EXPECT_TRUE(DefaultFont().CanShow("洞 Hole ×2\n<sprite=1>☄️🐷"));
    EXPECT_FALSE(DefaultFont().CanShow("洞ก"));

    Arrange("🐷ก", {}, {100, 100});
    EXPECT_EQ(layout.Characters()[0].Picture.Name(), "🐷");
    // A character that neither the font nor a picture can show is replaced, so it still takes a
    // place in the layout.
    EXPECT_EQ(layout.Characters()[1].Code, U'?');

    WriteResource("Odd", "\nFamily: No Such Sans");
    EXPECT_THAT(ErrorOf([] { Resources::Get<Font>("Odd"); }),
                AllOf(HasSubstr("Odd.yaml:2"), HasSubstr("No Such Sans")));
}

}  // namespace
}  // namespace engine
