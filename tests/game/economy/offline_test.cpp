/*
 * Checks what a player earns while away: the offline reward, paid for whole minutes through one of
 * three buttons, and double profit, paid for the seconds that it still covered. An absence is made
 * either by starting the game with an older closing time in the save or by pausing, moving the
 * clock and resuming. The income per second is fixed at a round figure, so the expected amounts
 * can be computed from the configuration.
 */
#include "game/data/config/economics_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/economy/offline/offline_reward.h"
#include "game/economy/offline/x2_profit.h"
#include "game/game_test.h"

namespace game {
namespace {

constexpr double Income = 100;
constexpr int X2ProfitId = 300;

class OfflineTest : public GameTest {
protected:
    /// Starts the game so many seconds after it was closed, with double profit opened and so much of it left.
    void ComeBackAfter(double seconds, float boosterTime = 0) {
        Boot([&](SaveData& save) {
            SkipStory(save);
            // A negative number of seconds puts the last session into the future, as after the
            // clock was set back.
            save.LastSessionTimeUtc = options.Clock - FromSeconds(seconds);
            save.LongTermAverageProfitPerSecond = Income;
            // Without ads the single ticket pays for the button that would otherwise play a video.
            save.Currencies = {{CurrencyType::Hard, 1000}, {CurrencyType::Tickets, options.HasAds ? 0 : 1}};
            save.Openables = {{X2ProfitId, true}};
            save.X2Profits = {{X2ProfitId, boosterTime}};
        });
    }

    static const OfflineRewardData& Data() { return Config().Economics().OfflineReward; }
    static double RewardFor(int minutes) {
        const float upgrade = Runtime().ValueOf(Config().Upgrades().OfflineRewardMultiplayer);
        // Follows the order of the game's own calculation, since most checks compare exactly and
        // another grouping of the factors could shift the rounding.
        return std::ceil(Income * (Data()[0].Multiplier * upgrade) * minutes * 60);
    }
    static double Cash() { return Runtime().SoftCurrency().ToDouble(); }
    static float& BoosterTime() { return All<X2Profit>().First().Get<X2Profit>().CurrentTime; }
};

TEST_F(OfflineTest, AnHourAwayIsPaidOnceByEachButton) {
    for (const std::string_view button : {"PlainButton", "AdsButton", "GemsButton"}) {
        SCOPED_TRACE(button);
        // Thirty seconds short of the hour leaves room for starting up. Begun minutes count in
        // full, so 59.5 minutes are paid as 60.
        ComeBackAfter(3600 - 30);
        play->Wait(button);
        play->ExpectText("AdsButton/Label", fmt::to_string(Data().RewardAdMultiplier));
        play->ExpectText("GemsButton/Factor", fmt::to_string(Data().RewardGemMultiplier));
        Press(button);

        const bool isByGems = button == "GemsButton";
        const int factor = isByGems                ? Data().RewardGemMultiplier
                           : button == "AdsButton" ? Data().RewardAdMultiplier
                                                   : 1;
        EXPECT_EQ(Runtime().HardCurrency(), 1000 - (isByGems ? Data().GemPrice : 0));
        // After a restart the reward must not be offered again, and the amount collected must have
        // been kept.
        Boot();
        play->Run(1);
        play->ExpectHidden("OfflineRewardScreen");
        EXPECT_EQ(Cash(), RewardFor(60) * factor);
    }
}

TEST_F(OfflineTest, APauseIsPaidInWholeMinutesBetweenTheLeastAndTheMost) {
    ComeBackAfter(0);
    const int least = Data().MinTimeValue;
    const int most = Data()[0].MaxTimeValue;
    // A clock set back pays nothing, and so does a pause below the minimum. One second beyond the
    // minimum already counts as another minute, and ten times the maximum is cut to the maximum.
    const std::pair<double, int> cases[] = {
        {-3600, 0}, {(least - 1) * 60 - 1, 0}, {least * 60 + 1, least + 1}, {most * 600, most}};

    for (const auto& [seconds, paidMinutes] : cases) {
        SCOPED_TRACE(seconds);
        Runtime().SetSoftCurrency(0);
        play->Pause();
        play->Skip(seconds);
        // Set after the pause and right before resuming, so that the reward is computed from this
        // income and not from what the game has averaged meanwhile.
        Progress().LongTermAverageProfitPerSecond = Income;
        play->Resume();
        play->Run(1);
        if (paidMinutes > 0) Press("PlainButton");
        EXPECT_EQ(Cash(), RewardFor(paidMinutes));
        EXPECT_FALSE(Progress().LastSessionTimeUtc);
    }
}

TEST_F(OfflineTest, TheRewardWaitsForAnOpenPanel) {
    ComeBackAfter(0);
    Press("MobsToggle");
    play->Pause();
    play->Skip(3600);
    play->Resume();
    play->Run(1);
    play->ExpectHidden("OfflineRewardScreen");
    // The second press closes the panel, and the reward that was held back must then appear
    // without another pause.
    Press("MobsToggle");
    play->ExpectVisible("OfflineRewardScreen");
}

TEST_F(OfflineTest, AVideoThatEndsAfterTheRewardWasCollectedPaysNothing) {
    options.HasAds = true;
    options.PrepareDevice = [](platform::HeadlessDevice& device) { device.Java().Script.VideoSeconds = 3; };
    ComeBackAfter(3600 - 30);
    Press("AdsButton");
    // The plain reward is collected while the video of three seconds still plays. When it ends,
    // the balance must stay at the single amount.
    Press("PlainButton");
    play->Run(4);
    EXPECT_EQ(Cash(), RewardFor(60));
}

TEST_F(OfflineTest, DoubleProfitPaysForThePartOfTheAbsenceThatItCovered) {
    struct Case {
        double Away;
        float Left;
        double Covered;
    };
    // The covered time is the smaller of absence and time left: 90 seconds away with 60 left pays
    // 60 * 100 = 6000, and 60 away with 200 left keeps 140. A negative absence pays and uses up
    // nothing.
    for (const Case& test : {Case{90, 60, 60}, Case{60, 200, 60}, Case{-900, 60, 0}}) {
        SCOPED_TRACE(test.Away);
        ComeBackAfter(test.Away, test.Left);
        // The booster also runs while the game starts, so the tolerance is the time played so far
        // plus a little.
        const double startUp = play->Elapsed() + 0.1;
        EXPECT_NEAR(Cash(), Income * test.Covered, Income * startUp);
        EXPECT_NEAR(BoosterTime(), test.Left - test.Covered, startUp);
    }
}

TEST_F(OfflineTest, DoubleProfitIsBoughtInStepsUpToItsMaximumAndRunsOut) {
    ComeBackAfter(0);
    const X2ProfitData& booster = Config().Economics().X2Profit;
    Press("X2ProfitWidget");
    play->ExpectText("GemsButton", fmt::format("<sprite=1> {}", booster.GemsPrice));
    EXPECT_EQ(Runtime().X2ProfitMultiplayer, 1);

    Press("AdsButton");
    EXPECT_NEAR(BoosterTime(), booster.StepTimeInSeconds(), 1);
    EXPECT_EQ(Runtime().X2ProfitMultiplayer, 2) << "Its name and its pictures say double";
    // Together with the step already bought this is one more than StepCounts. Each press costs
    // gems, while the time is capped at the maximum, as checked after the level change.
    for (int step = 0; step < booster.StepCounts; ++step) Press("GemsButton");
    EXPECT_EQ(Runtime().HardCurrency(), 1000 - booster.GemsPrice * booster.StepCounts);
    EXPECT_LT(booster.MaxTimeInSeconds(), 3600) << "The timer shows no hours";

    GoToLevel(0);
    EXPECT_NEAR(BoosterTime(), booster.MaxTimeInSeconds(), 3);
    // After a second about 95.9 seconds are left, and the timer drops the fraction: 95 seconds are
    // 01:35.
    BoosterTime() = 96.9f;
    play->Run(1);
    play->ExpectText("X2ProfitWidget", "01:35");
    BoosterTime() = 0.5f;
    play->Run(1);
    EXPECT_EQ(Runtime().X2ProfitMultiplayer, 1);
}

}  // namespace
}  // namespace game
