/*
 * Checks the currency counters of the HUD, and the flying icons that can hold a counter back.
 * Tests change the balance in the runtime data, run frames and read the text and scale of the
 * labels. A faked counter shows its own value until every holder has released it.
 */
#include "engine/ui/label.h"
#include "game/data/config/ui_data.h"
#include "game/game_test.h"
#include "game/screens/effects/ui_collect_currency_service.h"
#include "game/ui/framework/hud_service.h"

namespace game {
namespace {

class CountersTest : public GameTest {
protected:
    void SetUp() override {
        Boot(SkipStory);
        Runtime().GameplayState = GameplayState::None;
    }

    static const Label& AmountOf(HudElementType counter) {
        const GameObject& widget = Hud().GetHudElement<HudElement>(counter)->Object();
        return widget.Find("Amount")->RequireComponent<Label>();
    }
    static const Label& Gems() { return AmountOf(HudElementType::HardCurrency); }
    static UiCollectCurrencyService& Flights() { return Service<UiCollectCurrencyService>::Get(); }
};

TEST_F(CountersTest, MoneyIsWrittenOutBelowAMillionAndOnlyGemsBounce) {
    const Label& money = AmountOf(HudElementType::Currency);
    Runtime().SetSoftCurrency(999'999);
    Runtime().IncrementCurrencyValue(CurrencyType::Hard, 1);
    // Short enough to catch the bounce of the gems while it is still under way.
    play->Run(0.2);
    EXPECT_EQ(money.Text(), "<sprite index=0> 999999");
    EXPECT_EQ(money.GetTransform().LocalScale().x, 1);
    EXPECT_GT(Gems().GetTransform().LocalScale().x, 1);

    Runtime().SetSoftCurrency(1'000'000);
    // Far above what an int can hold, so the counter shows the largest int.
    Runtime().SetHardCurrency(1e30);
    play->RunFrames();
    EXPECT_EQ(money.Text(), "<sprite index=0> 1.00 百万");
    EXPECT_EQ(Gems().Text(), "2147483647");
}

TEST_F(CountersTest, AFakedCounterStepsWithTheIconsUntilItsLastHolderLetsGo) {
    const int icons = Config().Ui().CollectCurrencyData.MaxCount;
    // Only its address matters: it is a second, distinct key for holding the counter.
    const int otherHolder = 0;
    Runtime().SetHardCurrency(5);
    play->RunFrames();
    // Taken before the balance rises, so that the counter stays at 5.
    Flights().EnableFakeCounter(this, CurrencyType::Hard);
    Runtime().IncrementCurrencyValue(CurrencyType::Hard, icons * 10);
    Flights().EnableFakeCounter(&otherHolder, CurrencyType::Hard);
    play->RunFrames();
    EXPECT_EQ(Gems().Text(), "5");

    int completions = 0;
    // Asks for twice as many icons as are allowed. The number is capped, so each icon is worth 10.
    Flights().FlyCurrency(CurrencyType::Hard, icons * 10, icons * 2, {}, [&] { ++completions; });
    // Changing level in mid-flight must still complete the flight exactly once and leave no icon
    // behind.
    GoToLevel(0);
    play->Run(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Scenes::FindObject("FlyingIcon", Include::Inactive), nullptr);
    Flights().DisableFakeCounter(this, CurrencyType::Hard);
    // One holder remains, so the text still shows the steps made by the icons, one step of 10
    // short of the real balance.
    EXPECT_EQ(Gems().Text(), std::to_string(5 + (icons - 1) * 10));

    Flights().DisableFakeCounter(&otherHolder, CurrencyType::Hard);
    play->Run(0.2);
    EXPECT_EQ(Gems().Text(), std::to_string(5 + icons * 10));
    EXPECT_EQ(Gems().GetTransform().LocalScale().x, 1) << "the jump to the real balance does not bounce";

    // With no icons to fly, the completion runs within the call, before any frame.
    Flights().FlyCurrency(CurrencyType::Hard, 10, 0, {}, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace game
