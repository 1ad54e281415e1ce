/*
 * Runs the bridge's pooling, lifetime and opening systems over a small level written as text, and
 * checks what they do to its objects. A test first calls StartLevel, which writes the templates,
 * loads the scene and hands the systems their data. It then asks for things through the factory or
 * through components and requests, and lets Play advance the engine and the systems together. The
 * factory and the pool roots belong to the fixture and are shared with the systems, so an object
 * the test gets from the factory is the one they later recycle.
 */
#include "engine/tween/transform_tweens.h"
#include "game/bridge/factory/factory_systems.h"
#include "game/bridge/lifecycle/activation.h"
#include "game/bridge/lifecycle/lifetime.h"
#include "game/bridge/lifecycle/openable.h"
#include "game/data/config/templates_lookup.h"
#include "game/data/runtime_data.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A level with only the systems of the bridge, and two templates: a mob that lasts two seconds and its last puff.
class FactoryTest : public EngineTest {
protected:
    // `objects` is pasted into the Level's list of children, so it holds flow-style YAML items
    // parted by commas. Only Mob is given a capacity, 3; the first test relies on Puff having
    // none.
    void StartLevel(std::string_view objects = "") {
        WriteResource("Mob", R"({name: Mob, EcsEntitySceneObject: {TemplateId: Mob},
            LifetimeProvider: {EndLifetimeType: Destroy, TotalTime: 2}})");
        WriteResource("Puff", "{name: Puff, EcsEntitySceneObject: {TemplateId: VfxMobBlow}}");
        WriteResource("Lookup", "All: {Mob: c/Resources/Mob.yaml, VfxMobBlow: c/Resources/Puff.yaml}");
        LoadScene(fmt::format(R"(
- {{name: Level, children: [{}]}}
- {{name: Pools, PoolCapacitiesProvider: {{poolCapacitiesData: [poolCapacities: [{{TemplateId: Mob, Capacity: 3}}]]}}}})",
                              objects));
        roots = {Object("Level"), Object("Pools")};
        systems.Add<PoolsSystem>().Add<RegisterEntitySceneObjectsOnSceneSystem>().Add<LifetimeSystem>();
        systems.Add<OpenableSystem>().Add<SceneObjectActivationSystem>();
        systems.OneFrame<ActivateSceneObjectRequest, DeactivateSceneObjectRequest>().Add<DestroySystem>();
        systems.Provide(factory)
            .Provide(roots)
            .Provide(runtimeData)
            .Provide(*Resources::Get<TemplatesLookup>("Lookup"));
        // The provider is looked up in the loaded scene, so this has to follow LoadScene. Init
        // closes the set-up, after the systems and their data are in place.
        systems.Provide(ComponentOf<PoolCapacitiesProvider>("Pools")).Init();
    }

    // The engine goes first in each step, so the systems see what tweens did in that same step.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            systems.Run();
        }
    }

    static ecs::Entity EntityOf(std::string_view name) { return ComponentOf<EcsEntitySceneObject>(name).Entity; }

    ecs::World world;
    ecs::SystemList systems{world, "Update"};
    EcsEntitySceneObjectFactory factory;
    PoolsRootsData roots;
    RuntimeData runtimeData;
};

TEST_F(FactoryTest, APoolHandsOutItsInstancesAndThenGrowsWithAWarning) {
    StartLevel();
    // The pool of three hands out its highest index first. The fourth request finds it empty,
    // which makes it grow to six and give out index 3.
    for (const int index : {2, 1, 0, 3}) EXPECT_EQ(factory.Produce(TemplateId::Mob, {}).IndexInPool, index);
    factory.Produce(TemplateId::VfxMobBlow, {});

    EXPECT_THAT(
        log.Lines(LogLevel::Warning),
        ElementsAre("Pool increased from 3 to 6. Template id: 1000.", "Heavy creation happened. Template id: 1000",
                    "Create: Not contains pool for 2004. Check pool capacities.",
                    "Pool increased from 0 to 1. Template id: 2004.", "Heavy creation happened. Template id: 2004"));
}

TEST_F(FactoryTest, ARecycledObjectIsParkedLeftAloneByItsTweensAndStartsAfresh) {
    StartLevel();
    EcsEntitySceneObject& mob = factory.Produce(TemplateId::Mob, {1, 0, 0});
    const ecs::Entity firstLife = mob.Entity;
    TweenPosition(mob.GetTransform(), {9, 9, 9}, 10);

    // The two seconds run out between step 119 and step 124. The tween is given 10, so it is still
    // under way when the mob is recycled and would pull it away from the hidden position.
    Play(119);
    EXPECT_EQ(mob.Object().Path(), "Level/Mob");
    Play(5);
    EXPECT_FALSE(firstLife.IsAlive());
    EXPECT_FALSE(mob.Object().IsActiveSelf());
    EXPECT_EQ(mob.Object().Path(), "Pools/Pool-Mob/Mob");
    EXPECT_EQ(mob.GetTransform().LocalPosition(), factory.HiddenPosition);

    // The same address shows that the object returned last goes out first, although two unused
    // ones are waiting.
    EXPECT_EQ(&factory.Produce(TemplateId::Mob, {}), &mob);
    EXPECT_EQ(mob.Entity.Get<Lifetime>().CurrentTime, 0);
}

TEST_F(FactoryTest, APlacedObjectJoinsItsPoolOrIsDestroyedForGood) {
    StartLevel(R"({template: Mob, name: Placed},
        {name: Rock, position: [1, 0, 0], rotation: [0, 90, 0], EcsEntitySceneObject: ,
         EffectOnDestroyProvider: {EffectId: VfxMobBlow, EffectOffset: [0, 0, 2]}})");
    // Placed comes from a template with a pool, while Rock has an empty entity component that
    // names no template, so the same request must end differently for them.
    EntityOf("Placed").Ensure<DestroyRequest>();
    EntityOf("Rock").Ensure<DestroyRequest>();
    Play(2);

    EXPECT_EQ(factory.Produce(TemplateId::Mob, {}).Object().Name(), "Placed");
    // Inactive objects are searched too, so a rock that was merely switched off would be found and
    // fail the test.
    EXPECT_EQ(Scenes::FindObject("Rock", Include::Inactive), nullptr);
    // The quarter turn about y carries the offset (0, 0, 2) to (2, 0, 0), and the rock stands at x
    // = 1, so the puff appears at 1 + 2 = 3.
    EXPECT_NEAR(Object("Puff").GetTransform().Position().x, 3, 1e-4);
}

TEST_F(FactoryTest, OpenablesFollowTheirRequestsAndOffWinsOverOn) {
    StartLevel("{name: Gate, EcsEntitySceneObject: , OpenableProvider: {IsOpenedOnStart: false}}");
    const ecs::Entity gate = EntityOf("Gate");
    EXPECT_FALSE(Object("Gate").IsActiveSelf());
    Play(1);

    RequestActivity(gate, true);
    Play(2);
    EXPECT_TRUE(gate.Get<Openable>().IsOpened);
    EXPECT_TRUE(gate.Has<Active>());

    // Off is posted first, so a rule by which the last request wins would leave the gate open and
    // fail here.
    RequestActivity(gate, false);
    RequestActivity(gate, true);
    Play(2);
    EXPECT_FALSE(gate.Get<Openable>().IsOpened);
    EXPECT_FALSE(gate.Has<Active>());
}

}  // namespace
}  // namespace game
