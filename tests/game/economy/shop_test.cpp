/*
 * Checks the shop in the running game, from the purchase call up to the screens that lead to it.
 * The first tests call the service directly and compare the reported results with currencies,
 * settings and progress. The later ones go through the bank and the skins screen, with taps,
 * swipes or a button's click handler. Some purchases are left without an answer on purpose, to see
 * that the rest of the game carries on.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/economy/shop/shop_service.h"
#include "game/game_test.h"
#include "game/save/player_settings_service.h"
#include "game/screens/tabs/pages_scroll.h"
#include "game/ui/bank/bank_hud_element.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

using State = PurchaseResult::PurchaseResultState;
using States = std::vector<State>;

class ShopTest : public GameTest {
protected:
    void SetUp() override { Boot(SkipStory); }

    static ShopService& Shop() { return Service<ShopService>::Get(); }
    static SettingsData& Settings() { return Service<PlayerSettingsService>::Get().SettingsData; }
    static const BaseShopItem& Item(ShopItemType type) { return *Shop().FindShopItem(type); }

    /// Every result that the purchase has reported by the time it returns.
    static States Buy(ShopItemType type, const BaseCostValue& cost) {
        // Shared with the callback, which may be called after this function has returned. What is
        // returned is a copy, so a late result does not show up in it.
        const auto results = std::make_shared<States>();
        Shop().BuyProduct(Item(type), cost,
                          [results](const PurchaseResult& result) { results->push_back(result.purchaseResultState); });
        return *results;
    }

    template <class T>
    static T& Find() {
        return *Scenes::FindComponent<T>(Include::Inactive);
    }
};

TEST_F(ShopTest, EachWayToPayGivesItsResult) {
    CoinsCostValue coins;
    coins.CoinsValue = 10;
    HardCurrencyCostValue gems;
    gems.Value = 10;
    const AdsCostValue video;
    const InAppCostValue money;
    const TicketsCostValue tickets;
    const FreeCostValue nothing;

    constexpr auto product = ShopItemType::OfflineReward1;
    const struct {
        const BaseCostValue& cost;
        int balance;
        bool isOwned;
        States results;
        int spent = 0;
    } cases[] = {
        {coins, 10, false, {State::OK}, 10},
        {coins, 9, true, {State::InsufficientFunds}},
        {coins, 10, true, {State::AlreadyPurchased}},
        {gems, 10, false, {State::OK}, 10},
        {gems, 9, false, {State::InsufficientFunds}},
        {gems, 10, true, {State::AlreadyPurchased}},
        {video, 1, false, {State::OK}, 1},
        {video, 0, false, {}},
        {video, 1, true, {State::AlreadyPurchased}},
        {money, 0, false, {}},
        {money, 0, true, {State::AlreadyPurchased}},
        {nothing, 0, false, {State::OK}},
        {nothing, 0, true, {State::AlreadyPurchased}},
        {tickets, 10, false, {State::Error}},
    };
    for (const auto& [cost, balance, isOwned, results, spent] : cases) {
        SCOPED_TRACE(fmt::format("{} with {}, owned: {}", cost.CostType(), balance, isOwned));
        for (auto& [type, amount] : Runtime().Currencies) amount = balance;
        // Holds the product once if it is owned, and is empty otherwise, which also clears what
        // the row before has bought.
        Settings().OpenedShopItems.assign(isOwned ? 1 : 0, product);
        Progress().OfflineRewardLevel = 0;

        EXPECT_EQ(Buy(product, cost), results);
        // All three balances start out equal, so one sum shows both the right price and that no
        // other currency was touched.
        EXPECT_EQ(Runtime().SoftCurrency() + Runtime().HardCurrency() + Runtime().TicketsCurrency(),
                  3 * balance - spent);
        const bool isSold = results == States{State::OK};
        EXPECT_EQ(Progress().OfflineRewardLevel, isSold ? 1 : 0);
        EXPECT_EQ(Item(product).IsOpen(), isSold || isOwned);
    }

    play->SetNetwork(false);
    // Without a network the request fails at once instead of staying unanswered. The last row has
    // left the product unowned, or this would report AlreadyPurchased.
    EXPECT_EQ(Buy(product, money), States{State::InsufficientFunds});
}

TEST_F(ShopTest, VideosAddUpToAnItemWhoseCoolDownSurvivesRestarts) {
    constexpr auto type = ShopItemType::AdsSoftCurrency;
    // Taken as a plain number, since it is needed after the game has been started anew.
    const double coolDown = Item(type).ResetTimerInHour * 3600.0;
    AdsCostValue videos;
    videos.AdsCount = 2;
    Runtime().SetTicketsCurrency(2);
    // Each call pays for one video with one ticket. The first of the two reports NotOpened, and
    // the second completes the item and sets its progress back to 0.
    EXPECT_EQ(Buy(type, videos), States{State::NotOpened});
    EXPECT_EQ(Buy(type, videos), States{State::OK});
    EXPECT_EQ(Shop().AdsProgressShopItem(Item(type)), 0);
    EXPECT_FALSE(Find<BankHudElement>().HasFreeShopItem());

    // Boot starts the next run at the clock time of this one, so the skipped hours count and about
    // 20 seconds are left.
    play->Skip(coolDown - 20);
    Boot();
    EXPECT_NEAR(ToSeconds(Shop().GetFreeShopItemTimer(type)), 20, 2);
    play->Run(21);
    EXPECT_TRUE(Find<BankHudElement>().HasFreeShopItem());
    EXPECT_TRUE(Settings().FreeOpenedShopItemsTime.empty());

    // This time the whole cooldown passes before the restart, so the item must come up ready
    // without the timer running out in play.
    Shop().RegisterFreeShopItem(Item(type));
    play->Skip(coolDown + 1);
    Boot();
    EXPECT_FALSE(Shop().IsShopItemResets(Item(type)));
}

TEST_F(ShopTest, APurchaseThatIsNeverAnsweredLeavesTheCounterRunning) {
    // Without a ticket the video is really requested, and the request gets no answer here.
    Runtime().SetTicketsCurrency(0);
    Press("BankToggle", 1);
    play->Tap("AdsSoftCurrency/Buy");

    // The money counter must still follow a change made while the purchase is open: 7.77e8 is
    // shown as 777 million.
    Runtime().SetSoftCurrency(7.77e8);
    play->RunFrames(2);
    play->ExpectText("Money", "777");
}

TEST_F(ShopTest, TheLastOfflineUpgradeTakesItsSectionAway) {
    Runtime().SetHardCurrency(100'000);
    Press("BankToggle", 1);
    const GameObject& sections = *Find<BankHudElement>().Object().Find("Body/List/Sections");
    const size_t count = sections.Children().size();

    for (const char* name : {"OfflineReward1", "OfflineReward2", "OfflineReward3"}) {
        // Looked up again in each round, as a purchase may change the tiles. The upgrades sit in
        // the last section, which disappears after the third one.
        const GameObject* button = sections.Children().back()->Find(fmt::format("Tiles/{}/Buy", name));
        ASSERT_TRUE(button) << name;
        // Calls the handler directly, so the button need not be scrolled into view.
        button->RequireComponent<Button>().Clicked();
        play->RunFrames();
    }
    EXPECT_EQ(Progress().OfflineRewardLevel, 3);
    EXPECT_EQ(sections.Children().size(), count - 1);

    // A level change must not bring the section back.
    GoToLevel(1);
    EXPECT_EQ(sections.Children().size(), count - 1);
}

TEST_F(ShopTest, SwipesTurnTheSkinsPages) {
    Press("SkinsWidget", 1);
    // Positions are fractions of the screen. The rows build on each other, each starting from the
    // page that the one before has left. The first two are about equally slow, 0.2 in 2 seconds
    // against 0.65 in 6, so there the distance decides. The short swipes that follow turn the page
    // by their speed.
    const struct {
        float from, to;
        double seconds;
        int page;
    } swipes[] = {
        {0.6f, 0.4f, 2, 0},    // Slow and short.
        {0.85f, 0.2f, 6, 1},   // Slow and far.
        {0.6f, 0.4f, 0.1, 1},  // Past the end.
        {0.4f, 0.6f, 0.1, 0}, {0.6f, 0.4f, 0.02, 1},
    };
    for (const auto& [from, to, seconds, page] : swipes) {
        play->Swipe({from, 0.45f}, {to, 0.45f}, seconds);
        play->Run(1.5);
        const auto& scroll = Find<PagesScroll>();
        EXPECT_EQ(scroll.SelectedPageIndex(), page) << from << " to " << to << " in " << seconds;
        // The content must have come to rest exactly on the page: page 1 lies one width to the
        // left.
        EXPECT_NEAR(scroll.Content().AnchoredPosition().x, -RectOf(scroll).Width() * static_cast<float>(page), 1);
    }
}

TEST_F(ShopTest, TheSkinsScreenOpensAgainAsItFirstDid) {
    // The skin that is worn decides the page on opening: none leads to the first, SkinManRaven to
    // the second.
    const struct {
        std::vector<ShopItemId> bought;
        ShopItemId selected;
        std::string_view heading, hint;
    } players[] = {
        {{}, ShopItemId::None, "乡间伙伴", "向左滑动"},  // A newcomer's: swipe left for more.
        {{ShopItemId::SkinManRaven}, ShopItemId::SkinManRaven, "远方来客", "向右滑动"},  // Swipe right to go back.
    };
    for (const auto& [bought, selected, heading, hint] : players) {
        Settings().BoughtShopItemsIds = bought;
        Settings().SelectedSkinId = selected;
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(fmt::format("{} bought, opening {}", bought.size(), opening));
            Press("SkinsWidget", 1);
            // ExpectText throws when the text differs. Catching that here lets the screen still be
            // closed and the remaining openings be checked.
            EXPECT_NO_THROW(play->ExpectText("Heading", heading));
            EXPECT_NO_THROW(play->ExpectText("Fixed/Hint", hint));
            Press("SkinsOutfitsScreen/Window/CloseButton", 1);
        }
    }
}

TEST_F(ShopTest, SpinsWinEverySkinOfAPageOnce) {
    Settings().BoughtShopItemsIds = {ShopItemId::SkinManRaven};
    Settings().SelectedSkinId = ShopItemId::SkinManRaven;
    Runtime().SetSoftCurrency(1e12);
    Press("SkinsWidget", 1);
    play->ExpectVisible("SkinManRaven/Tick");
    // The screen opens on the page of the worn skin, so a swipe to the right is needed to reach
    // the page with the spin.
    play->Swipe({0.3f, 0.45f}, {0.7f, 0.45f}, 0.1);

    for (int spin = 0; spin < 6; ++spin) {
        play->Run(0.5);
        Press("FirstPage/Spin", 1);
        // Input is blocked while the spin plays, and the next press would be lost before it is
        // back.
        ASSERT_TRUE(play->RunUntil([] { return Ui().IsInputEnabled(); }));
        // A win is put on at once.
        EXPECT_EQ(Settings().SelectedSkinId, Settings().BoughtShopItemsIds.back());
    }
    EXPECT_LT(Runtime().SoftCurrency(), 1e12 - 100'000);
    // Six wins complete the page, so there is nothing left to spin for.
    play->ExpectHidden("FirstPage/Spin");
    Press("SkinPumpkin", 1);
    play->Swipe({0.7f, 0.45f}, {0.3f, 0.45f}, 0.1);
    play->Run(1);
    play->ExpectHidden("SkinManRaven/Tick");
    // Must leave the selection alone, which the check after the restart confirms.
    Press("SkinCardMan", 1);  // Not bought.

    Boot();
    EXPECT_EQ(Settings().SelectedSkinId, ShopItemId::SkinPumpkin);
    const auto& bought = Settings().BoughtShopItemsIds;
    // The set drops duplicates, so 7 means the skin from the start and six different wins.
    EXPECT_EQ(std::set(bought.begin(), bought.end()).size(), 7u);
}

TEST_F(ShopTest, AnUnansweredBonusRequestGivesInputBack) {
    Press("SkinsWidget", 1);
    const GameObject& page = *Find<PagesScroll>().Content().Object().Children().front();
    // Sends the request for the bonus video, which is not answered. The screen must not keep input
    // blocked while it waits.
    page.Find("VideoBonus/GetMoney")->RequireComponent<Button>().Clicked();
    play->Run(1);
    EXPECT_TRUE(Ui().IsInputEnabled());
}

}  // namespace
}  // namespace game
