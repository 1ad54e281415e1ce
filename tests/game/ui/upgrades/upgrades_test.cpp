/*
 * Tests the upgrade shop in a booted game, partly through its service and partly by tapping the
 * HUD. Expected prices and rewards are read from the config tables, so the tests state rules
 * rather than fixed sums. A test first sets level and balance directly in the runtime data, then
 * buys, then compares level, currency, analytics or panel state. Tests that tap must open a panel
 * with Open first, since its buttons are reached through the toggle.
 */
#include <filesystem>

#include "engine/ui/scroll_view.h"
#include "game/data/config/upgrades_data.h"
#include "game/game_test.h"
#include "game/ui/control_panel/control_panel_hud_element.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/ui_service.h"
#include "game/ui/upgrades/upgrades_hud_element.h"

namespace game {
namespace {

using enum UpgradesMultiplier;

constexpr auto Mobs = UpgradeType::MobsCount;

/// The game with a balance that only the test and its purchases change.
class UpgradesTest : public GameTest {
protected:
    // The gameplay state is set after Boot has returned, so it replaces whatever state the start
    // left behind.
    void SetUp() override {
        Boot(SkipStory);
        Runtime().GameplayState = GameplayState::None;
    }

    static UpgradesShopService& Shop() { return Service<UpgradesShopService>::Get(); }
    static const UpgradeData& Table() { return Config().Upgrades().Item(Mobs); }
    // A reference into the runtime data: assigning to it moves the level without a payment, a
    // reward or an event.
    static int& Level() { return Runtime().UpgradeLevels.at(Mobs); }
    static UpgradesHudElement& Panel(HudElementType type = HudElementType::UpgradesMobs) {
        return *Hud().GetHudElement<UpgradesHudElement>(type);
    }
    static ScrollView& List(HudElementType type = HudElementType::UpgradesMobs) {
        return *Panel(type).Object().GetComponentInChildren<ScrollView>();
    }

    // Adds up the prices of the levels from first to last, both included. The price of level n is
    // what it costs to reach n, so going from level 2 to 5 costs PriceOfLevels(3, 5). If last is
    // below first, the sum stays zero.
    static LargeNumber PriceOfLevels(int first, int last) {
        LargeNumber sum;
        for (int level = first; level <= last; ++level) sum += Table().GetPrice(level).Amount;
        return sum;
    }

    // Runs half a second on either side of the tap, so the caller sees the HUD after it has had
    // time to settle and not in the frame of the tap.
    void Open(std::string_view toggle) {
        play->Wait(toggle);
        play->Run(0.5);
        play->Tap(toggle);
        play->Run(0.5);
    }
};

TEST_F(UpgradesTest, APurchaseTakesTheLevelsThatItsSizeTheTableAndTheBalanceAllow) {
    const int last = Table().GetLevelsCount() - 1;
    // The count is what the shop offers, even if it cannot be paid. X10 one short of its price
    // still quotes ten levels and buys none. Max shrinks to what the balance covers, so one short
    // of levels 3 to 5 buys just 3 and 4, but with no money it still quotes one level. Near the
    // end of the table both sizes shrink to the levels left, and at or beyond the last level the
    // count is 0.
    const struct {
        int level;
        UpgradesMultiplier size;
        LargeNumber balance;
        int count;
        bool isPaid;
    } cases[] = {
        {2, X1, PriceOfLevels(3, 3), 1, true},
        {2, X10, PriceOfLevels(3, 12) - 1, 10, false},
        {2, Max, 0, 1, false},
        {2, Max, PriceOfLevels(3, 5), 3, true},
        {2, Max, PriceOfLevels(3, 5) - 1, 2, true},
        {last - 2, X10, 1e14, 2, true},
        {last - 3, Max, 1e14, 3, true},
        {last, X1, 1e14, 0, false},
        {last + 5, Max, 1e14, 0, false},
    };
    for (const auto& [level, size, balance, count, isPaid] : cases) {
        SCOPED_TRACE(fmt::format("{} at level {} with {}", size, level, balance));
        Level() = level;
        Runtime().SetSoftCurrency(balance);
        // With a count of 0 the range runs from level + 1 to level, which is empty, so the
        // expected price is zero.
        const LargeNumber price = PriceOfLevels(level + 1, level + count);
        const auto currency = count > 0 ? CurrencyType::Soft : CurrencyType::None;

        // The quote is compared before the purchase, because buying changes the level and balance
        // that it depends on.
        EXPECT_EQ(Shop().GetUpgradePurchase(Mobs, size), (UpgradePurchase{{currency, price}, count}));
        EXPECT_EQ(Shop().TryBuyUpgrade(Mobs, size), isPaid);
        EXPECT_EQ(Level(), isPaid ? level + count : level);
        EXPECT_EQ(Runtime().SoftCurrency(), isPaid ? balance - price : balance);
    }
    EXPECT_THROW(Shop().GetUpgradePurchase(Mobs, None), std::invalid_argument);
}

TEST_F(UpgradesTest, EveryLevelAndEveryTwentiethIsReported) {
    Level() = 0;
    // Exactly enough for 45 levels, so Max stops at 45 with nothing left over.
    Runtime().SetSoftCurrency(PriceOfLevels(1, 45));
    auto& events = play->Device().OnlineAnalytics().Events;
    // Drops what the boot has reported, so that the indices below count from the purchase.
    events.clear();

    ASSERT_TRUE(Shop().TryBuyUpgrade(Mobs, Max));
    // One event for each of the 45 levels, then one each for passing 20 and 40: 45 + 2 = 47. The
    // milestones follow all the level events, which puts them at indices 45 and 46.
    ASSERT_EQ(events.size(), 47u);
    EXPECT_EQ(events[44], (platform::RecordedEvent{"buy_upgrade_mobscount", {{"value", "45"}, {"level", "0"}}}));
    EXPECT_EQ(events[45].Name, "buy_upgrade_20");
    EXPECT_EQ(events[46].Name, "buy_upgrade_40");
    EXPECT_EQ(Progress().CurrentUpgradesSum, 45);
}

TEST_F(UpgradesTest, HoldingBuysEverFasterUnfoldsTheFamilyAndLeavesTheListFreeToScroll) {
    Level() = 0;
    Runtime().SetSoftCurrency(1e9);
    Open("MobsToggle");
    play->ExpectHidden("MobSpawnCooldown/Buy");
    // Measured before the first purchase, while the rest of the family is still folded away.
    const float foldedHeight = List().ContentRect().Height();

    // At 0, 0.5, 0.85, 1.1, 1.2 and 1.3 seconds.
    play->Hold("MobsCount/Buy", 1.36);
    // The gaps between purchases shrink from 0.5 to 0.35, 0.25 and then 0.1 seconds. Letting go at
    // 1.36 therefore falls after the sixth purchase and before one at 1.4.
    EXPECT_EQ(Level(), 6);
    // A fresh tap buys exactly one level, so nothing of the hold's speed carries over.
    play->Tap("MobsCount/Buy");
    EXPECT_EQ(Level(), 7);
    play->RunFrames();
    EXPECT_TRUE(List().IsEnabled());

    play->ExpectVisible("MobSpawnCooldown/Buy");
    const float unfoldedHeight = List().ContentRect().Height();
    EXPECT_GT(unfoldedHeight, foldedHeight);
    GoToLevel(0);
    // The family stays unfolded when the level is loaded anew.
    EXPECT_NEAR(List().ContentRect().Height(), unfoldedHeight, 0.1);
}

TEST_F(UpgradesTest, OnlyTheLevelReachedPaysItsGems) {
    // Starting at 11 keeps reached - 10 at 1 or more in the loop below.
    int rewarded = 11;
    while (Table().GetReward(rewarded) == 0) ++rewarded;
    Runtime().SetSoftCurrency(1e12);
    Runtime().SetHardCurrency(0);
    Open("MobsToggle");
    play->Tap("X10");

    // The first purchase of ten jumps over the rewarded level and the second lands on it. If 20
    // were rewarded, they would go from 11 to 21 and from 10 to 20. The gems are not reset in
    // between, so the second check also fails if passing over the level had paid something.
    for (const int reached : {rewarded + 1, rewarded}) {
        Level() = reached - 10;
        play->Tap("MobsCount/Buy");
        EXPECT_EQ(Runtime().HardCurrency(), Table().GetReward(reached));
    }

    // One level is left, so the X10 tap buys just that one and the button turns to its full state.
    Level() = Table().GetLevelsCount() - 2;
    play->Tap("MobsCount/Buy");
    play->ExpectText("MobsCount/Buy", "已满");
    play->ExpectHidden("MobsCount/Buy/Pointer");
}

TEST_F(UpgradesTest, OnePanelIsOpenAtATimeAndNoneAfterALevelChange) {
    Runtime().SetSoftCurrency(1e9);
    Open("MobsToggle");
    play->ExpectHidden("MobsToggle/Pointer");
    Open("AbilitiesToggle");
    play->ExpectHidden("MobsPanel");
    // The pointer returns once the panel is closed and something is affordable, and goes again
    // when the balance drops to zero.
    play->ExpectVisible("MobsToggle/Pointer");
    Runtime().SetSoftCurrency(0);
    play->ExpectHidden("MobsToggle/Pointer");

    // A copy, so that it keeps the order from before the level change.
    const std::vector<UpgradeType> types = Panel().UpgradeTypes;
    GoToLevel(0);
    EXPECT_EQ(ControlPanelHudElement::Of(Hud()).CurrentControlPanelItem(), nullptr);
    EXPECT_EQ(Panel().UpgradeTypes, types);

    Open("AbilitiesToggle");
    play->Tap("AbilitiesPanel/CloseButton");
    play->Run(0.5);
    play->ExpectHidden("AbilitiesPanel");
}

TEST_F(UpgradesTest, ALockedToggleIgnoresTapsUntilItIsUnlocked) {
    Progress().OpenedControlItems.clear();
    // The second boot brings up the HUD with the cleared list, which leaves the toggle locked. The
    // unlock further down takes effect without another boot.
    Boot();
    Open("PassivesToggle");
    EXPECT_TRUE(Hud().IsHudElementHidden(HudElementType::UpgradesPassiveEffects));

    ControlPanelHudElement::Of(Hud()).UnlockControlPanelItem(HudElementType::UpgradesPassiveEffects);
    Open("PassivesToggle");
    play->ExpectVisible("UnlockArea/Unlock");
}

TEST_F(UpgradesTest, GemsUnlockThePassiveUpgradesOneByOne) {
    const PassiveProfitsData& passives = Config().Upgrades().PassiveProfitsData;
    // A reference to the live list, so it grows with each unlock in the loop.
    const std::vector<UpgradeType>& opened = Progress().OpenedPassiveUpgrades;
    Runtime().SetHardCurrency(passives.GetCost(0) - 1);
    Open("PassivesToggle");
    play->Tap("UnlockArea/Unlock");
    EXPECT_TRUE(opened.empty());

    for (int count = 0; count < passives.Counts(); ++count) {
        Runtime().SetHardCurrency(passives.GetCost(count));
        play->Tap("UnlockArea/Unlock");
        // Checked before any further time runs: the unlock must not wait for the scrolling that
        // follows it.
        EXPECT_EQ(std::ssize(opened), count + 1) << "recorded with its payment";
        EXPECT_EQ(Runtime().HardCurrency(), 0);
        // Lets the scrolling end, since input is off until then and the next tap would be lost.
        play->Run(0.5);
    }
    // The first unlocks follow the order in the config. The rest may come in any order, but the
    // set below proves that none comes twice.
    EXPECT_TRUE(std::ranges::equal(passives.LinearOpenedUpgrades,
                                   std::span(opened).first(passives.LinearOpenedUpgrades.size())));
    EXPECT_EQ(std::ssize(std::set(opened.begin(), opened.end())), passives.Counts());
    EXPECT_EQ(Panel(HudElementType::UpgradesPassiveEffects).UpgradeTypes, opened);
    EXPECT_TRUE(Ui().IsInputEnabled());
    play->ExpectHidden("UnlockArea");
    play->ExpectHidden("LockedCell");

    const int level = Runtime().UpgradeLevels.at(opened.back());
    Runtime().SetHardCurrency(1e6);
    play->Run(1);
    play->Tap(fmt::format("{}/Buy", opened.back()));
    EXPECT_EQ(Runtime().UpgradeLevels.at(opened.back()), level + 1);
}

/// A player with half the passive upgrades unlocked and gems to spare.
class LateUpgradesTest : public UpgradesTest {
protected:
    // Replaces the base setup instead of extending it. The save has to lie in the data folder
    // before the first boot reads it, and the gameplay state stays as that boot leaves it.
    void SetUp() override {
        std::filesystem::copy("tests/fixtures/saves/late", data.Path());
        Boot();
    }

    /// Its top and bottom, in the list's viewport.
    static std::pair<float, float> InView(const engine::RectTransform& rect, const ScrollView& list) {
        // Goes through world space, so that a cell nested in the scrolled content can be compared
        // with the viewport's own rectangle.
        const auto y = [&](float localY) {
            return list.Viewport().InverseTransformPoint(rect.TransformPoint({0, localY, 0})).y;
        };
        return {y(rect.LocalRect().Max.y), y(rect.LocalRect().Min.y)};
    }
};

TEST_F(LateUpgradesTest, EachUnlockScrollsUntilTheWholeNewCellIsInSight) {
    constexpr auto Passives = HudElementType::UpgradesPassiveEffects;
    const std::vector<UpgradeType>& opened = Progress().OpenedPassiveUpgrades;
    ASSERT_EQ(opened.size(), 3u);
    Open("PassivesToggle");

    // The first of these slots begins just above the bottom edge of the list in sight, so only a sliver of it shows.
    for (size_t count = 4; count <= 6; ++count) {
        SCOPED_TRACE(fmt::format("unlock {}", count));
        const float before = List(Passives).NormalizedPosition().y;
        play->Tap("UnlockArea/Unlock");
        EXPECT_FALSE(Ui().IsInputEnabled()) << "while it scrolls";
        play->Run(0.5);
        ASSERT_EQ(opened.size(), count);
        EXPECT_TRUE(Ui().IsInputEnabled());
        // The vertical position falls as the list scrolls towards its end.
        EXPECT_LT(List(Passives).NormalizedPosition().y, before);

        const BaseUpgradeCell* cell = Panel(Passives).TryGetUpgradeCell(opened.back());
        ASSERT_NE(cell, nullptr);
        const auto [top, bottom] = InView(cell->RectTransform(), List(Passives));
        const Rect view = List(Passives).Viewport().LocalRect();
        // The y axis points up, so the top is held against the maximum and the bottom against the
        // minimum, with 0.01 allowed for rounding.
        EXPECT_LE(top, view.Max.y + 0.01f);
        EXPECT_GE(bottom, view.Min.y - 0.01f);
    }
}

}  // namespace
}  // namespace game
