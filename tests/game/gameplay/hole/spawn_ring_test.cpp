/*
 * Checks how the spawn circle is cut into sectors, how a position is matched to its sector, and
 * that the hole provider refuses unusable layouts while a scene loads.
 */
#include "game/gameplay/hole/spawn_ring.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SpawnRingTest = EngineTest;

TEST_F(SpawnRingTest, NeighboursShareTheirBoundaryPoints) {
    Hole hole{.SpawnRadius = 10, .SpawnPointsCount = 8, .SpawnSectorsCount = 4};
    hole.SpawnSectors = BuildSpawnSectors(hole);

    std::vector<size_t> sizes;
    for (const SpawnSector& sector : hole.SpawnSectors) sizes.push_back(sector.SpawnPositions.size());
    // Eight points in four sectors make two each, plus the first point of the next sector. The
    // last sector has no neighbour after it and keeps two.
    EXPECT_THAT(sizes, ElementsAre(3, 3, 3, 2));
    EXPECT_LT(glm::distance(hole.SpawnSectors[1].SpawnPositions[0], Vector3(0, 0, 10)), 1e-4f);

    EXPECT_EQ(FindSpawnSector(hole, PointOnCircle(89.95f, 3)), &hole.SpawnSectors[1]);
    EXPECT_EQ(FindSpawnSector(hole, PointOnCircle(300, 3)), &hole.SpawnSectors[3]);
    // Only the angle matters, as radius 3 is well inside the ring. Just short of 90 degrees
    // already counts as sector 1, but just short of 360 finds none.
    EXPECT_EQ(FindSpawnSector(hole, PointOnCircle(359.95f, 3)), nullptr);
}

TEST_F(SpawnRingTest, RefusesALayoutThatCannotServeASpawn) {
    const auto refusal = [this](const std::string& change) {
        return ErrorOf([&] {
            LoadScene(
                "- HoleProvider:\n"
                "    <<: {SpawnRadius: 9, SpawnPointsCount: 8, SpawnSectorsCount: 4, InitialCirclesOffset: 1,\n"
                "         InitialCirclesCount: 2, InitialSegmentsStep: 1}\n    " +
                change + "\n  name: Hole");
        });
    };
    EXPECT_EQ(refusal("SpawnPointsCount: 12"), "");
    for (const char* change : {"SpawnPointsCount: 4", "SpawnSectorsCount: 0", "InitialCirclesCount: 0",
                               "InitialSegmentsStep: 0", "InitialSegmentsStep: 50"}) {
        // The change is on the fourth line of the scene, so the error must point at it and not at
        // the merged defaults.
        EXPECT_THAT(refusal(change), HasSubstr(".yaml:4")) << change;
    }
}

}  // namespace
}  // namespace game
