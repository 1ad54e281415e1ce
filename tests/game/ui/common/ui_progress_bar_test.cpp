/*
 * Checks how a progress bar glides to a new fill, and which of its three signals fire at the end.
 * The fixture loads the bar inactive, so each test chooses when it is first shown, and records the
 * signals by name in the order they arrive.
 */
#include "game/ui/common/ui_progress_bar.h"

#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UIProgressBarTest : public EngineTest {
protected:
    UIProgressBarTest() {
        LoadScene(
            "- {name: Bar, active: false, RectTransform: {}, Image: {}, UIProgressBar: {progressBar: ., isRevertFill: "
            "true}}");
        bar = ComponentOf<UIProgressBar>("Bar");
        listeners += bar->OnFillEnd.Connect([this](auto&) { heard.push_back("end"); });
        listeners += bar->OnFillEndEvent.Connect([this](auto&) { heard.push_back("event"); });
        listeners += bar->OnFillMaxEnd.Connect([this](auto&) { heard.push_back("max"); });
    }

    engine::Ref<UIProgressBar> bar;
    Connections listeners;
    std::vector<std::string> heard;
};

TEST_F(UIProgressBarTest, GlidesBetweenItsBounds) {
    bar->Object().SetActive(true);
    bar->UpdateFill(0.05f, false);
    EXPECT_TRUE(bar->IsFill());
    EXPECT_FALSE(bar->IsFilling());

    // The target lies beyond the upper bound, so the glide ends at the bound and the max signal
    // fires too.
    bar->UpdateFill(2, false);
    RunSeconds(0.25);
    EXPECT_NEAR(bar->ProgressBarImage().FillAmount(), 0.7f, 0.001f);
    EXPECT_THAT(heard, IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("end", "event", "max"));

    heard.clear();
    bar->UpdateFill(0.5f, false);
    // A frame in which no time passes must neither finish the glide nor break it.
    Time::SetScale(0);
    RunFrames();
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(bar->ActualFill(), 0.5f);
    EXPECT_THAT(heard, ElementsAre("end", "event"));
}

TEST_F(UIProgressBarTest, AnImmediateFillOutlastsAGlideAndTheFirstShowing) {
    bar->UpdateFill(0.9f, false);
    // Cancels the glide to 0.9, so its end is never signalled, and the value has to survive the
    // activation that follows.
    bar->UpdateFill(0.3f, true);
    bar->Object().SetActive(true);
    RunSeconds(1);

    EXPECT_FLOAT_EQ(bar->ProgressBarFill(), 0.3f);
    EXPECT_THAT(heard, ElementsAre("event"));
}

}  // namespace
}  // namespace game
