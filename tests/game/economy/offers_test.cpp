/*
 * Plays the timed offers: free cash, extra gems, the flying chest and auto tap. Each is a
 * component whose clock ends its current phase at zero, so tests set the clock to zero instead of
 * waiting, then press the widget that appears. Rewards depend on the long-term income, which is
 * overwritten just before a phase ends to make them predictable. Payment is checked by ticket, by
 * video and by gems, along with videos that end too late.
 */
#include "game/economy/offers/offers.h"

#include "game/data/config/rewards_data.h"
#include "game/economy/offers/fly_chest.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/game_test.h"
#include "game/ui/common/large_number_formatting.h"

namespace game {
namespace {

/// A player for whom every offer exists, and who without mobs earns nothing meanwhile.
class OffersTest : public GameTest {
protected:
    // With no mobs the balance changes by offers alone, so tests can compare it exactly.
    void Start(int tickets, int mobsCount = 0) {
        Boot([&](SaveData& save) {
            SkipStory(save);
            save.PrestigeLevel = 1;
            save.Upgrades = {{UpgradeType::MobsCount, mobsCount}};
            save.Currencies = {{CurrencyType::Tickets, tickets}};
        });
        play->Run(1);
    }

    static const EconomicsData& Economics() { return Config().Economics(); }
    template <class Offer>
    static Offer& Find() {
        // The component is looked up afresh on each call, so a test does not hold on to a
        // reference across frames.
        return All<Offer>().First().template Get<Offer>();
    }
    /// Ends the phase that an offer is in.
    template <class Offer>
    void RunOut() {
        // The reward of a new offer is worked out from this average, so it must be set before the
        // frame that starts the offer.
        Progress().LongTermAverageProfitPerSecond = income;
        Find<Offer>().CurrentTime = 0;
        play->RunFrames();
    }
    template <class Offer>
    void Open(std::string_view opener) {
        RunOut<Offer>();
        // The widget needs a moment to come into view before it can be pressed.
        play->Run(0.8);
        Press(opener);
    }

    double income = 101;
};

class OffersPaymentTest : public OffersTest, public testing::WithParamInterface<bool> {};

TEST_P(OffersPaymentTest, EachOfferPaysOnceAndCloses) {
    // Has to be set before Start, as the game is started with these options.
    const bool isByVideo = options.HasAds = GetParam();
    Start(isByVideo ? 0 : 10);
    const auto take = [&](const std::string& screen, const std::string& button) {
        play->ExpectVisible(fmt::format("{}/{}/Cost", button, isByVideo ? "Video" : "Ticket"));
        Press(button);
        play->Run(1);
        play->ExpectHidden(screen);
    };

    Open<FreeCash>("FreeCashWidget");
    const LargeNumber cash = Find<FreeCash>().CurrentReward;
    // The reward is a rounded figure, hence the tolerance. Later checks use the amount that was
    // actually offered.
    EXPECT_NEAR(cash.ToDouble(), income * Economics().FreeCash.Multiplayer.ToDouble(), 2.5);
    play->ExpectText("FreeCashScreen", ToIdleGameFormat(cash));
    take("FreeCashScreen", "GetButton");
    EXPECT_EQ(Runtime().SoftCurrency(), cash);

    Open<ExtraGems>("ExtraGemsWidget");
    take("ExtraGemsScreen", "GetButton");
    EXPECT_EQ(Runtime().HardCurrency(), Economics().ExtraGemsData.Count);

    // The first chests are free and are closed without being taken, until one asks for payment.
    // The pause lets the closed chest disappear before the next phase is ended.
    do {
        if (play->IsVisible("FlyChestScreen")) Press("CloseButton");
        play->Run(Economics().FlyChest.DestroyDelay);
        Open<FlyChestPropose>("FlyChest");
    } while (play->IsVisible("GetButton/Free"));
    take("FlyChestScreen", "GetButton");
    // The balance holds the cash and this one chest, so the free chests that were closed have paid
    // nothing.
    EXPECT_EQ(Runtime().SoftCurrency(), cash + Find<FlyChestPropose>().CurrentReward);
    EXPECT_EQ(Progress().FlyChestCount, Economics().FlyChest.FreeRewardsCount);

    Open<AutoTap>("AutoTapWidget");
    take("AutoTapScreen", "AdsButton");
    play->ExpectText("AutoTapWidget", "Active");
    // Four offers were taken at one ticket each: 10 - 4 = 6. With videos the player had none to
    // begin with.
    EXPECT_EQ(Runtime().TicketsCurrency(), isByVideo ? 0 : 6);
}

INSTANTIATE_TEST_SUITE_P(, OffersPaymentTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "ByVideo" : "ByTicket"; });

TEST_F(OffersTest, BoostersTakeTurnsAndTheirClocksStopOutsideMainGameplay) {
    Start(0);
    // All three boosters fall due in the same frame, which forces them to queue.
    Find<FreeCash>().CurrentTime = Find<ExtraGems>().CurrentTime = 0;
    RunOut<AutoTap>();

    // Just one widget shows at a time, in this order, and closing its screen makes room for the
    // next.
    for (const std::string_view expected : {"AutoTapWidget", "FreeCashWidget", "ExtraGemsWidget"}) {
        play->Run(1);
        for (const std::string_view widget : {"AutoTapWidget", "FreeCashWidget", "ExtraGemsWidget"}) {
            EXPECT_EQ(play->IsVisible(widget), widget == expected) << widget;
        }
        Press(expected);
        play->ExpectVisible("NoTicket/Cost");
        Press("CloseButton");
    }
    play->Run(1);
    play->ExpectHidden("BoosterWidgets");

    Runtime().GameplayState = GameplayState::LevelFinished;
    // Returns copies of the four clocks, so the later comparison is with the earlier values. It is
    // exact: not even one frame may count down.
    const auto clocks = [] {
        return std::array{Find<AutoTap>().CurrentTime, Find<FreeCash>().CurrentTime, Find<ExtraGems>().CurrentTime,
                          Find<FlyChestPropose>().CurrentTime};
    };
    const auto before = clocks();
    play->Run(1);
    EXPECT_EQ(clocks(), before);
}

TEST_F(OffersTest, SkippingRaisesFreeCashUntilItStartsOver) {
    Start(1);
    income = 1000;
    const auto expectOffer = [&](int multiplier) {
        RunOut<FreeCash>();
        EXPECT_EQ(Find<FreeCash>().CurrentReward, Economics().FreeCash.Multiplayer * income * multiplier);
        play->Run(0.5);
        EXPECT_EQ(play->IsVisible("FreeCashWidget/Face/Badge"), multiplier > 1);
    };

    // Two offers come at the plain amount, then three and four times as much, then it starts over.
    // The second RunOut in the loop ends the offer untaken, which counts as skipping.
    for (const int multiplier : {1, 1, 3, 4, 1, 1}) {
        expectOffer(multiplier);
        RunOut<FreeCash>();
    }
    // After the two plain offers at the end of the loop the next is threefold. Taking it, unlike
    // skipping, sends the multiplier back to 1.
    expectOffer(3);
    Press("FreeCashWidget");
    Press("GetButton");
    expectOffer(1);

    RunOut<FreeCash>();
    // The income is cleared while waiting, so the next offer would be worth nothing without the
    // lower limit.
    income = 0;
    RunOut<FreeCash>();
    EXPECT_EQ(Find<FreeCash>().CurrentReward, Economics().FreeCash.MinReward);
}

TEST_F(OffersTest, AutoTapCostsItsGemsAndPushesMobsUntilItsTimeIsUp) {
    Start(0, 10);
    // Starts from an empty balance, so the two measurements of 15 seconds can be compared
    // directly.
    const auto earnedInAWhile = [&] {
        Runtime().SetSoftCurrency(0);
        play->Run(15);
        return Runtime().SoftCurrency();
    };
    const LargeNumber unaided = earnedInAWhile();
    const int price = Economics().AutoTap.GemsPrice;
    // One gem short: the press must buy nothing and leave the offer waiting. The screen stays open
    // for the second try.
    Runtime().SetHardCurrency(price - 1);
    Open<AutoTap>("AutoTapWidget");
    play->ExpectText("GemsButton", fmt::format("<sprite=1> {}", price));
    Press("GemsButton");
    EXPECT_EQ((All<AutoTap, Waiting>().Count()), 1);

    Runtime().SetHardCurrency(price);
    Press("GemsButton");
    EXPECT_EQ(Runtime().HardCurrency(), 0);
    play->ExpectVisible("Cursor");
    // While auto tap is active its widget must not open the screen again.
    Press("AutoTapWidget");
    play->ExpectHidden("AutoTapScreen");
    EXPECT_GT(earnedInAWhile(), unaided * 1.5);

    RunOut<AutoTap>();
    play->Run(0.5);
    play->ExpectHidden("Cursor");
    play->ExpectHidden("AutoTapWidget");
}

TEST_F(OffersTest, ALateVideoPaysNothingForAChestOrALevelThatHasGone) {
    options.HasAds = true;
    options.PrepareDevice = [](platform::HeadlessDevice& device) { device.Java().Script.VideoSeconds = 5; };
    Start(0);

    // Free chests play no video, so this repeats until one was requested. The screen is closed
    // right after the tap, and the chest is gone before the video pays.
    do {
        Open<FlyChestPropose>("FlyChest");
        if (play->IsVisible("GetButton/Video")) play->Tap("GetButton");
        Press("CloseButton");
        play->Run(Economics().FlyChest.DestroyDelay);
        EXPECT_TRUE(All<FlyChest>().IsEmpty());
    } while (!std::ranges::count(play->Device().Java().Requests, "rewardedVideoAd"));
    RunOut<FlyChestPropose>();
    // Six seconds outlast the video of five. Its reward belonged to the earlier chest, so the new
    // one must still be there.
    play->Run(6);
    EXPECT_EQ(All<FlyChest>().Count(), 1);

    Open<FreeCash>("FreeCashWidget");
    Press("GetButton");
    EXPECT_EQ(Runtime().SoftCurrency(), 0);
    GoToLevel(0);
    // Taken after the level change and while the video still runs, so a late payment would show as
    // a difference.
    const LargeNumber cash = Runtime().SoftCurrency();
    play->Run(6);
    EXPECT_EQ(Runtime().SoftCurrency(), cash);
}

TEST_F(OffersTest, TheRemoteSwitchKeepsTheFlyingChestAway) {
    // The server value must be in place before the game starts, so it is set while the device is
    // prepared.
    options.PrepareDevice = [](auto& device) { device.RemoteValues().Server["enable_fly_chest"] = false; };
    Start(0);
    GoToLevel(0);
    play->Run(1);
    EXPECT_TRUE(All<FlyChestPropose>().IsEmpty());
}

TEST_F(OffersTest, TheSecondLevelGivesOneChestWhichTheStripShows) {
    Boot([](SaveData& save) {
        SkipStory(save);
        save.LevelIndex = 1;
    });
    const float wait = Config().Rewards().FirstFreeChestTime + 1;
    play->ExpectHidden("RewardChestWidget");
    play->Run(wait);
    play->ExpectVisible("RewardChestWidget");
    play->ExpectHidden("RewardChestWidget/Face/Badge");

    Boot();
    // Waits as long as the first chest took. If the free chest were given once per start, the
    // badge would count 3 after the added one.
    play->Run(wait);
    Service<RewardsService>::Get().AddRewardChest(RewardChestType::Gold);
    play->ExpectText("RewardChestWidget/Face/Badge", "2");
}

}  // namespace
}  // namespace game
