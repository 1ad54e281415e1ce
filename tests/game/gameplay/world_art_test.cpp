/*
 * Visits the levels of the map one after another and measures everything under the Scenery object
 * in world space, so that decoration stays off the play area and within a limit of triangles.
 */
#include "engine/render/mesh_renderer.h"
#include "game/data/config/levels_map_data.h"
#include "game/game_test.h"

namespace game {
namespace {

using WorldArtTest = GameTest;

TEST_F(WorldArtTest, SceneryIsLightAndLeavesThePlayRingAndThePlotsClear) {
    const auto isInTheWay = [](Vector3 point) {
        // The abs folds x, so one test covers two plots mirrored at x = -3.5 and 3.5: (-4, 1,
        // 12.1) is 0.5 from a centre and in the way.
        const bool isOnAPlot = std::hypot(std::abs(point.x) - 3.5f, point.z - 12.1f) < 1.9f;
        return point.y > 0.6f && (isOnAPlot || std::hypot(point.x, point.z) < 9.3f);
    };

    Boot(SkipStory);
    for (int level = 0; level < std::ssize(Config().LevelsMap().MapCells); ++level) {
        if (level > 0) GoToLevel(level);
        size_t triangles = 0;
        for (const MeshFilter* filter : Scenes::FindObject("Scenery")->GetComponentsInChildren<MeshFilter>()) {
            triangles += filter->mesh->Data().Triangles.size() / 3;
            const auto blocks = [&](const MeshVertex& vertex) {
                return isInTheWay(filter->GetTransform().TransformPoint(vertex.Position));
            };
            EXPECT_TRUE(std::ranges::none_of(filter->mesh->Data().Vertices, blocks))
                << filter->Object().Name() << " of level " << level;
        }
        EXPECT_LT(triangles, 25'000u) << "level " << level;
    }
}

}  // namespace
}  // namespace game
