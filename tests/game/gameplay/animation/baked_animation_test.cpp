/*
 * Checks how baked clips are turned into runtime frames and how an animator plays them. Clips are
 * written as YAML resources and loaded back, so parsing, decoding and blending between key frames
 * are covered together. The playback tests build one mob whose vertex height tells both clip and
 * frame, then call Process by hand or let the systems run and compare the heights that the mesh
 * filter shows.
 */
#include "game/gameplay/animation/baked_animation.h"

#include "engine/input/input.h"
#include "game/entity_scene_test.h"
#include "game/gameplay/animation/baked_animatable.h"

namespace game {
namespace {

using testing::HasSubstr;

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 1e-3f;
}

struct BakedAnimationTest : EntitySceneTest {
    /// The first vertex of each frame.
    std::vector<Vector3> Bake(std::string_view yaml) {
        // The counter gives each call a path of its own, so several clips can be baked in one test
        // without one being served in place of another.
        const std::string path = fmt::format("Clip{}", ++clipsWritten);
        WriteResource(path, yaml);
        const auto clip = Resources::Get<BakedAnimation>(path);
        clip->FillRuntimeFrames();
        std::vector<Vector3> positions;
        for (const auto& frame : clip->RuntimeFrames()) positions.push_back(frame->Data().Vertices[0].Position);
        return positions;
    }

    /// A mob with five clips of a second, of which the first three loop. In frame f of clip c, of four, its one vertex
    /// is at a height of 10c + f.
    BakedAnimator& LoadMob(std::string_view keys = "BakedAnimatableProvider: ") {
        // With a framesStep of 3 the two key frames become frames 0 and 3, with two blended ones
        // between them. Clip 1, for example, runs through the heights 10, 11, 12 and 13.
        for (int clip = 0; clip < 5; ++clip) {
            WriteResource(fmt::format("C{}", clip),
                          fmt::format("{{lenght: 1, framesStep: 3, wrapMode: {}, bakedAnimationData: {{FramesVertices: "
                                      "[Vertices: [[0, {}, 0]], Vertices: [[0, {}, 0]]]}}}}",
                                      clip < 3 ? "Loop" : "Once", 10 * clip, 10 * clip + 3));
        }
        LoadEntities(
            fmt::format("[{{name: Mob, EcsEntitySceneObject: , MeshFilter: , MeshRenderer: , "
                        "BakedAnimator: {{bakedAnimations: [C0, C1, C2, C3, C4]}}, {}}}]",
                        keys));
        return ComponentOf<BakedAnimator>("Mob");
    }

    // Blended heights are floats, so they are rounded before they are compared as whole numbers.
    static long Shown() { return std::lround(ComponentOf<MeshFilter>("Mob").mesh->Data().Vertices[0].Position.y); }

    static std::vector<long> Watch(BakedAnimator& animator, int calls, float deltaTime) {
        std::vector<long> shown;
        for (int i = 0; i < calls; ++i) {
            animator.Process(deltaTime);
            shown.push_back(Shown());
        }
        return shown;
    }

    int clipsWritten = 0;
};

TEST_F(BakedAnimationTest, FramesBetweenKeyFramesSwingRoundTheOrigin) {
    const auto frames = Bake(R"({lenght: 1, framesStep: 4, bakedAnimationData:
        {FramesVertices: [Vertices: [[1, 0, 0]], Vertices: [[0, 3, 0]], Vertices: [[0, 0, 0]]]}})");
    // Three key frames with a step of 4 make 2 * 4 + 1 = 9 frames, with the keys at 0, 4 and 8.
    // Frame 2 lies halfway between lengths 1 and 3 and halfway through a right angle: length 2 at
    // 45 degrees, so 1.4142 on both axes, where a straight blend would give (0.5, 1.5, 0). A key
    // at the origin has no direction, so frame 6 only shortens to 1.5.
    ASSERT_EQ(frames.size(), 9u);
    EXPECT_THAT(frames[2], IsNear(Vector3(1.4142f, 1.4142f, 0)));
    EXPECT_EQ(frames[4], Vector3(0, 3, 0));
    EXPECT_THAT(frames[6], IsNear(Vector3(0, 1.5f, 0)));
    EXPECT_EQ(frames[8], Vector3(0));
}

TEST_F(BakedAnimationTest, AStreamIsDecodedAndTheShortOneIsPreferred) {
    const auto decode = [&](std::string_view streams) {
        return Bake(
            fmt::format("{{lenght: 1, bakedAnimationData: {{CompressionAccuracy: 100, CompressionOffset: 5, "
                        "FramesCount: 1, VerticesInFrameCount: 1, {}}}}}",
                        streams))[0];
    };
    // Each number is divided by the accuracy and lowered by the offset: 650 / 100 - 5 = 1.5 and
    // 100500 / 100 - 5 = 1000.
    EXPECT_EQ(decode("VerticesCompressedAsInts: [650, 0, 100500]"), Vector3(1.5f, -5, 1000));
    // The integers alone would decode to -5 on each axis, so (1, 2, 3) can come only from the
    // shorts.
    EXPECT_EQ(decode("VerticesCompressedAsInts: [0, 0, 0], VerticesCompressedAsShorts: [600, 700, 800]"),
              Vector3(1, 2, 3));
    EXPECT_EQ(ErrorOf([&] { decode(""); }), "No compressed data");
    // One vertex needs three numbers, so a stream of two ends too early.
    EXPECT_THROW(decode("VerticesCompressedAsInts: [1, 2]"), std::out_of_range);
}

TEST_F(BakedAnimationTest, BadClipsAreRefusedWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"lenght: 0", ":1: expected a length above 0"},
        {"lenght: 1\nframesStep: 0", ":2: expected a step of at least 1"},
        {"lenght: 1\nposes: [{}]", "expected a mesh"},
        {"lenght: 1\nmesh: {box: {}}\nposes: []", ":3: expected at least one pose"},
        {"lenght: 1\nmesh: {box: {}}\nposes: [{Wing: {}}]", ":3: expected a part of the mesh"},
        {"lenght: 1\nbakedAnimationData: {VerticesCompressedAsShorts: [40000]}", ":2: expected a number that fits"},
    };
    for (const auto& [yaml, message] : cases) EXPECT_THAT(ErrorOf([&] { Bake(yaml); }), HasSubstr(message));
}

TEST_F(BakedAnimationTest, APartCarriesItsPartsAndItsAttachmentsWhichGoByIndex) {
    WriteResource("Bow", R"(
lenght: 1
mesh: {part: Body, pivot: [0, 1, 0], group: {quad: {}, position: [0, 3, 0], part: Head, color: "#FF0000"}}
attachments: {Head: [0, 4, 0], Body: [0, 2, 0]}
poses: [{}, {Body: {rotation: [90, 0, 0]}, Head: {scale: 2}}])");
    LoadEntities(R"([{name: Mob, EcsEntitySceneObject: , MeshFilter: , BakedAnimatableProvider: ,
        BakedAnimator: {bakedAnimations: [Bow]}, children: [{name: Belt, BakedAnimationAttachmentPoint: {index: 7}},
                                                            {name: Hat, BakedAnimationAttachmentPoint: {index: 2}}]}])");
    // The clip has two poses, so starting at 1 shows the second. Body turns by 90 degrees round
    // its pivot at height 1, which lays what stood above it along the forward axis. The quad, 2
    // above the pivot, lands at (0, 1, 2), and the doubled Head gives it half sizes of 1.
    ComponentOf<BakedAnimator>("Mob").Play(0, 1);

    const Mesh& shown = *ComponentOf<MeshFilter>("Mob").mesh;
    EXPECT_THAT(shown.GetBounds().Center, IsNear(Vector3(0, 1, 2)));
    EXPECT_THAT(shown.GetBounds().Extents, IsNear(Vector3(1, 1, 0)));
    EXPECT_THAT(shown.Data().Vertices[0].Normal, IsNear(axis::Forward));
    EXPECT_EQ(shown.Data().Vertices[0].Color.ToColor().g, 0);
    // Attachments are dealt out in the order of the index, not of the children: Hat, with 2, takes
    // the first, Head, and Belt, with 7, takes Body. The Head point is 1 above the quad, doubled
    // to 2, so it ends 4 from the pivot; the Body point ends 1 from it.
    EXPECT_THAT(Object("Hat").GetTransform().Position(), IsNear(Vector3(0, 1, 4)));
    EXPECT_THAT(Object("Hat").GetTransform().Up(), IsNear(axis::Forward));
    EXPECT_THAT(Object("Belt").GetTransform().Position(), IsNear(Vector3(0, 1, 1)));
}

TEST_F(BakedAnimationTest, ALoopWrapsUntilSomethingIsQueuedWhichWaitsForTheLastFrame) {
    BakedAnimator& animator = LoadMob();
    EXPECT_EQ(animator.GetCurrentAnimationIndex(), -1);
    animator.Play(1, 1.5f);
    // A start of 1.5 wraps to the middle of the loop, which is frame 2 of four.
    EXPECT_EQ(Shown(), 12);

    animator.Play(1);
    // Process shows the frame of the current time and then moves on, so the first call still shows
    // the start. Steps of 2.5 seconds then fall on 0.5 and 0 of the one-second loop.
    EXPECT_EQ(Watch(animator, 3, 2.5f), (std::vector<long>{10, 12, 10}));
    animator.Queue(3, 0.25f);
    // With a clip queued the loop stops at its last frame, 13, instead of wrapping to 10. Clip 3
    // then enters at 0.25, which is frame 31, and as it plays once it rests on 33.
    EXPECT_EQ(Watch(animator, 7, 0.5f), (std::vector<long>{12, 13, 31, 31, 33, 33, 33}));
    EXPECT_THROW(animator.Play(5), std::out_of_range);
}

TEST_F(BakedAnimationTest, ItStandsStillWhilePausedOrUnseen) {
    BakedAnimator& animator = LoadMob();
    animator.Speed = 2;
    animator.Play(0);
    animator.Pause();
    animator.Process(0.1f);
    animator.Resume();
    RunFrames();
    animator.Process(0.125f);
    // An eighth of a second at double speed is a quarter of the clip. The 0.1 seconds processed
    // during the pause would have added another 0.2.
    EXPECT_EQ(animator.GetNormalizedTime(), 0.25f);

    animator.AnimateOnlyIfVisible = true;
    RunFrames();
    animator.Process(0.1f);
    EXPECT_EQ(animator.GetNormalizedTime(), 0.25f);
}

TEST_F(BakedAnimationTest, ARequestThatIsRepeatedEveryFrameLeadsThroughItsTransitionOnce) {
    systems.Add<BakedAnimationSystem>().Init();
    LoadMob();
    EntityOf("Mob").Set(ChangeBakedAnimationRequest{1, 3, 0.5f});
    std::vector<long> shown;
    for (int i = 0; i < 90; ++i) {
        RunSteps();
        // Only changes are recorded, so the list does not depend on how many steps a frame stays
        // on show.
        if (shown.empty() || shown.back() != Shown()) shown.push_back(Shown());
    }
    // Transition clip 3 plays through once, then clip 1 enters at 0.5, which is frame 12, and
    // loops. A restart by the request would show up as a second 30.
    EXPECT_EQ(shown, (std::vector<long>{30, 31, 32, 33, 12, 13, 10, 11}));
}

TEST_F(BakedAnimationTest, TheSpaceKeyStartsAndStopsAMobOnTrial) {
    const BakedAnimator& animator = LoadMob("MobBaked: ");
    for (const auto& [transition, target] : {std::pair{3, 1}, {4, 0}}) {
        Input::PressKey(KeyCode::Space);
        RunFrames();
        EXPECT_EQ(animator.GetCurrentAnimationIndex(), transition);
        // The wait is longer than the one-second transition clip, so the target has taken over by
        // the time it is checked.
        RunSeconds(1.2);
        EXPECT_EQ(animator.GetCurrentAnimationIndex(), target);
    }
}

}  // namespace
}  // namespace game
