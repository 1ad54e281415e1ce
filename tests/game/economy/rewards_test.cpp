/*
 * Checks reward chests from the deal to the payout, in the running game. A chest is added to the
 * pending ones, GenerateReward deals cards for the top one, and ClaimReward pays a deal by its
 * hash and removes its chest. The tests cover that path through the service, the draw of rarities
 * by weight, and the screen that shows and pays the same deals.
 */
#include "engine/ui/rect_transform.h"
#include "game/data/config/rewards_data.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/game_test.h"
#include "game/screens/reward_chest/reward_card.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

using testing::ElementsAre;

class RewardsTest : public GameTest {
protected:
    void SetUp() override {
        Boot([](SaveData& save) {
            SkipStory(save);
            // A fractional income, against which the deals must still come out in whole amounts.
            save.LongTermAverageProfitPerSecond = 3.7;
        });
    }

    static RewardsService& Rewards() { return Service<RewardsService>::Get(); }

    /// Top first.
    static std::vector<RewardChestType> Pending() {
        std::vector<RewardChestType> types;
        for (const auto& chest : Rewards().RewardChestSaveContents()) types.push_back(chest.RewardChestType);
        return types;
    }
};

TEST_F(RewardsTest, AClaimPaysOnceAndRemovesTheChestThatWasDealt) {
    Rewards().AddRewardChest(RewardChestType::Wood);
    Rewards().AddRewardChest(RewardChestType::Silver);
    // The deal belongs to the silver chest, which is on top at this moment. The key press then
    // puts a gold one above it, so a claim that simply removed the top chest would take the wrong
    // one.
    const int hash = Rewards().GenerateReward().Hash;
    play->Key(KeyCode::A);
    play->RunFrames();

    Rewards().ClaimReward(hash);
    const size_t won = Progress().InventoryItems.size();
    EXPECT_GT(won, 0);
    // The hash has been used up by the first claim, so this one must change nothing.
    Rewards().ClaimReward(hash);
    EXPECT_EQ(Progress().InventoryItems.size(), won);
    EXPECT_THAT(Pending(), ElementsAre(RewardChestType::Gold, RewardChestType::Wood));

    // The remaining chests and their order must outlast both a level change and a restart.
    GoToLevel(0);
    Boot();
    EXPECT_THAT(Pending(), ElementsAre(RewardChestType::Gold, RewardChestType::Wood));
}

TEST_F(RewardsTest, EveryDealFillsItsSlotsWithAtMostOneWholeAmount) {
    for (const RewardChestData& chest : Config().Rewards().rewardChestDatas) {
        // The newest chest goes on top, so the deals below come from it although the earlier ones
        // are still pending.
        Rewards().AddRewardChest(chest.RewardChestType);
        for (int deal = 0; deal < 200; ++deal) {
            const RewardsContainer dealt = Rewards().GenerateReward();
            ASSERT_EQ(std::ssize(dealt.Rewards), chest.CardCount);
            int currencyCards = 0;
            for (const auto& reward : dealt.Rewards) {
                if (reward->Type != RewardType::Currency) continue;
                const auto& card = static_cast<const CurrencyReward&>(*reward);
                // Soft currency comes in multiples of 5, the other kinds in whole units.
                const double unit = card.CurrencyType == CurrencyType::Soft ? 5 : 1;
                ASSERT_GT(card.Value.ToDouble(), 0);
                ASSERT_EQ(std::fmod(card.Value.ToDouble(), unit), 0) << card.Description;
                // A second currency card in the same deal would raise the count to 2 and fail.
                ASSERT_EQ(++currencyCards, 1);
            }
        }
    }
}

TEST_F(RewardsTest, ADrawBeyondTheWeightsGivesTheCommonest) {
    // The weights add up to 3 of a total of 4. The quarter left over falls to Common, which gives
    // 1,000, 2,000 and 1,000 of 4,000 draws.
    const RewardChestData chest{.RareEquipmentRewards = {{{1}, RarityType::Epic}, {{2}, RarityType::Rare}},
                                .RareTotalWeight = 4};
    std::map<RarityType, int> counts;
    for (int draw = 0; draw < 4000; ++draw) ++counts[chest.GetRandomRare()];
    EXPECT_NEAR(counts[RarityType::Epic], 1000, 120);
    EXPECT_NEAR(counts[RarityType::Rare], 2000, 120);
    EXPECT_NEAR(counts[RarityType::Common], 1000, 120);
}

TEST_F(RewardsTest, TheScreenPaysWhenOpenedAndFliesTheCardsIntoCentredRows) {
    Rewards().AddRewardChest(RewardChestType::Gold);
    Ui().ChangeActiveScreen(UiScreenType::RewardChest);
    play->Run(1);
    // Shown again before it was opened: the chest is dealt anew, and the first cards go.
    Ui().ChangeActiveScreen(UiScreenType::RewardChest);
    play->Run(1);
    EXPECT_THAT(Pending(), ElementsAre(RewardChestType::Gold));

    play->Tap("RewardChestScreen/OpenButton");
    // The payout comes with the tap and does not wait for the cards to finish their flight.
    EXPECT_THAT(Pending(), ElementsAre());
    play->Wait("RewardChestScreen/ContinueButton");
    play->Run(0.5);

    const auto cards = Scenes::FindComponents<RewardCard>();
    ASSERT_EQ(std::ssize(cards), Config().Rewards().GetRewardChestData(RewardChestType::Gold)->CardCount);
    // Sums the x positions of each row, keyed by its y. A row that is centred adds up to 0.
    std::map<float, float> rowBalance;
    for (const RewardCard* card : cards) {
        const Vector2 position = RectOf(*card).AnchoredPosition();
        rowBalance[std::round(position.y)] += std::round(position.x);
    }
    const float height = RectOf(*cards[0]).Height();
    // The map sorts by y, so the lower row comes first: half a card, a whole card and a gap of 30
    // below the top. The keys are rounded and these values are not, so the card's height must make
    // them whole.
    EXPECT_THAT(rowBalance, ElementsAre(testing::Pair(-height * 1.5f - 30, 0), testing::Pair(-height / 2, 0)));

    play->Tap("RewardChestScreen/ContinueButton");
    play->Run(0.25);
    EXPECT_TRUE(Ui().IsHiding(UiScreenType::RewardChest));
    play->Run(1);
    EXPECT_TRUE(Scenes::FindComponents<RewardCard>(Include::Inactive).empty());
}

}  // namespace
}  // namespace game
