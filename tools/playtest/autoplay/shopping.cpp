/*
 * Works out what a simulated player should buy with its coins and gems, without buying it. Both
 * planners gather wares, rank them and note the winners in a ShoppingList. PlanCoins repeats this
 * on a copy of the holdings that grows with each planned purchase, while PlanGems picks one ware
 * at most. A ware without an upgrade is the next map level when it is priced in coins, and the
 * next passive unlock when it is priced in gems.
 */
#include "playtest/autoplay/shopping.h"

#include "game/bridge/helpers/collections.h"
#include "game/data/config/levels_economics_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/narrative/quests/upgrade_quest.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/upgrades/upgrades_hud_element.h"
#include "playtest/autoplay/game_view.h"
#include "playtest/autoplay/income_estimate.h"

namespace playtest {

using namespace game;

namespace {

// What a level is worth besides its income, as a share of the income: any level leads on to gems and to a prestige.
constexpr double WorthOfAnyLevel = 0.003;
// With no growth in income, CostInTime multiplies the price by 1 + 1 / 0.04 = 26 for a quest's
// level and by about 334 for another, so the quest's level looks some thirteen times cheaper.
constexpr double WorthOfQuestLevel = 0.04;

/// The next level of an upgrade, or with no upgrade the next level of the map.
struct Ware {
    UpgradeType Upgrade;
    LargeNumber Price;
};

std::vector<Ware> WaresOf(const GameView& game, HudElementType panelType, const Holdings& holdings) {
    std::vector<Ware> wares;
    if (!game.CanOpen(panelType)) return wares;

    const auto* panel = game.Hud.GetHudElement<UpgradesHudElement>(panelType);
    for (const UpgradeType type : panel->UpgradeTypes) {
        const UpgradeData& table = game.Config.Upgrades().Item(type);
        // The level to be bought, which must stay below the count: of 10 levels, an upgrade at 8
        // still offers 9, and one at 9 offers nothing.
        const int next = holdings.UpgradeLevels.at(type) + 1;
        // The cell is looked up in the live panel, not in the holdings, so a cell that a planned
        // purchase would open has to wait for a later plan.
        if (next < table.GetLevelsCount() && panel->IsUpgradeCellOpen(type)) {
            wares.push_back({type, table.GetPrice(next).Amount});
        }
    }
    return wares;
}

std::vector<Ware> WaresForCoins(const GameView& game, const Holdings& holdings) {
    std::vector<Ware> wares = WaresOf(game, HudElementType::UpgradesMobs, holdings);
    std::ranges::copy(WaresOf(game, HudElementType::UpgradesAbilities, holdings), std::back_inserter(wares));
    // This price comes from the live game and does not move with the holdings, which is why
    // PlanCoins stops once it has planned a map level.
    if (const LevelEconomicsData* next = game.NextLevel()) wares.push_back({UpgradeType::None, next->UnlockPrice});
    return wares;
}

/// With no upgrade, the next unlock.
std::vector<Ware> WaresForGems(const GameView& game) {
    constexpr HudElementType Panel = HudElementType::UpgradesPassiveEffects;
    std::vector<Ware> wares = WaresOf(game, Panel, {game.Live.UpgradeLevels});
    const PassiveProfitsData& passives = game.Config.Upgrades().PassiveProfitsData;
    // The count of opened unlocks doubles as the index of the next one: with 2 opened, the cost at
    // index 2 is asked for.
    const int opened = static_cast<int>(game.Progress.OpenedPassiveUpgrades.size());
    if (game.CanOpen(Panel) && opened < passives.Counts())
        wares.push_back({UpgradeType::None, passives.GetCost(opened)});
    return wares;
}

void Add(Holdings& holdings, const Ware& ware) {
    ++(ware.Upgrade == UpgradeType::None ? holdings.LevelIndex : holdings.UpgradeLevels.at(ware.Upgrade));
}

bool IsAskedFor(const GameView& game, const Holdings& holdings, UpgradeType type) {
    return std::ranges::any_of(game.Story().ActiveQuests, [&](const Ref<Quest>& active) {
        const auto* quest = dynamic_cast<const UpgradeQuest*>(active.Get());
        // Measured against the planned levels, so the quest's pull ends within a plan: with
        // LevelTo 5 and level 3 now, it favours two levels and no more.
        return quest && quest->UpgradeType == type && holdings.UpgradeLevels.at(type) < quest->LevelTo &&
               !game.Story().IsCompleted(quest->Id);
    });
}

/// In proportion to the time that it takes to earn the price, and then to earn it back.
double CostInTime(const GameView& game, const Holdings& holdings, const Ware& ware) {
    Holdings after = holdings;
    Add(after, ware);
    const double growth = EstimateIncome(game.Config, after) / EstimateIncome(game.Config, holdings) - 1;
    const double besides = IsAskedFor(game, holdings, ware.Upgrade) ? WorthOfQuestLevel : WorthOfAnyLevel;
    // Earning the price takes price / income, and earning it back price / (income * growth). The
    // current income is the same for all the wares compared, so it is left out. A price of 100
    // with 0.097 growth and 0.003 besides costs 100 * (1 + 1 / 0.1) = 1100. A ware that lowers the
    // estimate counts as no growth, which keeps the divisor above zero.
    return ware.Price.ToDouble() * (1 + 1 / (std::max(0.0, growth) + besides));
}

void PlanCoins(const GameView& game, ShoppingList& list) {
    Holdings holdings{game.Live.UpgradeLevels, game.Progress.LevelIndex};
    for (LargeNumber coins = game.Live.SoftCurrency(); !list.HasNextLevel;) {
        const std::vector<Ware> wares = WaresForCoins(game, holdings);
        const auto best =
            std::ranges::min_element(wares, {}, [&](const Ware& ware) { return CostInTime(game, holdings, ware); });
        // When the best ware is too dear the plan ends, even if another is within reach: with 500
        // coins and a best ware at 800, the coins are kept.
        if (best == wares.end() || best->Price > coins) return;

        coins -= best->Price;
        Add(holdings, *best);
        if (best->Upgrade == UpgradeType::None) {
            list.HasNextLevel = true;
        } else {
            ++list.Levels[best->Upgrade];
        }
    }
}

void PlanGems(const GameView& game, ShoppingList& list) {
    // An unlock opens a run of cheap levels, so it is saved up for.
    const auto reluctance = [](const Ware& ware) {
        // An unlock at 90 is weighed as 30 and so beats a level at 40. It must still be paid in
        // full, so with 50 gems nothing is planned.
        return ware.Price.ToDouble() / (ware.Upgrade == UpgradeType::None ? 3 : 1);
    };
    const std::vector<Ware> wares = WaresForGems(game);
    const auto best = std::ranges::min_element(wares, {}, reluctance);
    if (best == wares.end() || best->Price > game.Live.HardCurrency()) return;

    if (best->Upgrade == UpgradeType::None) {
        list.HasPassiveUnlock = true;
    } else {
        list.Levels[best->Upgrade] = 1;
    }
}

}  // namespace

ShoppingList PlanShopping(const GameView& game) {
    ShoppingList list;
    PlanCoins(game, list);
    PlanGems(game, list);
    return list;
}

bool CanAffordAnything(const GameView& game) {
    const auto isAnyWithin = [](const std::vector<Ware>& wares, const LargeNumber& balance) {
        return std::ranges::any_of(wares, [&](const Ware& ware) { return ware.Price <= balance; });
    };
    // Only the upgrade levels are filled in, because WaresForCoins does not read the level index.
    return isAnyWithin(WaresForCoins(game, {game.Live.UpgradeLevels}), game.Live.SoftCurrency()) ||
           isAnyWithin(WaresForGems(game), game.Live.HardCurrency());
}

}  // namespace playtest
