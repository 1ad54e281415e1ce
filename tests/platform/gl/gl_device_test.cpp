/*
 * Draws small scenes and overlay quads into a 64 by 64 offscreen picture and checks single pixels
 * and draw counts. A test loads a scene or fills the overlay, then calls Draw, which adds the
 * stage to the list, renders it and reads the pixels back. PixelAt and SeenAt look at the picture
 * of the latest Draw.
 */
#include "platform/gl/gl_device.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"
#include "platform/headless/offscreen.h"
#include "support/engine_test.h"

namespace platform {
namespace {

using namespace engine;

constexpr Vector2Int Size{64, 64};

class GlDeviceTest : public EngineTest {
protected:
    // The screen has the size of the picture, so that a camera's screen points can be used as its
    // pixels.
    GlDeviceTest() { Screen::SetSize(Size); }

    /// The scene, under whatever the test has put in the overlay.
    DrawStats Draw() {
        list.ScreenSize = Size;
        Stage::Instance().Draw(list);
        const DrawStats stats = offscreen.Graphics().Draw(list);
        shot = offscreen.Graphics().ReadPixels();
        // Empties the overlay as well, so a test has to add its quads again before each Draw.
        list.Clear();
        return stats;
    }

    /// Covers the screen, upright.
    void Overlay(const Texture& texture, std::optional<Rect> clip = {}) {
        // Screen y runs up while texture v runs down: the corner at y = 64 gets v = 0, which puts
        // the texture's first row at the top.
        list.Overlay.AddQuad(
            &texture, clip, {{{{0, 0, 0}, {0, 1}}, {{0, 64, 0}, {0, 0}}, {{64, 64, 0}, {1, 0}}, {{64, 0, 0}, {1, 1}}}});
    }

    std::string PixelAt(Vector2Int point) const {
        // Points count from the bottom and the stored rows from the top. Point (8, 60) is in row
        // 63 - 60 = 3, at index 3 * 64 + 8 = 200.
        return shot.Pixels.at((Size.y - 1 - point.y) * Size.x + point.x).ToColor().ToHexRgb();
    }
    std::string SeenAt(Vector3 point) const { return PixelAt(Camera::Main()->WorldToScreenPoint(point)); }

    Offscreen offscreen{Size};
    DrawList list;
    Screenshot shot;
};

TEST_F(GlDeviceTest, AHoleCutsTheGroundAndShadowsFallOnlyOnWhatIsLeft) {
    WriteResource(
        "Caster",
        "{name: Caster, MeshFilter: {mesh: {quad: {size: 2}, inside: true}}, MeshRenderer: {castsShadow: true}}");
    LoadScene(R"(
- {name: Eye, position: [0, 20, 0], rotation: [90, 0, 0], Camera: {background: "#0000FF"}}
- {name: Sun, SceneLighting: {sunDirection: [0, -1, 0], shadowColor: "#000000"}}
- name: Ground
  MeshFilter: {mesh: {quad: {size: 14}}}
  MeshRenderer: {material: {color: "#00FF00", lit: false, ground: true}}
- {name: Hole, scale: 4, GroundHole: {depth: 2, deepColor: "#FF0000"}}
- {name: Sunken, position: [0, -3, 1.3], MeshFilter: {mesh: {box: {}}}, MeshRenderer: {}}
- {template: Caster, position: [0, 1, -1]}
- {template: Caster, position: [-5, 1, 0]}
- {template: Caster, position: [-9, 1, 0]}
)");
    Draw();
    EXPECT_EQ(SeenAt({4, 0, 0}), "00FF00");
    // The box's top lies at -2.5, below the hole's depth of 2, so the deep color hides it.
    EXPECT_EQ(SeenAt({0, -2.5f, 1.3f}), "FF0000");
    EXPECT_EQ(SeenAt({-5, 0, 0}), "000000");
    // This caster hangs over the hole and the one at -9 lies beyond the ground's edge at -7.
    // Neither has ground to darken, so the background shows.
    EXPECT_EQ(SeenAt({0, 0, -1}), "0000FF");
    EXPECT_EQ(SeenAt({-9, 0, 0}), "0000FF");

    // At scale 4 the hole stops short of x = 4; at 10 it reaches past it.
    Object("Hole").GetTransform().SetLocalScale(Vector3(10));
    Draw();
    EXPECT_EQ(SeenAt({4, 0, 0}), "0000FF");
}

TEST_F(GlDeviceTest, TwoThousandInstancesAreOneDrawCall) {
    LoadScene("- {name: Eye, position: [0, 0, -20], Camera: {}}");
    // The count with only a camera is the baseline, so the one call more below is the swarm's.
    const int forTheSky = Draw().DrawCalls;
    LoadScene(
        "- {name: Swarm, ParticleSystem: {bursts: [{count: 2000}], maxParticles: 2000, radius: 5, mesh: {box: {}}}}");
    // The burst needs a frame to emit its particles before they can be drawn.
    RunFrames();
    const DrawStats stats = Draw();
    EXPECT_EQ(stats.DrawCalls, forTheSky + 1);
    // A box has 12 triangles, so the swarm alone makes 24,000.
    EXPECT_GE(stats.Triangles, 2000 * 12);
}

TEST_F(GlDeviceTest, TexturesAreUprightClippedAndUpdatedAndClearPixelsLeaveNoFringe) {
    Texture texture({1, 2});
    texture.Write({0, 0}, {1, 2}, std::array{Color32{255, 0, 0, 255}, Color32{0, 255, 0, 0}});
    Overlay(texture, Rect{{0, 0}, {32, 64}});
    Draw();
    EXPECT_EQ(PixelAt({8, 60}), "FF0000");
    // Height 32 is where the opaque red row meets the clear green one. Some red may remain in the
    // blend, but the green of a pixel with zero alpha must not leak in.
    EXPECT_THAT(PixelAt({8, 32}), testing::EndsWith("0000"));
    EXPECT_EQ(PixelAt({40, 60}), "000000");

    // Rewrites just the second row after the texture has already been drawn, so the change must
    // reach the device while the first row stays red.
    texture.Write({0, 1}, {1, 1}, std::array{Color32{0, 0, 255, 255}});
    Overlay(texture);
    Draw();
    EXPECT_EQ(PixelAt({40, 60}), "FF0000");
    EXPECT_EQ(PixelAt({40, 4}), "0000FF");
}

TEST_F(GlDeviceTest, ARenderTextureShowsAFarAwayModelUprightOverWhatIsBehindIt) {
    LoadScene(R"(
- {name: Eye, Camera: {background: "#0000FF"}}
- name: Preview
  position: [10000, 1000, -1000]
  Camera: {background: "#FFFFFF00"}
  children:
    - name: Model
      position: [0, 1, 3]
      MeshFilter: {mesh: {box: {}}}
      MeshRenderer: {material: {color: "#FF0000", lit: false}}
)");
    const RenderTexture texture({32, 32});
    ComponentOf<Camera>("Preview").SetTargetTexture(texture);
    Overlay(texture);
    Draw();
    // The model sits above the preview camera's axis, so it must appear in the upper half. The
    // lower half is clear and lets the main camera's blue through.
    EXPECT_EQ(PixelAt({32, 52}), "FF0000");
    EXPECT_EQ(PixelAt({32, 12}), "0000FF");
}

}  // namespace
}  // namespace platform
