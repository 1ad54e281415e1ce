/*
 * Fills a scene with renderers in front of one camera and inspects the draw list the stage
 * produces: its passes, batches and instances. The fixture writes two meshes and loads the camera
 * Eye; Show adds objects and Draw collects a new list. Visibility callbacks and the choice of the
 * main camera are checked as well, partly without drawing.
 */
#include "engine/render/stage.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Records each callback in order, so that a repeated or missing notification shows up in the list.
struct Watcher final : Component, VisibilityListener {
    void OnVisibilityChanged(bool isVisible) override { Heard.push_back(isVisible); }
    std::vector<bool> Heard;
};

class StageTest : public EngineTest {
protected:
    StageTest() {
        WriteResource("Cube", "box: {}");
        WriteResource("Ball", "sphere: {}");
        // The camera stands at z = -20 and looks along +z, so with a far clip of 100 its view ends
        // at z = 80.
        LoadScene("- {name: Eye, position: [0, 2, -20], Camera: {fieldOfView: 60, farClip: 100}}");
    }

    static MeshRenderer& Show(const std::string& mesh, Vector3 position, const Material& material = {}) {
        // The new object becomes a child of Eye, which ties it to the scene of the camera. Show
        // then sets a world position, so the camera's own offset does not matter.
        GameObject& object = GameObject::Create(mesh, Object("Eye"));
        object.GetTransform().SetPosition(position);
        object.AddComponent<MeshFilter>().mesh = Resources::Get<Mesh>(mesh);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMaterial(std::make_shared<Material>(material));
        return renderer;
    }

    // Returns the last pass, which belongs to the camera that draws to the screen. The reference
    // points into `list` and is good until the next Draw clears it.
    const CameraPass& Draw() {
        list.Clear();
        Stage::Instance().Draw(list);
        return list.Passes().back();
    }

    DrawList list;
};

TEST_F(StageTest, RaysProjectionAndDrawingAgree) {
    Screen::SetSize({600, 1000});
    const Camera& camera = *Camera::Main();
    camera.GetTransform().SetRotation(Euler({40, 15, 0}));
    const Vector2 pixel(450, 100);

    const Vector3 point = camera.ScreenPointToRay(pixel).At(12);
    const Vector3 projected = camera.WorldToScreenPoint(point);
    // OffsetToClip expects a position relative to the camera, not one in the world, hence the
    // subtraction.
    const Vector4 clip = camera.OffsetToClip() * Vector4(point - camera.GetTransform().Position(), 1);

    EXPECT_LT(glm::distance(Vector2(projected), pixel), 0.01f);
    // Pixel (450, 100) of 600 x 1000 is 450 / 600 * 2 - 1 = 0.5 across and 100 / 1000 * 2 - 1 =
    // -0.8 up.
    EXPECT_LT(glm::distance(Vector2(clip) / clip.w, Vector2(0.5f, -0.8f)), 0.001f);
    // The pixel lies right of the middle. Without this check, a ray and a projection that were
    // both mirrored would still agree.
    EXPECT_GT(glm::dot(point - camera.GetTransform().Position(), camera.GetTransform().Right()), 0);
}

// Each ball has a material of its own, but they differ in colour alone, which travels with the
// instance and does not split the batch. Cubes are added at i = 0, 500, 1000 and 1500, hence 4,
// and the last 2000 are the balls' shadows.
TEST_F(StageTest, ACrowdInManyColoursIsOneBatchAndItsShadowsAnother) {
    for (int i = 0; i < 2000; ++i) {
        MeshRenderer& renderer = Show("Ball", {0, 1, i * 0.01f}, {.color{i / 2000.0f, 0, 0}});
        renderer.castsShadow = true;
        if (i == 7) renderer.SetColor({0, 1, 0});
        if (i % 500 == 0) Show("Cube", {});
    }
    const CameraPass& pass = Draw();

    std::vector<uint32_t> counts;
    for (const MeshBatch& batch : pass.Batches) counts.push_back(batch.InstanceCount);
    EXPECT_THAT(counts, ElementsAre(2000, 4, 2000));
    // A colour set on the renderer wins over that of its material.
    EXPECT_EQ(pass.Instances[7].Color, (Color{0, 1, 0}));
    EXPECT_EQ(pass.Instances[1000].Color, (Color{0.5f, 0, 0}));
}

TEST_F(StageTest, InstancesOfATemplateShareAMeshWrittenInPlace) {
    WriteResource("Rock", "{name: Rock, MeshFilter: {mesh: {box: {}}}, MeshRenderer: {material: {rim: 1}}}");
    LoadScene("[{template: Rock}, {template: Rock, position: [1, 0, 0]}]");
    EXPECT_EQ(Draw().Batches.size(), 1u);
}

TEST_F(StageTest, BlendedThingsFollowTheOpaqueFromFarToNearAndTheUnseenAreLeftOut) {
    const Material glass{.blend = BlendMode::Transparent};
    Show("Ball", {0, 0, 1}, glass);
    Show("Ball", {0, 0, 3}, glass);
    Show("Cube", {0, 0, 2}, glass);
    Show("Cube", {0, 0, 0});
    // The centre is out of view, but 60 wide around x = 30 it reaches back to x = 0 and must be
    // drawn. An unscaled cube at nearly the same place is left out below.
    Show("Cube", {30, 0, 4}).GetTransform().SetLocalScale({60, 1, 1});
    // These lie beside the view, behind the camera at -20, and 110 away, past the far clip.
    for (const Vector3& outside : {Vector3(30, 0, 5), Vector3(0, 0, -25), Vector3(0, 0, 90)}) Show("Cube", outside);
    Show("Cube", {0, 0, 6}).SetEnabled(false);
    Show("Cube", {0, 0, 7}).Object().SetLayer(1);
    // The mask is a set of bits: 1 admits layer 0, so the cube on layer 1 is dropped.
    Camera::Main()->cullingMask = {1};

    std::vector<float> depths;
    for (const MeshInstance& instance : Draw().Instances) depths.push_back(instance.LocalToWorld[3].z);
    // The opaque cubes at 0 and 4 come first. The blended ones follow from far to near, even
    // though that puts a cube between two balls and keeps the balls from sharing a batch.
    EXPECT_THAT(depths, ElementsAre(0, 4, 3, 2, 1));
}

TEST_F(StageTest, ListenersHearOfChangesInVisibilityWithNothingDrawn) {
    GameObject& object = GameObject::Create("Watched", Object("Eye"));
    const auto& watcher = object.AddComponent<Watcher>();
    object.AddComponent<SkinnedMeshRenderer>().mesh = Resources::Get<Mesh>("Cube");

    // Positions are local to the camera, so negative z is behind it. Moving from -5 to -6 or from
    // 5 to 6 changes nothing and must not be reported again.
    for (const float z : {-5, -6, 5, 6}) {
        object.GetTransform().SetLocalPosition({0, 0, z});
        RunFrames();
    }
    // Switching off is heard at once, even though no frame runs before the object is switched on
    // again.
    object.SetActive(false);
    object.SetActive(true);
    RunFrames();
    EXPECT_THAT(watcher.Heard, ElementsAre(false, true, false, true));
}

TEST_F(StageTest, ACameraWithATargetDrawsFirstAndNeverTakesOverTheScreen) {
    LoadScene("- {name: Preview, Camera: {}}");
    std::optional<RenderTexture> texture(Vector2Int(64, 32));
    ComponentOf<Camera>("Preview").SetTargetTexture(*texture);
    EXPECT_EQ(Draw().Target, nullptr);
    EXPECT_EQ(list.Passes().front().Target, &*texture);

    // The texture goes away while Preview still has it as target. With Eye switched off too,
    // Preview must not step in as the main camera.
    texture.reset();
    Object("Eye").SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
