/*
 * Checks where rectangles end up, from their content keys through anchors, parents and layout
 * groups to the screen. ExpectEdges carries a rectangle's local corners to world space, then to
 * pixels and back to canvas units, so it tests the same placement that is drawn. The tests load
 * children onto a canvas of 1080 by 1920 units, let a frame settle the layout and compare edges
 * worked out by hand. Some then change the scene and compare again, with or without another frame.
 */
#include "engine/ui/layout.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

/// Left, bottom, right and top, in canvas units from the window's bottom left.
using Edges = std::array<float, 4>;

class UiLayoutTest : public EngineTest {
protected:
    void LoadCanvas(std::string_view children) {
        LoadScene(fmt::format("[{{name: Canvas, RectTransform: {{}}, Canvas: {{}}, children: [{}]}}]", children));
        // Layout groups place their children during a frame, so edges are read only after one.
        RunFrames();
    }

    static RectTransform& RectNamed(std::string_view name) { return RectOf(Object(name)); }

    static void ExpectEdges(std::string_view name, const Edges& expected) {
        const RectTransform& rect = RectNamed(name);
        const auto place = [&](Vector2 corner) {
            return Canvas::WorldToScreen(rect.TransformPoint({corner, 0})) / Canvas::PixelsPerUnit();
        };
        const Rect area{place(rect.LocalRect().Min), place(rect.LocalRect().Max)};
        // The parentheses keep the commas of the braced list from splitting the macro's arguments.
        EXPECT_THAT((Edges{area.Min.x, area.Min.y, area.Max.x, area.Max.y}), Pointwise(FloatNear(0.01f), expected))
            << name;
    }
};

TEST_F(UiLayoutTest, ContentPlacesRectangles) {
    // The pivot follows the anchor unless it is given: top-left at (10, -20) puts the top left
    // corner there, with its top at 1920 - 20 = 1900. With a centred pivot on the right edge, a
    // width of 40 reaches 20 past the window. Two margins mean horizontal and vertical, so
    // stretch-top with 40 and 25 ends at 1895.
    const std::pair<std::string, Edges> cases[] = {
        {"{}", {490, 910, 590, 1010}},
        {"{anchor: top-left, position: [10, -20], size: [200, 50]}", {10, 1850, 210, 1900}},
        {"{anchor: right, pivot: center, width: 40}", {1060, 910, 1100, 1010}},
        {"{anchor: stretch, margins: [1, 2, 3, 4]}", {1, 4, 1077, 1918}},
        {"{anchor: stretch-top, height: 300, margins: [40, 25]}", {40, 1595, 1040, 1895}},
        {"{anchor: [0.5, 0, 1, 0.25]}", {540, 0, 1080, 480}},
    };
    for (const auto& [keys, edges] : cases) {
        // The keys double as the object's name, so a failed check prints its case. The quotes keep
        // the braces part of the name.
        LoadCanvas(fmt::format("{{name: '{0}', RectTransform: {0}}}", keys));
        ExpectEdges(keys, edges);
    }
}

TEST_F(UiLayoutTest, BadContentIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"RectTransform: {anchor: middle}", "a name such as center"},
        {"RectTransform: {margins: [1, 2, 3]}", "[left, top, right, bottom]"},
        {"Image: {}", "RectTransform"},
        {"RectTransform: {}, ScrollView: {}", "a content object"},
    };
    for (const auto& [keys, message] : cases) {
        EXPECT_THAT(ErrorOf([&, keys = keys] { LoadCanvas(fmt::format("{{name: Bad, {}}}", keys)); }),
                    HasSubstr(message));
    }
}

TEST_F(UiLayoutTest, TheCanvasIsTenUnitsTallAndFollowsTheWindow) {
    LoadCanvas("{name: Corner, RectTransform: {anchor: top-right}}");
    // The same shape as the reference, a taller one and a wider one. The world height stays at 10,
    // so the top is at 5, while the canvas only ever grows beyond the reference size in units: a
    // square window gives 1920 by 1920.
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(1080, 2400), Vector2Int(960, 960)}) {
        Screen::SetSize(size);
        RunFrames();
        const Vector3 corner = RectNamed("Corner").Position();
        EXPECT_NEAR(corner.y, 5, 1e-4f);
        EXPECT_NEAR(Canvas::WorldToScreen(corner).x, static_cast<float>(size.x), 0.01f);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(RectNamed("Canvas").Size() + 0.01f, Canvas::ReferenceSize)));
    }
}

TEST_F(UiLayoutTest, ChildrenFollowAResizedParentAndKeepTheirPlaceUnderANewOne) {
    LoadCanvas(R"({name: Panel, RectTransform: {anchor: bottom-left, size: 200},
                   children: [{name: Badge, RectTransform: {anchor: top-right, size: 20}}]})");
    ExpectEdges("Badge", {180, 180, 200, 200});
    RectNamed("Panel").SetHeight(300);
    // Read without a frame in between: anchors must take effect as soon as the parent changes.
    ExpectEdges("Badge", {180, 280, 200, 300});
    Object("Badge").SetParent(Object("Canvas"));
    ExpectEdges("Badge", {180, 280, 200, 300});
}

TEST_F(UiLayoutTest, NestedColumnsFitTheirActiveChildrenInOneRebuild) {
    LoadCanvas(R"({name: List, RectTransform: {anchor: top-left, width: 400}, FitToContent: {height: true},
                   VerticalLayout: {spacing: 10, padding: 20}, children: [
                     {name: Group, RectTransform: {anchor: stretch-top}, VerticalLayout: {}, FitToContent: {height: true},
                      children: [{name: Shown, RectTransform: {}}, {name: Hidden, active: false, RectTransform: {}}]},
                     {name: Free, RectTransform: {ignoreLayout: true}},
                     {name: Last, RectTransform: {size: [200, 50]}}]})");
    // The hidden child takes no room, so Group is 100 high below a padding of 20. Last follows
    // after a spacing of 10, at 1790, centred in the width. Its anchored position is its centre,
    // measured from the list's top left corner.
    ExpectEdges("Group", {20, 1800, 380, 1900});
    ExpectEdges("Last", {100, 1740, 300, 1790});
    EXPECT_EQ(RectNamed("Last").AnchoredPosition(), Vector2(200, -155));

    Object("Hidden").SetActive(true);
    // One call must settle both levels. Group grows to 200 first, and the list then becomes 20 +
    // 200 + 10 + 50 + 20 = 300 high.
    RebuildLayout(Object("List"));
    ExpectEdges("Hidden", {150, 1700, 250, 1800});
    ExpectEdges("List", {0, 1620, 400, 1920});

    ComponentOf<VerticalLayout>("List").SetEnabled(false);
    RectNamed("Last").SetAnchoredPosition({7, 7});
    // With the layout disabled, a position set by hand must survive a frame.
    RunFrames();
    EXPECT_EQ(RectNamed("Last").AnchoredPosition(), Vector2(7, 7));
}

TEST_F(UiLayoutTest, ARowSharesItsRoomAndAGridWraps) {
    LoadCanvas(R"({name: Row, RectTransform: {anchor: bottom-left, size: [520, 200]}, HorizontalLayout: {spacing: 10},
                   children: [{name: Fixed, RectTransform: {}}, {name: Wide, RectTransform: {anchor: stretch}},
                              {name: Flat, RectTransform: {anchor: stretch-middle, height: 20}}]},
                  {name: Grid, RectTransform: {anchor: top-left, width: 210}, GridLayout: {spacing: 10},
                   FitToContent: {height: true}, children: [{name: A, RectTransform: {}}, {name: B, RectTransform: {}},
                                                            {name: C, RectTransform: {size: 5}}]})");
    // The fixed child keeps its 100 units. The two stretched ones share what is left: (520 - 100 -
    // 2 times 10) / 2 = 200 each.
    ExpectEdges("Fixed", {0, 50, 100, 150});
    ExpectEdges("Wide", {110, 0, 310, 200});
    ExpectEdges("Flat", {320, 90, 520, 110});
    ExpectEdges("B", {110, 1820, 210, 1920});
    // Two cells of 100 and a gap of 10 fill the width of 210, so the third child wraps to a second
    // row. It takes the cell's size in place of its own 5.
    ExpectEdges("C", {0, 1710, 100, 1810});
    ExpectEdges("Grid", {0, 1710, 210, 1920});
}

}  // namespace
}  // namespace engine
