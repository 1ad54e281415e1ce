/*
 * Checks entities, filters and systems, above all while the world changes under code that is
 * walking it. A filter holds the entities with the wanted components and without the excluded
 * ones, and keeps up as components come and go. Systems run in the order they were added, with
 * clean-up points for short-lived components between them.
 */
#include <gmock/gmock.h>

#include "engine/ecs/system.h"

namespace engine::ecs {
namespace {

using testing::ElementsAre;

struct Number {
    int Value = 0;
};
struct Marked {};

std::vector<int> ValuesOf(const Filter<With<Number>, Without<Marked>>& filter) {
    std::vector<int> values;
    for (auto [entity, number] : filter) values.push_back(number.Value);
    return values;
}

TEST(World, AFilterMayBeChangedWhileItIsWalkedAndKeepsItsOrder) {
    World world;
    const Filter<With<Number>, Without<Marked>> unmarked(world);
    std::vector<Entity> entities;
    for (int i = 0; i < 4; ++i) entities.push_back(world.Post(Number{i}));

    std::vector<int> seen;
    for (auto [entity, number] : unmarked) {
        if (number.Value == 0) {
            // Entities 1 and 2 leave the filter before the walk reaches them, so they are not
            // seen.
            entities[1].Destroy();
            entities[2].Ensure<Marked>();
            // So many additions are meant for storage that has to grow during the walk. Each
            // number enters the filter and leaves it again once it is marked.
            for (int i = 0; i < 1000; ++i) world.Post(Number{}).Ensure<Marked>();
            // This one stays in the filter but came after the walk began, so the walk ends without
            // it.
            world.Post(Number{9});
        }
        seen.push_back(number.Value);
    }
    // Entity 2 matches again and joins at the end, which makes the order 0, 3, 9, 2 one of
    // joining, not of creation.
    entities[2].Remove<Marked>();

    EXPECT_THAT(seen, ElementsAre(0, 3));
    EXPECT_THAT(ValuesOf(unmarked), ElementsAre(0, 3, 9, 2));
}

TEST(World, AnEntityDiesWithItsLastComponentOrItsWorld) {
    auto world = std::make_unique<World>();
    const Filter<With<Number>, Without<Marked>> filter(*world);
    const Entity first = world->Post(Number{1});
    // With its last component gone the entity is dead, and adding a component later throws instead
    // of bringing it back.
    first.Remove<Number>();
    const Entity second = world->Post(Number{2});

    EXPECT_FALSE(first.Has<Number>());
    EXPECT_THROW(first.Ensure<Number>(), std::logic_error);

    // The body destroys the world that is being walked, so the loop has to end without touching it
    // again.
    for ([[maybe_unused]] const Entity entity : filter.Entities()) world.reset();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_TRUE(filter.IsEmpty());
}

class Summer final : public RunSystem {
    void Run() override {
        // The total is the object handed to Provide, so the sum outlives the run and the test can
        // read it.
        for (auto [entity, number] : numbers) total->Value += number.Value;
    }

    Inject<Number> total;
    Filter<With<Number>> numbers;
};

TEST(SystemList, AOneFrameComponentIsSeenUpToItsCleanUpPoint) {
    World world;
    Number total;
    SystemList systems(world, "Update");
    // The two systems before the clean-up point both add 5, which makes 10, and the third finds
    // nothing. The entity had no other component, so it is gone too, and the second run adds
    // nothing.
    systems.Add<Summer>().Add<Summer>().OneFrame<Number>().Add<Summer>().Provide(total).Init();

    world.Post(Number{5});
    systems.Run();
    systems.Run();
    EXPECT_EQ(total.Value, 10);
    EXPECT_EQ(world.EntityCount(), 0u);
}

}  // namespace
}  // namespace engine::ecs
