/*
 * Pins down the small helpers for geometry, rounding, shuffling, component search and text with
 * worked values, mostly at their edges. The tests share no state beyond the engine fixture, and
 * just the component search loads a scene.
 */
#include "engine/render/mesh.h"
#include "game/bridge/helpers/collections.h"
#include "game/bridge/helpers/hot_key_service.h"
#include "game/bridge/helpers/math_helper.h"
#include "game/bridge/helpers/scene_object_extensions.h"
#include "game/bridge/helpers/string_extensions.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using HelpersTest = EngineTest;

TEST_F(HelpersTest, AQuadIncludesItsEdgesAndIgnoresHeight) {
    // A size of 2 by 4 reaches 1 along x and 2 along z from the centre, so this point is exactly a
    // corner.
    EXPECT_TRUE(MathHelper::IsInQuadXZ({0, 5, 0}, Vector2(2, 4), {1, -3, 2}));
    EXPECT_FALSE(MathHelper::IsInQuadXZ({0, 5, 0}, Vector2(2, 4), {1.01f, 0, 0}));
    // A single number is the reach from the centre and not the full width: the point is 1 away
    // along both axes and still inside.
    EXPECT_TRUE(MathHelper::IsInQuadXZ({3, 0, 0}, 1, {4, 0, -1}));
    const Vector3 drawn = MathHelper::GetRandomPositionInQuadXZ({10, 5, 20}, {2, 4});
    EXPECT_TRUE(MathHelper::IsInQuadXZ({10, 5, 20}, Vector2(2, 4), drawn));
    EXPECT_EQ(drawn.y, 0);
}

TEST_F(HelpersTest, RoundsAndMeasures) {
    // Ties go to the even digit: 1.25 becomes 1.2 and 0.75 becomes 0.8.
    EXPECT_EQ(Round({1.25f, 0.75f, -0.5f}, 1), Vector3(1.2f, 0.8f, -0.5f));
    for (const auto& [size, power] : {std::pair(-1, 2), {2, 2}, {3, 4}, {64, 64}}) {
        EXPECT_EQ(MathHelper::GetPowerOfTwoSize(size), power);
    }
    // Three edges of length 1, 2 and 3 meet at right angles in the first vertex, so the volume is
    // 1 * 2 * 3 / 6 = 1. The solid stands off the origin, so its position must not count.
    const MeshData tetrahedron{.Vertices = {{{1, 1, 1}}, {{2, 1, 1}}, {{1, 3, 1}}, {{1, 1, 4}}},
                               .Triangles = {0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2}};
    EXPECT_NEAR(Volume(tetrahedron), 1, 1e-5);
}

TEST_F(HelpersTest, ShufflingReachesEveryOrder) {
    std::set<std::string> orders;
    // Three letters have six orders. With fair shuffles, the chance that 100 of them miss one is
    // below one in a million.
    for (int i = 0; i < 100; ++i) {
        std::string letters = "abc";
        Shuffle(letters);
        orders.insert(letters);
    }
    EXPECT_EQ(orders.size(), 6);
}

TEST_F(HelpersTest, FindsComponentsBelowAnObjectButNotOnIt) {
    LoadScene(R"(
- name: Root
  HotKeyService: {}
  children:
    - {name: Hidden, active: false, HotKeyService: {}}
    - {name: Child, children: [{name: Deep, HotKeyService: {}}]}
)");
    const auto of = [](const char* name) { return &ComponentOf<HotKeyService>(name); };
    EXPECT_THAT(GetComponentsOnlyInChildren<HotKeyService>(*of("Root")), ElementsAre(of("Deep")));
    EXPECT_THAT(GetComponentsOnlyInChildren<HotKeyService>(*of("Root"), Include::Inactive),
                ElementsAre(of("Hidden"), of("Deep")));
}

TEST_F(HelpersTest, ReshapesText) {
    // A run of capitals is one word up to the capital that starts the next, and a letter after a
    // digit starts a new word.
    EXPECT_EQ(ToPascalCase("big HTTPServer_2d"), "BigHttpServer2D");
    EXPECT_EQ(ToPascalCase(" ABC  de-f__XML3file myID9"), "AbcDefXml3FileMyId9");
    EXPECT_THAT(SplitCamelCase("SpeedUpUI"), ElementsAre("Speed", "Up", "UI"));
    // Each capital counts as a word here, so UI is torn apart, while SplitCamelCase keeps it
    // whole.
    EXPECT_EQ(AsNameInWords("speedUp TrailUI"), "Speed Up Trail U I");
    EXPECT_EQ(GetLevenshteinDistance("kitten", "sitting"), 3);
    EXPECT_EQ(GetLevenshteinDistance("abc", ""), 3);
    // The line end that already has its carriage return must not get a second one.
    EXPECT_EQ(FixLineEndings("\na\r\nb\n"), "\r\na\r\nb\r\n");
}

}  // namespace
}  // namespace game
