/*
 * Checks what the UI draws without a GPU. The fixture is itself the graphics device: it hands
 * itself to the engine for a frame, keeps a copy of the overlay triangles from Draw, and looks up
 * the colour at a point by searching them. The tests compare those colours with what the event
 * system hits, or count batches, quads and indices. The copy changes only when a frame is drawn,
 * so a test that alters the scene has to call DrawFrame before it looks again.
 */
#include "engine/render/draw_list.h"
#include "engine/render/graphics_device.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color32 Nothing{0, 0, 0, 0};
constexpr Color32 Red{255, 0, 0};
constexpr Color32 Blue{0, 0, 255};

class UiDrawingTest : public EngineTest, GraphicsDevice {
protected:
    // The format string doubles its braces to get literal ones. The children are passed as an
    // argument, so they are written with single braces.
    void LoadCanvas(std::string_view children) {
        LoadScene(fmt::format(
            "[{{name: Canvas, RectTransform: {{}}, Canvas: {{}}, GraphicRaycaster: {{}}, children: [{}]}}]", children));
        DrawFrame();
    }
    void DrawFrame() { engine->Frame(1.0 / 60, this); }

    /// `point` is in canvas units from the centre.
    static Vector2 Pixel(Vector2 point) { return point * 0.5f + Vector2(270, 480); }

    /// The colour of the last triangle over a point.
    Color32 ColorAt(Vector2 point) const {
        Color32 color = Nothing;
        for (const TriangleBatch& batch : overlay.Batches()) {
            if (batch.Clip && !batch.Clip->Contains(Pixel(point))) continue;
            for (uint32_t first = batch.FirstIndex; first < batch.FirstIndex + batch.IndexCount; first += 3) {
                if (Covers(first, Pixel(point))) color = Vertex(first).Color;
            }
        }
        return color;
    }

    TriangleList overlay;
    // Indices in the first camera pass, or 0 when the frame had no pass.
    size_t worldIndexCount = 0;

private:
    DrawStats Draw(const DrawList& list) override {
        overlay = list.Overlay;
        worldIndexCount = list.Passes().empty() ? 0 : list.Passes()[0].Triangles.Indices().size();
        return {};
    }

    const TriangleVertex& Vertex(uint32_t index) const { return overlay.Vertices()[overlay.Indices()[index]]; }

    // The point is inside when it lies on the same side of all three edges, whichever way the
    // triangle winds. The comparisons are strict, so a point on an edge, such as a quad's
    // diagonal, belongs to neither triangle. That is why the tests sample off-centre points like
    // (3, 7).
    bool Covers(uint32_t first, Vector2 pixel) const {
        Vector3 sides;
        for (int i = 0; i < 3; ++i) {
            const Vector3 from = Vertex(first + i).Position;
            sides[i] = glm::cross(Vertex(first + (i + 1) % 3).Position - from, Vector3(pixel, 0) - from).z;
        }
        return glm::all(glm::greaterThan(sides, {})) || glm::all(glm::lessThan(sides, {}));
    }
};

TEST_F(UiDrawingTest, TouchesHitWhatIsDrawnOnTop) {
    LoadCanvas(R"(
        {name: Lifted, RectTransform: {size: 300}, rotation: [0, 0, 30], Image: {color: "#FF0000"},
         Canvas: {overrideSorting: true, sortingOrder: 1}, GraphicRaycaster: {}},
        {name: Window, RectTransform: {size: [600, 200]}, Clip: {}, children: [
          {name: Inner, RectTransform: {position: [200, 0], size: 500}, Clip: {}, children: [
            {name: Clipped, RectTransform: {size: 900}, Image: {color: "#0000FF"}}]}]},
        {name: Sunk, RectTransform: {position: [100, 100], size: 250}, scale: 2, Image: {color: "#00FF00"},
         Canvas: {overrideSorting: true, sortingOrder: -1}, GraphicRaycaster: {}})");

    // Touch and drawing must agree over the whole grid. The fractional starts keep samples off
    // edges, and the four expected entries are the three images and null for empty space.
    std::set<const GameObject*> seen;
    for (float y = -400.3f; y < 400; y += 23) {
        for (float x = -400.7f; x < 400; x += 23) {
            const GameObject* hit = EventSystem::ObjectAt(Pixel({x, y}));
            seen.insert(hit);
            ASSERT_EQ(ColorAt({x, y}), hit ? Color32::From(hit->GetComponent<Image>()->GetColor()) : Nothing)
                << x << ", " << y;
        }
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(ColorAt({3, 7}), Red);
    // Blue survives only where both clips overlap: x from -50 to 300 and y from -100 to 100.
    EXPECT_EQ(ColorAt({250, 7}), Blue);
}

TEST_F(UiDrawingTest, FillsUncoverTheirShare) {
    // Each case gives a covered and a bare point of a 100 by 100 bar. Right at 0.3 fills x from
    // -50 to -20, so -30 is covered and -10 is bare. Clockwise sweeps 108 degrees from the top,
    // which takes in (48, -9) at about 101 degrees but not (40, -20) at about 117.
    const std::tuple<const char*, Vector2, Vector2> cases[] = {
        {"Right", {-30, 1}, {-10, 1}}, {"Left", {30, 1}, {10, 1}},         {"Up", {1, -30}, {1, -10}},
        {"Down", {1, 30}, {1, 10}},    {"Clockwise", {48, -9}, {40, -20}}, {"CounterClockwise", {-47, 49}, {5, 40}},
    };
    for (const auto& [fill, covered, bare] : cases) {
        LoadCanvas(fmt::format("{{name: Bar, RectTransform: {{}}, Image: {{fill: {}, fillAmount: 0.3}}}}", fill));
        EXPECT_NE(ColorAt(covered), Nothing) << fill;
        EXPECT_EQ(ColorAt(bare), Nothing) << fill;
        Object("Canvas").Destroy();
        RunFrames();
    }
}

TEST_F(UiDrawingTest, GroupsFadeAndADisabledButtonChangesColour) {
    LoadCanvas(R"({name: Outer, RectTransform: {}, CanvasGroup: {alpha: 0.5}, children: [
                    {name: Buy, RectTransform: {}, CanvasGroup: {alpha: 0.4}, Image: {color: "#FF0000"},
                     Button: {interactable: false, disabledColor: "#0000FF"}}]})");
    // Nested groups multiply: 0.5 times 0.4 times 255 = 51. The disabled colour replaces the
    // image's red, since a tint of red by blue would be black.
    EXPECT_EQ(ColorAt({3, 7}), (Color32{0, 0, 255, 51}));
    ComponentOf<Button>("Buy").SetInteractable(true);
    DrawFrame();
    EXPECT_EQ(ColorAt({3, 7}), (Color32{255, 0, 0, 51}));
}

TEST_F(UiDrawingTest, AFullPanelTakesFewBatchesAndSkipsWhatIsOutOfView) {
    content.Write("Resources/Well.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"
                                            data-borders="16"><rect width="64" height="64" rx="16"/></svg>)");
    std::string rows;
    for (int i = 0; i < 100; ++i) {
        rows +=
            R"({name: Row, RectTransform: {anchor: stretch-top}, Image: [{sprite: Well}, {}], Label: {text: "金币 12"}},)";
    }
    LoadCanvas("{name: List, RectTransform: {size: 900}, Clip: {}, VerticalLayout: {}, children: [" + rows + "]}");
    EXPECT_LE(overlay.Batches().size(), 15u);
    // Nine rows of 100 units fit into the list, each with nine slices and one plain quad, so at
    // least 90 quads are due. All 100 rows would need over 1000.
    EXPECT_THAT(overlay.Vertices().size() / 4, testing::AllOf(testing::Gt(9u * 10), testing::Lt(300u)));
}

TEST_F(UiDrawingTest, WorldGraphicsGoToTheCameraAndTakeNoTouches) {
    LoadScene(R"(
        - {name: Camera, position: [0, 0, -10], Camera: {}}
        - {name: Loose, RectTransform: {}, Image: {}}
        - {name: Sign, RectTransform: {}, Canvas: {space: World}, GraphicRaycaster: {},
           children: [{name: Face, RectTransform: {}, Image: {}}]})");
    DrawFrame();
    // Two quads of six indices: the image without a canvas and the one on the world canvas.
    // Neither takes a touch, although that canvas has a raycaster.
    EXPECT_EQ(worldIndexCount, 12u);
    EXPECT_TRUE(overlay.Indices().empty());
    EXPECT_FALSE(EventSystem::IsPointerOverUi(Pixel({})));
}

}  // namespace
}  // namespace engine
