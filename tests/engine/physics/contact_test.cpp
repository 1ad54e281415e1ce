/*
 * Checks which contacts between colliders are reported, in what order, and what happens when a
 * callback changes the scene. Ear turns each callback into a short text and raises it on the
 * shared signal, the fixture's recorder collects these texts, and Step returns those of one fixed
 * step. Because the signal is raised inside the callback, a listener made by When can destroy,
 * disable or unload objects in the middle of the reporting. Busybody keeps other work pending
 * meanwhile, to show that none of it runs for an unloaded object.
 */
#include "engine/base/signal.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/component_type.h"
#include "engine/tween/transform_tweens.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Components are created from the scene's text and get no reference to the test, so this global
// joins the two.
Signal<std::string> heard;

// Tells the tests what its object hears. It need not sit on the object with the collider, as the
// swinging arm hears through its child.
class Ear final : public ContactListener {
    static void Note(std::string_view call, const Collider& other) {
        heard(fmt::format("{} {}", call, other.Object().Name()));
    }
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("hit", collision.Other); }
    void OnCollisionStay(const Collision& collision) override { Note("lean", collision.Other); }
    void OnCollisionExit(const Collision& collision) override { Note("part", collision.Other); }
};
REGISTER_COMPONENT(Ear);

/// Always has a tween, a delayed call, a routine and a listener pending, each of which uses it.
class Busybody final : public Behaviour {
public:
    static inline int Deeds = 0;

private:
    void Start() override {
        TweenScale(GetTransform(), 1.1f, 5).OnComplete([this] { Act(); });
        DelayedCall(this, 1, [this] { Act(); });
        StartRoutine(KeepActing());
        listener = heard.Connect([this](const std::string&) { Act(); });
    }
    Routine KeepActing() {
        // Act stands in the loop's step, so it runs after each wait and first happens 0.01 s after
        // the start.
        for (;; Act()) co_await WaitForSeconds(0.01f);
    }
    // A call on a component that is no longer running adds 1000, which stands out from the
    // ordinary count.
    void Act() { Deeds += IsRunning() ? 1 : 1000; }

    Connection listener;
};
REGISTER_COMPONENT(Busybody);

struct ContactTest : EngineTest {
    ContactTest() {
        // The base fixture has already started an engine. It is ended before the project file is
        // written, so that the new one starts with these layers.
        engine.reset();
        // Mobs meet each other, and their triggers meet abilities. No pair names Default, and
        // abilities do not meet the solid part of a mob.
        content.Write("Project.yaml", R"({layers: [Default, Mobs, MobsTrigger, Abilities],
                                          layersThatMeet: [[Mobs, Mobs], [MobsTrigger, Abilities]]})");
        engine.emplace(EngineSetup{.ContentFolder = content.Path(), .DataFolder = data.Path(), .Clock = &clock});
        // The capsule names its own layer, so one object has a solid sphere on Mobs and a trigger
        // on MobsTrigger.
        WriteResource("Mob", R"({name: Mob, layer: Mobs, Rigidbody: {useGravity: false}, SphereCollider: ,
                                 CapsuleCollider: {isTrigger: true, layer: MobsTrigger}})");
    }

    /// What one fixed step reports.
    std::vector<std::string> Step() {
        calls.clear();
        // The frame is exactly as long as a fixed step, so one call makes one round of reports.
        engine->Frame(Time::FixedDelta);
        return calls;
    }

    Scene& LoadThreeMobsInAStorm() {
        // The storm's radius of 9 covers the three mobs, which are at most 4 away, so the first
        // step can report all of them.
        return LoadScene(R"(
- {name: Storm, layer: Abilities, Ear: , Busybody: , SphereCollider: {radius: 9, isTrigger: true}}
- {name: A, template: Mob, position: [4, 0, 0], Busybody: }
- {name: B, template: Mob, position: [0, 0, 0]}
- {name: C, template: Mob, position: [-4, 0, 0]}
)");
    }

    Connection When(std::string call, std::function<void()> action) {
        // The call and the action are captured by copy, because the listener is used after this
        // function has returned.
        return heard.Connect([=](const std::string& made) { made == call ? action() : void(); });
    }

    std::vector<std::string> calls;
    // Declared after calls and so destroyed before it, which means that no late report can reach a
    // dead vector.
    Connection recorder = heard.Connect([this](const std::string& call) { calls.push_back(call); });
};

TEST_F(ContactTest, ATriggerOnASwingingChildReportsTheLayersItMeets) {
    LoadScene(R"(
- name: Arm
  Ear:
  children: [{name: Tip, layer: Abilities, position: [0, 0, 3], CapsuleCollider: {isTrigger: true}}]
- {name: Mob, template: Mob, position: [3, 0, 0]}
- {name: Rock, position: [3, 0, 0], BoxCollider: }
)");
    EXPECT_THAT(Step(), IsEmpty());
    // The quarter turn takes the tip from (0, 0, 3) to (3, 0, 0), right onto the mob. The next
    // quarter turn takes it on to (0, 0, -3) and out of contact.
    Object("Arm").GetTransform().Rotate({0, 90, 0});
    EXPECT_THAT(Step(), ElementsAre("enter Mob"));
    EXPECT_THAT(Step(), ElementsAre("stay Mob"));
    Object("Arm").GetTransform().Rotate({0, 90, 0});
    EXPECT_THAT(Step(), ElementsAre("exit Mob"));
    // The tip is about 4.24 from the mob, so the new radius of 4 and the mob's own size bridge the
    // gap. A change of shape starts a contact just as a movement does.
    ComponentOf<CapsuleCollider>("Tip").SetRadius(4);
    EXPECT_THAT(Step(), ElementsAre("enter Mob"));
    EXPECT_EQ(ComponentOf<Rigidbody>("Mob").Position(), Vector3(3, 0, 0)) << "its layer does not meet the rock's";
}

TEST_F(ContactTest, SolidsReportCollisions) {
    LoadScene("[{name: A, template: Mob, Ear: }, {name: Wall, layer: Mobs, position: [1.1, 0, 0], BoxCollider: }]");
    auto& body = ComponentOf<Rigidbody>("A");
    std::vector<std::string> all;
    for (int step = 0; step < 30; ++step) {
        // The velocity is set again before each step, because the contact takes it away. The body
        // pushes right for 15 steps and then backs off.
        body.SetVelocity({step < 15 ? 1 : -1, 0, 0});
        std::ranges::copy(Step(), std::back_inserter(all));
    }
    // How many steps the contact lasts does not matter, so runs of equal reports are folded into
    // one.
    all.erase(std::unique(all.begin(), all.end()), all.end());
    EXPECT_THAT(all, ElementsAre("hit Wall", "lean Wall", "part Wall"));
}

TEST_F(ContactTest, WhatACallbackDisablesIsNotReportedAndWhatComesBackEntersAnew) {
    LoadThreeMobsInAStorm();
    // The action runs while the step is still reporting. B is off before its turn, so its entry is
    // skipped, and the destroyed A gives neither a stay nor an exit later.
    const Connection meddler = When("enter A", [] {
        Object("B").SetActive(false);
        Object("A").Destroy();
    });
    EXPECT_THAT(Step(), ElementsAre("enter A", "enter C"));
    EXPECT_THAT(Step(), ElementsAre("stay C"));

    Object("B").SetActive(true);
    Object("C").SetActive(false);
    // Off and on again between two steps makes a new contact, so C enters once more, with no exit
    // and no stay before it.
    Object("C").SetActive(true);
    // The storm is switched off during the report about B, so the stay of C no longer comes.
    const Connection silencer = When("stay B", [] { Object("Storm").SetActive(false); });
    EXPECT_THAT(Step(), ElementsAre("enter B", "enter C"));
    EXPECT_THAT(Step(), ElementsAre("stay B"));
}

TEST_F(ContactTest, ASceneUnloadsWithTweensRoutinesListenersAndContactsPending) {
    for (const bool isAtOnce : {false, true}) {
        const std::string path = LoadThreeMobsInAStorm().Path();
        // These frames let the components start and the contacts begin, so that the next step
        // reports stays.
        RunFrames(5);
        const Connection unloader =
            When("stay A", [&] { isAtOnce ? Scenes::Instance().UnloadAll() : void(Scenes::Unload(path)); });
        // Unloading at once ends the reports after the first mob. The other kind of unloading
        // waits, so the three mobs are still reported before the scene goes.
        EXPECT_EQ(Step().size(), isAtOnce ? 1u : 3u);
        ASSERT_THAT(Scenes::Loaded(), IsEmpty());

        Busybody::Deeds = 0;
        heard("anyone there");
        // Six seconds outlast the tween of 5 s, the delayed call of 1 s and many rounds of the
        // routine, so a callback left behind would show in the count.
        RunSeconds(6);
        EXPECT_EQ(Busybody::Deeds, 0);
        EXPECT_THAT(Step(), IsEmpty());
    }
}

TEST_F(ContactTest, AnEngineMayGoWithoutQuittingWhileBodiesTouch) {
    LoadScene("[{name: A, template: Mob, Ear: }, {name: B, template: Mob, position: [0.9, 0, 0]}]");
    EXPECT_THAT(Step(), ElementsAre("hit B"));
    // The bodies still touch when the engine goes, and the recorder is still connected at that
    // point.
    engine.reset();
}

}  // namespace
}  // namespace engine
