/*
 * Checks actions that run after a delay, and the fader that covers the screen and uncovers it
 * again.
 */
#include "game/ui/flow/fader.h"

#include "engine/ui/image.h"
#include "game/game_test.h"
#include "game/ui/flow/delayed_execution.h"

namespace game {
namespace {

using UiFlowTest = GameTest;

TEST_F(UiFlowTest, ADelayedActionRunsOnceWhenItIsDue) {
    Boot(SkipStory);
    int runs = 0;
    World().Post(DelayedAction{.Delay = 0.5f, .ActionToExecute = [&] { ++runs; }});
    play->Run(0.4);
    EXPECT_EQ(runs, 0);
    play->Run(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(UiFlowTest, ANewFadeReplacesTheRunningOneAndAStepCanBeSkipped) {
    Boot(SkipStory);
    GameObject& curtain = Template::At("Ui/Icon").Instantiate(Host().Object());
    auto& image = curtain.RequireComponent<Image>();
    World().Post(Fader{.FadeRoot = curtain, .FadeImage = image, .Id = FaderId::Main});
    // A separate list lets the test have each request handled at once, without waiting for a
    // frame.
    ecs::SystemList systems(World(), "Fader");
    systems.Add<FaderSystem>().Init();
    EXPECT_FALSE(curtain.IsActiveSelf());

    std::string calls;
    const auto request = [&](float fadeInTime, char name) {
        World().Post(PlayFaderSequenceRequest{FaderId::Main, Color{}, fadeInTime, 0.2f, 0.2f,
                                              [&calls, name] { calls += name; }, [&calls] { calls += '.'; }});
        systems.Run();
    };
    request(0.5f, 'a');
    request(10, 'b');
    play->Run(1);
    // One second into a fade of ten gives an alpha of about 0.1, so the second request is the one
    // running.
    EXPECT_NEAR(image.GetColor().a, 0.1f, 0.01f);

    // Ends the fade-in early: the curtain is fully opaque long before the ten seconds are over.
    World().Post(SkipFaderStepRequest{FaderId::Main});
    play->Run(0.1);
    EXPECT_EQ(image.GetColor().a, 1);
    play->Run(0.5);
    // The replaced request ran neither of its callbacks, and the second ran each of its own once.
    EXPECT_EQ(calls, "b.");
    EXPECT_FALSE(curtain.IsActiveSelf());
}

}  // namespace
}  // namespace game
