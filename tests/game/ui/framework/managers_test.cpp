/*
 * Checks the screen and HUD managers without the rest of the game, using a small scene and
 * components whose timing is known. The fixture wires both services to one bare world, and the
 * tests then request changes and let time pass. What matters is how requests behave when they
 * arrive while an earlier animation is still running.
 */
#include "engine/ecs/filter.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "game/data/gameplay_scene_data.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/save/save_data.h"
#include "game/services/audio/sound_requests.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/ui_service.h"
#include "support/engine_test.h"

namespace game {
namespace {

class TimedScreen final : public UiScreen {
public:
    UiScreenType ScreenType() const override { return type; }
    float Show() override { return 0.5f; }
    float Hide() override { return 0.25f; }

    UiScreenType type{};
    FIELDS(type)
};
REGISTER_COMPONENT(TimedScreen);

// Counts how often the HUD asks it to refresh, which tells a test whether a showing really took
// place.
class CountingWidget final : public HudElement {
public:
    void UpdateView() override { ++Refreshes; }
    int Refreshes = 0;
};
REGISTER_COMPONENT(CountingWidget);

class ManagersTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene(R"(
- name: Ui
  UiService:
  GameplaySceneData:
  HudService: {showDuration: 0.5, hideDuration: 0.5, hudElements: [{ElementType: Bank, Element: Widget, AppearType: Fade}]}
  children:
    - {name: Settings, TimedScreen: {type: Settings}}
    - {name: Prestige, TimedScreen: {type: Prestige}}
    - {name: Widget, RectTransform: {}, CanvasGroup: {alpha: 0}, CountingWidget: })");
        ui = ComponentOf<UiService>("Ui");
        hud = ComponentOf<HudService>("Ui");
        Service<HudService>::Set(hud.Get());
        ui->Init();
        ui->SetWorld(&world);
        ui->DisableAllScreens();
        hud->InitHudElements({staticData, runtimeData, ComponentOf<GameplaySceneData>("Ui"), saveData, world});
    }

    // Advances at 60 frames a second, so 0.3 seconds are 18 frames. No game loop runs here, so the
    // screens have to be processed by hand after each frame.
    void Play(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            ui->ProcessScreens();
        }
    }

    ecs::World world;
    StaticData staticData;
    RuntimeData runtimeData;
    SaveData saveData;
    Ref<UiService> ui;
    Ref<HudService> hud;
};

TEST_F(ManagersTest, InputStaysBlockedUntilTheOldScreenHasClosedAndTheNewOneOpened) {
    ui->ChangeActiveScreen(UiScreenType::Settings);
    ui->ChangeActiveScreen(UiScreenType::Settings);
    EXPECT_TRUE(ui->IsInputEnabled());
    // The second request for the same screen adds nothing, so only one sound is asked for.
    EXPECT_EQ(ecs::Filter<With<PlayUiSoundRequest>>(world).Count(), 1);
    Play(0.6);

    ui->ChangeActiveScreen(UiScreenType::Prestige);
    // After 0.3 seconds the old screen, which needs 0.25, is gone, but the new one needs 0.5 and
    // keeps the input blocked. At 0.6 seconds both are done, which shows that they run side by
    // side.
    Play(0.3);
    EXPECT_FALSE(Object("Settings").IsActiveSelf());
    EXPECT_FALSE(EventSystem::IsEnabled());
    Play(0.3);
    EXPECT_TRUE(EventSystem::IsEnabled());
    // The scene has no such screen, and asking for one is an error.
    EXPECT_EQ(ErrorOf([&] { ui->ChangeActiveScreen(UiScreenType::Shop); }), "Screen with type Shop not found");
}

TEST_F(ManagersTest, AScreenThatIsReopenedWhileClosingStaysOpen) {
    ui->ChangeActiveScreen(UiScreenType::Settings);
    Play(0.6);
    ui->HideActiveScreen();
    // The current screen is cleared at once, although the closing animation has yet to run.
    EXPECT_EQ(ui->CurrentScreenType(), UiScreenType::None);

    ui->ChangeActiveScreen(UiScreenType::Settings);
    // Long enough for the earlier closing to have ended; it must not switch the reopened screen
    // off.
    Play(1);
    EXPECT_TRUE(Object("Settings").IsActiveSelf());
    EXPECT_TRUE(ui->IsInputEnabled());
}

TEST_F(ManagersTest, ACallDuringTheOppositeAnimationWaitsForItButNotBeyondTheLevel) {
    constexpr auto Bank = HudElementType::Bank;
    hud->ShowHudElement(Bank);
    hud->HideHudElement(Bank);
    hud->ShowHudElement(Bank);
    // The showing takes until 0.5 seconds and the hiding that waited for it until 1.0, so at 0.7
    // the element counts as hidden but is still moving.
    Play(0.7);
    EXPECT_TRUE(hud->IsHudElementHidden(Bank) && hud->IsHudElementAnimated(Bank));

    hud->ShowHudElement(Bank);
    // The remaining 0.3 seconds of hiding and 0.5 of showing fit into this second.
    Play(1);
    EXPECT_TRUE(hud->IsHudElementVisible(Bank) && !hud->IsHudElementAnimated(Bank));
    EXPECT_EQ(ComponentOf<CanvasGroup>("Widget").Alpha(), 1);

    hud->HideHudElement(Bank);
    hud->ShowHudElement(Bank);
    // Drops the showing that was still waiting for the hiding, so the number of refreshes does not
    // grow any further.
    hud->ShutdownHudElements();
    Play(1);
    EXPECT_EQ(ComponentOf<CountingWidget>("Widget").Refreshes, 2);
}

}  // namespace
}  // namespace game
