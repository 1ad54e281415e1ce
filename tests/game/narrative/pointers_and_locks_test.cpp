/*
 * Puts small objects, written as YAML, into a running game and checks what its frames make of
 * them: a marker that bobs, an arrow that hides on arrival and a padlock that follows its lock.
 * The tests go through Place, which builds the object and registers its entity, and let frames
 * pass before they look.
 */
#include "engine/scene/template.h"
#include "game/bridge/entity_scene_object.h"
#include "game/data/config/tutorials_data.h"
#include "game/game_test.h"
#include "game/narrative/locks.h"

namespace game {
namespace {

struct PointersAndLocksTest : GameTest {
    void SetUp() override { Boot(SkipStory); }

    static EcsEntitySceneObject& Place(const std::string& yaml) {
        const auto source = Parse<Template>("name: Placed\n" + yaml);
        // The component may sit on a child, as with Arrow below the root Placed. The result is
        // dereferenced at once, so `yaml` must contain one.
        auto& object = *source.Instantiate(Host().Object()).GetComponentInChildren<EcsEntitySceneObject>();
        Host().Factory().CreateEntityForEntitySceneObject(object);
        Host().Factory().RegisterEntity(object);
        return object;
    }
};

TEST_F(PointersAndLocksTest, AMarkerBobsWithinItsBand) {
    const Transform& marker =
        Place("position: [0, 4, 0]\nEcsEntitySceneObject:\nTargetPointerProvider:").GetTransform();
    play->Run(3);
    // Both start values lie beyond a marker placed at height 4, so the first frame replaces them.
    float lowest = 100;
    float highest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        play->RunFrames();
        lowest = std::min(lowest, marker.Position().y);
        highest = std::max(highest, marker.Position().y);
    }
    EXPECT_NEAR(lowest, 4 + Config().Tutorials().TargetPointerData.FlyFrom, 0.1);
    EXPECT_NEAR(highest, 4 + Config().Tutorials().TargetPointerData.FlyTo, 0.1);
}

TEST_F(PointersAndLocksTest, AnArrowFacesItsTargetAndStaysAwayOnceItHasArrived) {
    GameObject& arrow = Place(R"(
children:
  - {name: Goal, position: [10, 0, 0]}
  - {name: Arrow, EcsEntitySceneObject: , NavigationPointerProvider: {TargetTransform: Goal}, children: [name: Tip]})")
                            .Object();
    play->Run(0.5);
    EXPECT_NEAR(arrow.GetTransform().Forward().x, 1, 0.001);
    // The goal is at x = 10. At 8 the arrow is 2 away and hides; back at 0 it is 10 away and must
    // stay hidden.
    for (const float x : {8.0f, 0.0f}) {
        arrow.GetTransform().SetPosition({x, 0, 0});
        play->RunFrames();
        EXPECT_FALSE(arrow.IsActiveSelf());
    }
}

TEST_F(PointersAndLocksTest, ALockShowsUntilItIsOpenedAndIsSaved) {
    const EcsEntitySceneObject& gate = Place(R"(
EcsEntitySceneObject:
SaveContentProvider: {ContentId: 77}
LockedByNarrativeProvider: {Visual: Padlock}
children: [{name: Padlock, active: false}])");
    const GameObject& padlock = *gate.Object().Find("Padlock");
    play->RunFrames();
    // The YAML has the padlock inactive, so the lock itself must have shown it.
    EXPECT_TRUE(padlock.IsActiveSelf());

    gate.Entity.Get<LockedByNarrative>().IsLocked = false;
    play->RunFrames();
    EXPECT_FALSE(padlock.IsActiveSelf());
    play->Pause();
    ASSERT_THAT(Progress().LockedByNarrative, testing::SizeIs(1));
    EXPECT_FALSE(Progress().LockedByNarrative.front().IsLocked);
}

}  // namespace
}  // namespace game
