/*
 * Checks that physics contacts become event entities in the ECS world. The fixture registers the
 * collisions service and connects it to the world, and the tests load touching objects, run
 * physics steps, move one away and list the events as pairs of names. Events pile up over the
 * steps until the one-frame systems remove them, so the lists cover everything since loading.
 */
#include "engine/physics/rigidbody.h"
#include "game/bridge/contacts/collisions_service.h"
#include "game/bridge/contacts/contact_events.h"
#include "game/data/service.h"
#include "game/entity_scene_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct ContactEventsTest : EntitySceneTest {
    ContactEventsTest() {
        Service<CollisionsService>::Set(&service);
        service.Init(world);
    }

    // Writes each event as "source < incoming", where the source is the entity with the view.
    template <class Event>
    std::vector<std::string> Events() {
        const auto nameOf = [](ecs::Entity entity) {
            return entity.Get<EcsEntitySceneObjectRef>().Value->Object().Name();
        };
        std::vector<std::string> events;
        for (auto [entity, event] : ecs::Filter<With<Event>>(world)) {
            events.push_back(nameOf(event.SourceEntity) + " < " + nameOf(event.IncomingEntity));
        }
        return events;
    }

    CollisionsService service;
};

TEST_F(ContactEventsTest, TriggersNameBothEntitiesAndAMediatorCountsOnlyForEntering) {
    LoadEntities(R"(
- name: Meteor
  EcsEntitySceneObject:
  children:
    - name: Heat
      SphereCollider: {isTrigger: true}
      OnTriggerEnterView: {isNestedCollider: true}
      OnTriggerStayView: {isNestedCollider: true}
      OnTriggerExitView: {isNestedCollider: true}
- {name: Mob, EcsEntitySceneObject: , SphereCollider: }
- {name: Giant, EcsEntitySceneObject: , children: [{name: Foot, BoxCollider: , TriggerEnterMediator: }]}
- {name: Scenery, BoxCollider: , TriggerEnterMediator: }
)");
    RunSteps(3);
    Object("Meteor").GetTransform().SetPosition({0, 9, 0});
    RunSteps();
    // The first step enters, the next two stay, and the step after the move exits. Giant has only
    // the enter mediator, so it appears once here and in neither list below. Scenery has a
    // mediator but no entity and is left out.
    EXPECT_THAT(Events<TriggerEnterEvent>(), ElementsAre("Meteor < Mob", "Meteor < Giant"));
    EXPECT_THAT(Events<TriggerStayEvent>(), ElementsAre("Meteor < Mob", "Meteor < Mob"));
    EXPECT_THAT(Events<TriggerExitEvent>(), ElementsAre("Meteor < Mob"));

    OneFramePhysicsEvents(systems);
    systems.Run();
    // With the events cleared, only Meteor, Mob and Giant remain.
    EXPECT_EQ(world.EntityCount(), 3u);

    service.Shutdown();
    // Back into contact after the shutdown, which must no longer create events.
    Object("Meteor").GetTransform().SetPosition({});
    engine->Frame(Time::FixedDelta);
    EXPECT_THAT(Events<TriggerEnterEvent>(), IsEmpty());
}

TEST_F(ContactEventsTest, CollisionsWithSceneryAreDropped) {
    LoadEntities(R"(
- name: Ball
  EcsEntitySceneObject:
  Rigidbody:
  SphereCollider:
  OnCollisionEnterView:
  OnCollisionStayView:
  OnCollisionExitView:
- {name: Crate, position: [1, 0, 0], EcsEntitySceneObject: , BoxCollider: }
- {name: Ground, position: [0, -1, 0], BoxCollider: }
)");
    RunSteps(2);
    Object("Ball").GetTransform().SetPosition({0, 9, 0});
    RunSteps();
    // The ball also touches Ground, which has no entity to name, so only Crate is reported.
    EXPECT_THAT(Events<CollisionEnterEvent>(), ElementsAre("Ball < Crate"));
    EXPECT_THAT(Events<CollisionStayEvent>(), ElementsAre("Ball < Crate"));
    EXPECT_THAT(Events<CollisionExitEvent>(), ElementsAre("Ball < Crate"));
}

TEST_F(ContactEventsTest, AViewOnAChildMustSayThatItIsNested) {
    const auto load = [&] {
        LoadScene("[{name: A, EcsEntitySceneObject: , children: [{name: B, OnTriggerEnterView: }]}]");
    };
    // B has no entity of its own and doesn't declare itself nested, so loading must fail even
    // though its parent has one.
    EXPECT_THAT(ErrorOf(load), HasSubstr("Collision event view must contains EcsEntitySceneObject"));
}

}  // namespace
}  // namespace game
