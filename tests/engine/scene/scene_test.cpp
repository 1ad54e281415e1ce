/*
 * Loads scenes from YAML and checks the life of their objects: callback order, references inside
 * templates, error messages, transforms and routines. Probe is the component under observation;
 * its callbacks and its routine append "object call" lines to the shared `calls`. Tests take that
 * list with TakeCalls, which also empties it, so each expectation covers just what happened since
 * the last one.
 */
#include "engine/scene/behaviour.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all probes, so the order across different objects can be seen. SceneTest clears it
// before each test.
std::vector<std::string> calls;

class Probe final : public Behaviour {
public:
    Ref<Probe> partner;
    int number = 0;
    Color tint;
    Template spawn;
    // These names are the keys YAML may set, and the message for an unknown key lists them in this
    // order.
    FIELDS(partner, number, tint, spawn)

    Routine Count() {
        Note("first");
        co_await Pause();
        Note("second");
        co_await EndOfFrame();
        Note("third");
    }

private:
    static Routine Pause() { co_await WaitForSeconds(0.1f); }

    void Note(std::string_view call) const { calls.push_back(fmt::format("{} {}", Object().Name(), call)); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_COMPONENT(Probe);

struct SceneTest : EngineTest {
    // Needed because `calls` outlives the single test.
    SceneTest() { calls.clear(); }
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(SceneTest, CallbacksComeInOrderAndWaitForTheFirstActivation) {
    LoadScene("[{name: A, Probe: , children: [{name: B, Probe: }, {name: C, active: false, Probe: }]}]");
    RunFrames();
    // Creation runs through the whole tree, parents first, before anything is enabled, and
    // enabling before any start. C is inactive and gets no call, not even create.
    EXPECT_THAT(TakeCalls(), ElementsAre("A create", "B create", "A enable", "B enable", "A start", "B start"));

    const Ref<Probe> inner = ComponentOf<Probe>("B");
    Object("A").Destroy();
    // Destroy takes effect when frames run, so the reference still holds here and turns empty
    // afterwards.
    EXPECT_TRUE(inner);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("A disable", "B disable", "A destroy", "B destroy"));
    EXPECT_FALSE(inner);
}

// `partner: Inner` is looked up within each copy. Changed overrides the number of its root with 2
// and that of its Inner with 3, while the copy made by Spawner keeps the template's 1.
TEST_F(SceneTest, EachCopyOfATemplateRefersToItsOwnParts) {
    WriteResource("Pair", "{name: Pair, Probe: {partner: Inner, number: 1}, children: [{name: Inner, Probe: }]}");
    Scene& scene = LoadScene(R"(
- {template: Pair, name: Changed, Probe: {number: 2}, overrides: {Inner: {Probe: {number: 3}}}}
- {name: Spawner, Probe: {spawn: Pair}})");

    const Probe& changed = ComponentOf<Probe>("Changed");
    const Probe& copy = ComponentOf<Probe>("Spawner").spawn.Instantiate<Probe>(scene.Top());
    EXPECT_EQ(changed.number, 2);
    EXPECT_EQ(changed.partner->number, 3);
    EXPECT_EQ(copy.number, 1);
    EXPECT_EQ(copy.partner->Object().Parent(), &copy.Object());
}

TEST_F(SceneTest, BrokenContentNamesItsFileLineAndWhatWasExpected) {
    WriteResource("Loop", "{name: Loop, children: [{template: Loop}]}");
    const std::pair<std::string, std::string> cases[] = {
        {"Probe: {numbr: 1}", ".yaml:2: unknown key 'numbr', expected one of partner, number"},
        {"Probe: {number: 1.5}", ".yaml:2: expected a whole number, found '1.5'"},
        {"Probe: {tint: red}", ".yaml:2: expected a colour"},
        {"Probe: {partner: Nobody}", ".yaml:2: expected the path of an object, found 'Nobody'"},
        {"Probe: {spawn: Missing}", ".yaml:2: expected a readable file"},
        {"Prob: {}", ".yaml:2: expected the name of a component type"},
        {"position: [1, 2]", ".yaml:2: expected a list of 3"},
        {"layer: Sky", ".yaml:2: expected one of Default"},
        {"name: Again", ".yaml:2: expected the key 'name' only once"},
        {"template: Loop", "Loop.yaml:1: expected 'Loop' not to refer to itself"},
        {"scale: [1, }", "expected valid YAML"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT(ErrorOf([&, &line = line] { LoadScene("- name: A\n  " + line); }), HasSubstr(message));
    }
    // A scene that failed to load must not stay behind, not even in part.
    EXPECT_TRUE(Scenes::Loaded().empty());
}

TEST_F(SceneTest, ReparentingKeepsThePlacementInTheWorld) {
    LoadScene(R"(
- {name: Turned, position: [10, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: Nose, position: [0, 0, 1]}]}
- {name: Loose, position: [1, 2, 3], rotation: [20, 30, 40]})");
    // Nose is 1 ahead of a parent scaled by 2 and turned by 90 degrees, so +z becomes +x: 10 + 2 =
    // 12.
    EXPECT_LT(glm::distance(Object("Nose").GetTransform().Position(), Vector3(12, 0, 0)), 1e-4f);

    // To stay where it is, Loose needs a new local placement under Nose, including a scale of 0.5
    // against the inherited 2.
    Object("Loose").SetParent(Object("Nose"));
    const Transform& loose = Object("Loose").GetTransform();
    EXPECT_LT(glm::distance(loose.Position(), Vector3(1, 2, 3)), 1e-4f);
    EXPECT_LT(glm::distance(EulerAngles(loose.Rotation()), Vector3(20, 30, 40)), 1e-2f);
    EXPECT_EQ(loose.WorldScale(), Vector3(1));
}

TEST_F(SceneTest, AChildFollowsAHolderThatLeavesTheOriginAndComesBack) {
    LoadScene("[{name: Level, children: [{name: Pool, children: [{name: Mob, position: [1, 0, 0]}]}]}]");
    const Transform& mob = Object("Mob").GetTransform();
    // Reading the position at each height gives a stale cached placement the chance to show. The
    // way back to 0 matters as much as the way out, and the change must pass through Pool, which
    // itself is never moved.
    for (const float height : {0.0f, 5.0f, 0.0f}) {
        Object("Level").GetTransform().SetPosition({0, height, 0});
        EXPECT_EQ(mob.Position(), Vector3(1, height, 0));
        EXPECT_EQ(mob.TransformPoint({0, 0, 1}), Vector3(1, height, 1));
    }
}

TEST_F(SceneTest, ARoutineGoesOnInLaterFramesAndEndsWithItsScene) {
    const Scene& scene = LoadScene("[{name: A, Probe: }]");
    Probe& probe = ComponentOf<Probe>("A");
    RunFrames();
    TakeCalls();

    probe.StartRoutine(probe.Count());
    // The wait of 0.1 seconds is not over after five frames but is within the next two.
    RunFrames(5);
    EXPECT_THAT(TakeCalls(), ElementsAre("A first"));
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("A second", "A third"));

    probe.StartRoutine(probe.Count());
    // The routine is still waiting when its scene goes. A full second is far longer than the wait,
    // so "second" would appear if the routine lived on.
    const SceneOperation unload = Scenes::Unload(scene.Path());
    RunSeconds(1);
    EXPECT_TRUE(unload->IsDone);
    EXPECT_THAT(TakeCalls(), ElementsAre("A first", "A disable", "A destroy"));
}

}  // namespace
}  // namespace engine
