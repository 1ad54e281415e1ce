/*
 * Checks the animator through small YAML controllers, each written as a resource or inline in a
 * scene. Tests set parameters or cross-fade, advance time by frames, then read the pose from the
 * objects themselves. The expected numbers follow from the keys in the YAML and the Lid's own
 * scale of 2, so a change to either changes the other.
 */
#include "engine/animation/animator.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct EventLog final : Component, AnimationEventListener {
    void OnAnimationEvent(std::string_view method, const std::string& text) override {
        Heard.push_back(fmt::format("{}({})", method, text));
        // Switches the animator's own object off in the middle of its events, to show that the
        // rest are not sent.
        if (text == "Vanish") Object().SetActive(false);
    }
    std::vector<std::string> Heard;
};

class AnimatorTest : public EngineTest {
protected:
    Animator& Animate(std::string_view controller) {
        WriteResource("Chest", controller);
        // The Lid's scale of 2 differs from the keyed values, so a restored scale can be told from
        // an animated one.
        LoadScene("[{name: Chest, Animator: {controller: Chest}, children: [{name: Lid, scale: 2}]}, {name: Rock}]");
        return ComponentOf<Animator>("Chest");
    }
    static Transform& Lid() { return Object("Lid").GetTransform(); }
};

TEST_F(AnimatorTest, PosesAtOnceFollowsKeysAndGivesBackWhatTheNextStateDoesNotKey) {
    Animator& animator = Animate(R"(
states:
  Show:
    tracks: {Lid: {scale: [[0, 0], [1, 4, InQuad]], active: [[0, false], [0.25, true]]}}
  Spin:
    tracks: {Lid: {rotation: [[0, 0], [1, [0, 360, 0]]]}})");
    EXPECT_EQ(animator.ClipLength("Show"), 1);
    EXPECT_EQ(animator.ClipLength("Hide"), 0);

    // The pose has to be applied by CrossFade itself, since no frame updates an inactive object.
    Object("Chest").SetActive(false);
    animator.CrossFade(NameHash("Show"), 0);
    EXPECT_EQ(Lid().LocalScale().x, 0);
    EXPECT_FALSE(Object("Lid").IsActiveSelf());
    Object("Chest").SetActive(true);
    RunSeconds(0.5);
    // InQuad squares the progress: 4 * 0.5 * 0.5 = 1. The Lid is active again because its key at
    // 0.25 has passed.
    EXPECT_NEAR(Lid().LocalScale().x, 1, 1e-3);
    EXPECT_TRUE(Object("Lid").IsActiveSelf());
    RunSeconds(1);

    animator.CrossFade(NameHash("Spin"), 0.5f);
    RunSeconds(0.25);
    // Spin has no scale track, so the scale fades from 4 back to the Lid's own 2, and halfway
    // through the fade it is 3.
    EXPECT_NEAR(Lid().LocalScale().x, 3, 1e-3);
    RunSeconds(0.25);
    EXPECT_NEAR(Lid().LocalScale().x, 2, 1e-3);
    // Half of the 360 degree turn is done after 0.5 seconds, so the Lid faces backwards.
    EXPECT_NEAR(Lid().Forward().z, -1, 1e-3);
}

TEST_F(AnimatorTest, ParametersSteerTheStates) {
    Animator& animator = Animate(R"(
default: Idle
states:
  Idle:
    loop: true
    offsetParameter: Offset
    speedParameter: Pace
    tracks: {Lid: {position: [[0, 0], [1, 10]]}}
  Open: {length: 0.2, next: Idle}
  Gone: {tracks: {Lid: {scale: [[0, 1], [0.1, 0]]}}}
transitions:
  - {from: Idle, to: Open, trigger: Knock}
  - {to: Gone, parameter: State, equals: 2})");
    animator.SetFloat(NameHash("Offset"), 0.75f);
    animator.SetFloat(NameHash("Pace"), 3);
    RunSeconds(0.5);
    // Half a second at pace 3 is 1.5 loops. With the offset of 0.75 that makes 2.25, so the clip
    // stands at 0.25 and x at 2.5.
    EXPECT_NEAR(Lid().LocalPosition().x, 2.5, 1e-2);

    animator.SetTrigger(NameHash("Knock"));
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), NameHash("Open"));
    // Longer than the 0.2 seconds of Open, which then moves on to Idle by itself.
    RunSeconds(0.3);
    EXPECT_EQ(animator.CurrentState(), NameHash("Idle"));

    // This transition names no source state, so it can be taken from Idle. Gone shrinks the Lid to
    // 0 within 0.1 seconds.
    animator.SetInteger(NameHash("State"), 2);
    RunSeconds(0.5);
    EXPECT_EQ(Lid().LocalScale().x, 0);

    // As a pool would.
    Object("Chest").SetActive(false);
    Object("Chest").SetActive(true);
    // No frame has run since the object was switched on, so that alone must give back the scale.
    EXPECT_EQ(Lid().LocalScale().x, 2);
}

TEST_F(AnimatorTest, SendsEachEventOnceALoopUntilAListenerStopsIt) {
    // The events are listed out of order on purpose: they must be sent by time, not by position.
    Animator& animator = Animate(R"(
default: Beat
states:
  Beat: {loop: true, events: [[0.1, End], [0, Begin, Smash]]}
  Leave: {events: [[0.1, Call, Vanish], [0.1, Never]]})");
    const auto& heard = Object("Chest").AddComponent<EventLog>().Heard;
    // One frame covers more than a whole loop of 0.1 seconds, so Begin is heard, then End, then
    // Begin of the second loop.
    engine->Frame(0.15);
    animator.CrossFade(NameHash("Leave"), 0);
    RunSeconds(1);
    // Never shares its time with Call, but the listener has switched the object off by then.
    EXPECT_THAT(heard, ElementsAre("Begin(Smash)", "End()", "Begin(Smash)", "Call(Vanish)"));
}

TEST_F(AnimatorTest, AlphaFadesAGroupInPreferenceToItsImage) {
    LoadScene(R"(
- name: Popup
  RectTransform: {}
  Image: {}
  CanvasGroup: {}
  Animator:
    controller:
      default: Show
      states: {Show: {tracks: {.: {alpha: 0.25}, Icon: {alpha: 0.5, anchoredPosition: [3, 4]}}}}
  children: [{name: Icon, RectTransform: {}, Image: {}}])");
    // Read straight after loading, so the default state must pose without a frame. The Popup's
    // group takes the alpha and its image stays opaque, while the Icon has no group and fades its
    // image.
    EXPECT_EQ(ComponentOf<CanvasGroup>("Popup").Alpha(), 0.25f);
    EXPECT_EQ(ComponentOf<Image>("Popup").GetColor().a, 1);
    EXPECT_EQ(ComponentOf<Image>("Icon").GetColor().a, 0.5f);
    EXPECT_EQ(RectOf(Object("Icon")).AnchoredPosition(), Vector2(3, 4));
}

TEST_F(AnimatorTest, RefusesBrokenControllersWithFileAndLine) {
    // Each state body is paired with a part of the message it must cause. Rock exists in the
    // scene, but beside the animated object and not beneath it, and that object has neither an
    // image nor a group to fade.
    const std::pair<const char*, const char*> cases[] = {
        {"tracks: {Lud: {scale: 1}}", "the path of an object"},
        {"tracks: {Rock: {scale: 1}}", "a path within"},
        {"tracks: {.: {scales: 1}}", "a property"},
        {"tracks: {.: {scale: [[1, 1], [0, 2]]}}", "times that rise"},
        {"tracks: {.: {alpha: 1}}", "whose alpha can be animated"},
        {"next: Nowhere", "one of the states"},
    };
    int number = 0;
    for (const auto& [state, problem] : cases) {
        // Each case gets a resource name of its own, so none can be answered by a controller from
        // an earlier one.
        const std::string name = fmt::format("Broken{}", ++number);
        WriteResource(name, fmt::format("states:\n  Idle:\n    {}", state));
        const std::string error =
            ErrorOf([&] { LoadScene("[{name: A, Animator: {controller: " + name + "}}, {name: Rock}]"); });
        // The state's body is the third line of the file, after "states:" and "Idle:", so the
        // error must point there.
        EXPECT_THAT(error, AllOf(HasSubstr(name + ".yaml:3"), HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace engine
