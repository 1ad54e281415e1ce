/*
 * Plays touches against one panel and checks which buttons click, how a list scrolls and which
 * events a toggle sends. The helpers steer a single finger: Press puts it on an object's centre,
 * Slide moves it from where it is, and Release lifts it there, with frames run after each step so
 * that the UI can react. Clicks are gathered by button name. A test therefore has to press before
 * it slides or releases.
 */
#include "engine/ecs/system.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event_emitter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Left has no image of its own and is touched through its child Icon. Glow lies over Right but
// lets touches through. Blocker is fully transparent yet takes touches, and as the last child it
// covers its siblings once it is active. The list shows 400 of its 1400 units, which leaves a
// scroll range of 1000.
constexpr std::string_view Panel = R"(
- name: Canvas
  RectTransform: {}
  Canvas: {}
  GraphicRaycaster: {}
  CanvasGroup: {}
  UiEventEmitter: {}
  children:
    - name: Left
      RectTransform: {anchor: top-left}
      Button: {}
      children: [{name: Icon, RectTransform: {}, Image: {}}]
    - {name: Right, RectTransform: {anchor: top-right}, Image: {}, Button: {}}
    - {name: Glow, RectTransform: {anchor: top-right}, Image: {raycastTarget: false}}
    - {name: Switch, RectTransform: {anchor: top}, Image: {}, Toggle: {onView: Tick}, UiEventSource: {},
       children: [{name: Tick, RectTransform: {}}]}
    - name: List
      RectTransform: {size: 400}
      Image: {}
      Clip: {}
      ScrollView: {content: Content}
      children:
        - name: Content
          RectTransform: {anchor: stretch-top, height: 1400}
          children:
            - {name: Near, RectTransform: {anchor: top, position: [0, -100]}, Image: {}, Button: {}}
            - {name: Far, RectTransform: {anchor: top, position: [0, -500]}, Image: {}, Button: {}}
    - {name: Blocker, active: false, RectTransform: {anchor: stretch}, Image: {color: "#00000000"}}
)";

class UiTouchTest : public EngineTest {
protected:
    UiTouchTest() {
        LoadScene(Panel);
        for (Button* button : Scenes::FindComponents<Button>()) {
            listeners += button->Clicked.Connect([this, button] { clicks.push_back(button->Object().Name()); });
        }
    }

    static Vector2 CenterOf(std::string_view name) { return Canvas::WorldToScreen(RectOf(Object(name)).WorldCenter()); }
    // Grows as the content moves up, and is 0 when the top of the content is in view.
    static float Scrolled() { return RectOf(Object("Content")).AnchoredPosition().y; }

    void Press(std::string_view name) {
        Input::PressTouch(0, finger = CenterOf(name));
        RunFrames();
    }
    /// In canvas units.
    void Slide(float up, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Input::MoveTouch(0, finger += Vector2(0, up * Canvas::PixelsPerUnit() / static_cast<float>(frames)));
            RunFrames();
        }
    }
    void Release() {
        Input::ReleaseTouch(0, finger);
        RunFrames();
    }
    void Tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Press(name);
            Release();
        }
    }

    Vector2 finger;
    std::vector<std::string> clicks;
    Connections listeners;
};

TEST_F(UiTouchTest, AButtonIsPressedAndClickedOnlyWhileTheFingerIsOnIt) {
    const Button& button = ComponentOf<Button>("Left");
    Press("Left");
    EXPECT_TRUE(button.IsPressed());
    EXPECT_LT(button.LookScale(), 1);
    // The button is 100 high and held at its centre, so 200 units leave it well behind.
    Slide(-200);
    EXPECT_FALSE(button.IsPressed());
    Release();
    EXPECT_THAT(clicks, IsEmpty());

    Press("Left");
    // Leaving and coming back within one touch still counts as a click.
    Slide(-200);
    Slide(200);
    Release();
    RunSeconds(0.5);
    EXPECT_THAT(clicks, ElementsAre("Left"));
    EXPECT_EQ(button.LookScale(), 1);
}

TEST_F(UiTouchTest, WhateverInterruptsAPressPreventsItsClick) {
    Button& button = ComponentOf<Button>("Right");
    // Each entry breaks the press when called with false and puts things back with true. The cover
    // works the other way round, since Blocker has to be on to interrupt, and losing focus has
    // nothing to restore.
    const std::pair<const char*, std::function<void(bool)>> switches[] = {
        {"button", [&](bool on) { button.SetInteractable(on); }},
        {"object", [&](bool on) { button.Object().SetActive(on); }},
        {"scale", [&](bool on) { button.GetTransform().SetLocalScale(Vector3(on ? 1 : 0)); }},
        {"group", [](bool on) { ComponentOf<CanvasGroup>("Canvas").SetInteractable(on); }},
        {"raycasts", [](bool on) { ComponentOf<CanvasGroup>("Canvas").SetBlocksRaycasts(on); }},
        {"cover", [](bool on) { Object("Blocker").SetActive(!on); }},
        {"event system", EventSystem::SetEnabled},
        {"focus", [](bool) { Input::CancelTouches(); }},
    };
    for (const auto& [name, turn] : switches) {
        SCOPED_TRACE(name);
        Press("Right");
        EXPECT_TRUE(button.IsPressed());
        turn(false);
        Release();
        turn(true);
        // Neither the release nor switching back on may bring the old press to life. The next
        // round's press also shows that the button works again.
        RunFrames();
        EXPECT_FALSE(button.IsPressed());
        EXPECT_THAT(clicks, IsEmpty());
    }

    Press("Right");
    // The finger is still down when its button goes away, so the release finds no target.
    button.Object().Destroy();
    RunFrames();
    EXPECT_NO_THROW(Release());
}

TEST_F(UiTouchTest, AButtonLiftedAboveABlockerGetsTheTouchAndItsNeighboursDoNot) {
    Object("Blocker").SetActive(true);
    Canvas& canvas = Object("Left").AddComponent<Canvas>();
    auto& raycaster = Object("Left").AddComponent<GraphicRaycaster>();
    // A nested canvas alone doesn't lift the button. It stays below Blocker until it overrides the
    // sorting.
    Tap({"Left"});
    EXPECT_THAT(clicks, IsEmpty());

    canvas.SetOverrideSorting(true);
    canvas.SetSorting(SortingLayer::UI, 999);
    Tap({"Left", "Right", "Near"});
    EXPECT_THAT(clicks, ElementsAre("Left"));

    Object("Left").RemoveComponent(raycaster);
    Object("Left").RemoveComponent(canvas);
    // Without its own canvas the button falls back under Blocker, and this is asked before a frame
    // has run.
    EXPECT_EQ(EventSystem::ObjectAt(CenterOf("Left")), &Object("Blocker"));
    RunFrames();
    Object("Blocker").SetActive(false);
    // The hit itself is Icon. The listener is found by going up from there to the button.
    EXPECT_EQ(EventSystem::ListenerAt(CenterOf("Left")), &Object("Left"));
}

TEST_F(UiTouchTest, WhatIsClippedCannotBeTouched) {
    EXPECT_FALSE(EventSystem::IsPointerOverUi(CenterOf("Far")));
    // A position of 1 is the top, so 0.7 scrolls by 0.3 times 1000 = 300. That brings Far into
    // view and pushes Near out of it.
    ComponentOf<ScrollView>("List").SetVerticalNormalizedPosition(0.7f);
    EXPECT_NEAR(Scrolled(), 300, 0.01f);
    Tap({"Near", "Far"});
    EXPECT_THAT(clicks, ElementsAre("Far"));
}

TEST_F(UiTouchTest, ADragCancelsTheClickAndCoastsUntilTouchedAgain) {
    Press("Near");
    Slide(180, 6);
    // The content must follow the finger by the full distance, with nothing lost to recognising
    // the drag.
    EXPECT_NEAR(Scrolled(), 180, 0.1f);
    EXPECT_FALSE(ComponentOf<Button>("Near").IsPressed());
    Release();
    RunFrames(10);
    EXPECT_GT(Scrolled(), 300);
    EXPECT_THAT(clicks, IsEmpty());

    // Putting a finger down catches the moving content, which then stays exactly where it was.
    Press("List");
    const float caught = Scrolled();
    RunFrames(10);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(UiTouchTest, ContentStretchesPastItsEndsAndSpringsBack) {
    const ScrollView& view = ComponentOf<ScrollView>("List");
    Press("List");
    Slide(-600, 10);
    // The content is already at its top, so pulling down meets resistance: 600 units of finger
    // move it by less than 300.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Release();
    RunSeconds(2);
    EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-3f);

    Press("List");
    // A fast flick towards the far end. The content has to settle at the bottom with a velocity of
    // exactly zero, not creep on.
    Slide(900, 5);
    Release();
    RunSeconds(3);
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-3f);
    EXPECT_EQ(view.Velocity(), Vector2());

    // The content is now smaller than the view, so there is nothing to scroll and it returns to
    // the top.
    view.ContentRect().SetHeight(100);
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);
}

TEST_F(UiTouchTest, ADisabledScrollViewLeavesTheButtonHeld) {
    Press("Near");
    ComponentOf<ScrollView>("List").SetEnabled(false);
    // 40 units stay within the button, 50 from centre to edge, so only a drag could end this
    // press.
    Slide(40, 2);
    EXPECT_TRUE(ComponentOf<Button>("Near").IsPressed());
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(UiTouchTest, AToggleShowsItsStateAndItsEventsLastOneRun) {
    // Notes the sender of each toggle-on event that is present when it runs.
    struct Watcher final : ecs::RunSystem {
        void Run() override {
            for (auto [entity, event] : turnedOn) senders.push_back(event.Sender->Name());
        }
        ecs::Filter<With<UiEvent<UiEventKind::ToggleOn>>> turnedOn;
        std::vector<std::string> senders;
    };
    ecs::World world;
    ecs::SystemList systems(world, "Update");
    // The emitter is tied to the world before Init and before the tap, so the event is already
    // waiting at the first run.
    ComponentOf<UiEventEmitter>("Canvas").InjectInto(systems.Add<Watcher>(), world);
    systems.Init();

    EXPECT_FALSE(Object("Tick").IsActiveSelf());
    Tap({"Switch"});
    EXPECT_TRUE(Object("Tick").IsActiveSelf());
    systems.Run();
    // The second run must find nothing, as the event lasts for one run only.
    systems.Run();
    EXPECT_THAT(systems.Find<Watcher>()->senders, ElementsAre("Switch"));
}

}  // namespace
}  // namespace engine
