/*
 * Builds meshes from short YAML descriptions and checks the geometry that comes out: volume,
 * winding, shared vertices, named parts and scattered copies. Compose does the parsing, and the
 * tests then walk the vertices, triangles or shadow casters of the result. A mesh that is referred
 * to by name has to be written as a resource before Compose is called.
 */
#include "engine/render/mesh.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

class MeshTest : public EngineTest {
protected:
    static MeshData Compose(const std::string& yaml) { return Parse<Asset<Mesh>>(yaml)->Data(); }
};

// A bevel of 5 on a box of size 2 is cut down to 1, which leaves nearly a ball. Scale -2, a
// mirrored copy and 3 radial copies make 2 * 2 * 3 = 12. The two outlines run in opposite
// directions, and both must give solids that face outward. A box seen from inside counts as
// negative.
TEST_F(MeshTest, SolidsAreClosedFaceOutwardAndHaveTheirVolume) {
    const std::pair<std::string, float> solids[] = {
        {"box: {size: [1, 2, 3]}", 6},
        {"box: {size: 2, bevel: 0.5, bevelSegments: 8}", 6.87f},
        {"box: {size: 2, bevel: 5, bevelSegments: 8}", 4.12f},
        {"sphere: {radius: 1, segments: 64}", 4.19f},
        {"capsule: {radius: 1, height: 4, segments: 64}", 10.47f},
        {"cylinder: {radius: 1, height: 2, bevel: 0.1, segments: 64}", 6.22f},
        {"cone: {radius: 1, height: 3, segments: 64}", 3.14f},
        {"torus: {radius: 2, tube: 0.5, segments: 64, tubeSegments: 32}", 9.82f},
        {"extrude: {outline: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 1}", 3},
        {"extrude: {outline: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0], [0, 0]], depth: 1, bevel: 0.1}", 2.92f},
        {"box: {}, scale: [-2, 1, 1], mirror: z, radial: 3", 12},
        {"box: {}, inside: true", -1},
    };
    for (const auto& [yaml, expectedVolume] : solids) {
        SCOPED_TRACE(yaml);
        // Away from the origin, a missing or reversed face cannot go unnoticed in the sum.
        const MeshData mesh = Compose("{group: [{" + yaml + "}], position: [3, 4, 5]}");
        float volume = 0;
        for (size_t i = 0; i < mesh.Triangles.size(); i += 3) {
            const auto corner = [&](size_t step) { return mesh.Vertices[mesh.Triangles[i + step]]; };
            const Vector3 origin = corner(0).Position;
            const Vector3 normal = glm::cross(corner(1).Position - origin, corner(2).Position - origin);
            // Signed volume of the tetrahedron between the triangle and the world origin. Faces
            // turned away from the origin add and faces turned towards it subtract, so for a
            // closed mesh the sum is the volume enclosed.
            volume += glm::dot(origin, normal) / 6;
            // The winding must agree with the stored normal, also where a mirror or `inside` has
            // turned the solid over.
            ASSERT_GT(glm::dot(normal, corner(0).Normal), 0);
        }
        EXPECT_NEAR(volume, expectedVolume, 0.01f * std::abs(expectedVolume));
    }
}

// With 8 segments the ball has 3 rings of 8 and 2 poles, 26 vertices. The box needs 4 for each of
// its 6 faces, since a corner has three normals. Flat shading shares nothing, so 8 triangles take
// 24.
TEST_F(MeshTest, VerticesAreSplitOnlyAtSharpEdges) {
    EXPECT_EQ(Compose("sphere: {segments: 8}").Vertices.size(), 26u);
    EXPECT_EQ(Compose("box: {}").Vertices.size(), 24u);
    EXPECT_EQ(Compose("{sphere: {segments: 4}, flat: true}").Vertices.size(), 24u);
}

TEST_F(MeshTest, PartsKeepTheirPivotsAndParentsThroughIncludesAndMirrors) {
    WriteResource("Arm", R"(
part: LeftArm
group: [{box: {}, position: [0, -1, 0], part: LeftHand, color: "#FF0000", tint: false}]
)");
    const MeshData mesh = Compose("[box: {}, {mesh: Arm, position: [-2, 3, 0], mirror: x}]");

    const int hand = mesh.FindPart("RightHand").value();
    // The hand sits at (-2, 3, 0) + (0, -1, 0) = (-2, 2, 0). Its copy mirrored in x lands at (2,
    // 2, 0), with Left in the name turned into Right.
    EXPECT_EQ(mesh.Parts[hand].Pivot, Vector3(2, 2, 0));
    EXPECT_EQ(mesh.Parts[hand].Parent, mesh.FindPart("RightArm"));
    for (const MeshVertex& vertex : mesh.Vertices) {
        // The mirrored hand spans x from 1.5 to 2.5, and nothing else reaches past 1. The plain
        // box belongs to part 0 and keeps its tint and colour.
        EXPECT_EQ(vertex.Part == hand, vertex.Position.x > 1);
        EXPECT_EQ(vertex.Tint == 0, vertex.Part != 0);
        EXPECT_EQ(vertex.Color.g == 0, vertex.Part != 0);
    }
}

TEST_F(MeshTest, ScatterKeepsToItsRingAndItsSpacing) {
    const auto casters =
        Compose("{box: {}, shadow: true, scatter: {count: 500, radius: [8, 10], spacing: 3}}").ShadowCasters;
    // The ring has no room for 500 at this spacing, so count acts as an upper limit.
    EXPECT_GT(casters.size(), 8u);
    for (const ShadowCaster& caster : casters) {
        EXPECT_NEAR(glm::length(caster.Center), 9, 1.001f);
        const auto isNear = [&](const ShadowCaster& other) { return glm::distance(other.Center, caster.Center) < 3; };
        // The one caster found nearby is the caster itself.
        EXPECT_EQ(std::ranges::count_if(casters, isNear), 1);
    }
}

TEST_F(MeshTest, ScatterGathersRoundItsCentreAndLeavesClearingsEmpty) {
    const auto casters =
        Compose("{box: {}, shadow: true, scatter: {count: 50, radius: [0, 4], center: [10, 20], avoid: [[10, 20, 3]]}}")
            .ShadowCasters;
    // A clearing is x, z and radius, which leaves distances from 3 to 4. All 50 must still appear:
    // a spot refused by the clearing may not use up the count.
    EXPECT_EQ(casters.size(), 50u);
    for (const ShadowCaster& caster : casters) EXPECT_NEAR(glm::distance(caster.Center, {10, 0, 20}), 3.5f, 0.501f);
}

TEST_F(MeshTest, BadShapesAreRefusedWithTheirLine) {
    // A mesh that includes itself has to end in an error and not in endless loading.
    WriteResource("Loop", "mesh: Loop");
    const std::pair<std::string, std::string> cases[] = {
        {"- box: {}\n- spere: {}", "Test.yaml:2: unknown key 'spere'"},
        {"{box: {}, sphere: {}}", "exactly one shape"},
        {"sphere: {segments: 0}", "3 to 256 segments"},
        {"lathe: {profile: []}", "2 or more"},
        {"extrude: {outline: [[0, 0], [1, 1]]}", "an outline"},
        {"{box: {}, scale: [1, 0, 1]}", "no scale of 0"},
        {"mesh: Loop", "not to refer to itself"},
    };
    for (const auto& [yaml, message] : cases) EXPECT_THAT(ErrorOf([&] { Compose(yaml); }), HasSubstr(message));
}

}  // namespace
}  // namespace engine
