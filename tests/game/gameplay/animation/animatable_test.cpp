/*
 * Drives the animation systems over two entities made from one template and checks which clip
 * events turn into world entities and which offsets the animators get. The constructor registers
 * the service and ties it to the world before the systems start and the entities load. The tests
 * then step the systems and read the components back.
 */
#include "game/gameplay/animation/animatable.h"

#include "game/data/service.h"
#include "game/entity_scene_test.h"
#include "game/gameplay/animation/animation_events.h"

namespace game {
namespace {

struct AnimatableTest : EntitySceneTest {
    AnimatableTest() {
        Service<AnimationService>::Set(&service);
        service.Init(world);
        systems.Add<AnimationWithOffsetSystem>().Add<ChangeAnimationSystem>().Init();
        WriteResource("Tentacle", R"(
name: Tentacle
EcsEntitySceneObject:
AnimatableProvider:
AnimationWithOffsetProvider:
AnimationEventView:
Animator:
  controller:
    states:
      Sway: {length: 1, loop: true, offsetParameter: Offset}
      Hit: {events: [[0.1, OnAnimationEventTrigger, Smash], [0.1, SomethingElse, Thud]]})");
        LoadEntities("[{template: Tentacle, name: A}, {template: Tentacle, name: B}]");
    }

    /// The request stays, as if it were made again in every frame.
    void Request(std::string_view state) {
        EntityOf("B").Set(ChangeAnimationRequest{NameHash(state)});
        RunSteps(20);
    }

    AnimationService service;
    ecs::Filter<With<AnimationEvent>> events{world};
};

TEST_F(AnimatableTest, OnlyAChangeOfStateStartsAClipWhoseEventsReachTheWorldOfALevel) {
    for (const char* state : {"Hit", "Hit", "Sway", "Hit", "Sway"}) Request(state);
    service.Shutdown();
    Request("Hit");

    int count = 0;
    for (auto [entity, event] : events) {
        EXPECT_EQ(event.SourceEntity, EntityOf("B"));
        EXPECT_EQ(event.EventName, "Smash");
        ++count;
    }
    // The five requests enter Hit twice, since the second Hit in a row is no change, and each
    // entry yields one Smash. Thud has another function name and yields nothing, and the Hit after
    // Shutdown adds no event.
    EXPECT_EQ(count, 2);
}

TEST_F(AnimatableTest, EachObjectGetsOneOffsetOfItsOwn) {
    const auto offsetOf = [](std::string_view name) {
        return ComponentOf<Animator>(name).GetFloat(NameHash("Offset"));
    };
    RunSteps();
    const float first = offsetOf("A");
    RunSteps();
    EXPECT_EQ(offsetOf("A"), first);
    EXPECT_NE(offsetOf("B"), first);
}

}  // namespace
}  // namespace game
