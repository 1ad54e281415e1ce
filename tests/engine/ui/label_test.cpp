/*
 * Checks label measuring, drawing and typing by having a label emit its quads into a recorder,
 * which keeps their areas and colours in drawing order. No frame has to be rendered: Make loads a
 * scene with one label of 100 by 50 units, and Draw collects its quads at the moment of the call.
 */
#include "engine/ui/label.h"

#include "engine/render/atlas.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct QuadRecorder final : QuadWriter {
    float PixelsPerUnit() const override { return 0.5f; }
    void AddQuad(const Texture*, const Rect& area, const Rect&, Color color) override {
        Areas.push_back(area);
        Colors.push_back(color);
    }
    void AddTriangle(const Texture*, std::span<const Corner, 3>, Color) override {}

    std::vector<Rect> Areas;
    std::vector<Color> Colors;
};

class LabelTest : public EngineTest {
protected:
    // Gives the tag sprite=0 a picture to refer to.
    LabelTest() { WriteResource("Ui/TextSettings", "Sprites: [💰]"); }

    Label& Make(std::string_view fields) {
        LoadScene(fmt::format("- {{name: Sign, RectTransform: {{size: [100, 50]}}, Label: {{{}}}}}", fields));
        return ComponentOf<Label>("Sign");
    }

    static QuadRecorder Draw(const Label& label) {
        QuadRecorder quads;
        label.Emit(quads);
        return quads;
    }
};

TEST_F(LabelTest, MeasuresFollowEveryChangeAndRasteriseNothing) {
    Label& label = Make("text: 一二三四五, size: 20, margins: [10, 1]");
    // Five letters of 20 plus side margins of 10 make 120. The height uses the current width
    // instead: 80 units of room hold four letters, so there are two lines of 24 plus margins of 1.
    EXPECT_EQ(label.PreferredSize(), Vector2(120, 50));

    RectOf(label).SetWidth(label.PreferredWidth());
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 26);
    label.SetText("一二");
    EXPECT_FLOAT_EQ(label.PreferredWidth(), 60);
    label.SetCharacterSpacing(50);
    label.SetMargins({.Right = 80});
    // Two letters take 40, the right margin 80, and the spacing adds 10 once, between the letters.
    EXPECT_FLOAT_EQ(label.PreferredWidth(), 130);
    // Still no atlas page, so measuring alone has drawn no glyph.
    EXPECT_EQ(Atlas::PageCount(), 0u);
}

TEST_F(LabelTest, TheTextMovesWithItsRectangle) {
    Label& label = Make("text: 一, alignment: Left");
    const float left = Draw(label).Areas.at(0).Min.x;
    RectOf(label).SetWidth(300);
    // The rectangle grows by 200 about its centre, which moves the left edge by 100.
    EXPECT_FLOAT_EQ(Draw(label).Areas.at(0).Min.x, left - 100);
}

TEST_F(LabelTest, OutlinesLieBehindAllLettersAndEverythingFades) {
    Label& label = Make(R"(text: "a <#00FF00>b<sprite=0>", color: "#FF0000",
                           look: {OutlineWidth: 0.1, OutlineColor: "#0000FF"})");
    label.SetAlpha(0.5f);

    // At a label alpha of 0.5 the outline is expected at 0.25, fainter than the letters. The space
    // has no quad and the sprite no outline, so two outlines come before three fills.
    const Color outline{0, 0, 1, 0.25f};
    EXPECT_THAT(Draw(label).Colors, testing::ElementsAre(outline, outline, Color{1, 0, 0, 0.5f}, Color{0, 1, 0, 0.5f},
                                                         Color{1, 1, 1, 0.5f}));
}

TEST_F(LabelTest, TypingCountsNoTagsAndMovesNoLetter) {
    Label& label = Make("");
    const Tween typing = TweenText(label, "<#FF0000>一二</color>三四", 1);
    EXPECT_TRUE(Draw(label).Areas.empty());

    // 0.6 of four letters is 2.4, so two whole letters show. Counting the tags would give more.
    RunSeconds(0.6);
    const std::vector<Rect> halfway = Draw(label).Areas;
    ASSERT_EQ(halfway.size(), 2u);

    typing.Complete();
    ASSERT_EQ(Draw(label).Areas.size(), 4u);
    // The second letter stays put because the lines are laid out for the full text from the start.
    EXPECT_EQ(Draw(label).Areas[1], halfway[1]);

    TweenText(label, "一二", 1).Kill();
    label.SetText("一二");
    // A typing cut short must not leave a limit that hides letters of the next text.
    EXPECT_EQ(label.VisibleCharacters(), 2);
}

}  // namespace
}  // namespace engine
