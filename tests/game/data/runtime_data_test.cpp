/*
 * Sets up live balances from a save and records what a listener hears while they are written.
 */
#include "game/data/runtime_data.h"

#include "game/save/save_data.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;
using RuntimeDataTest = EngineTest;

TEST_F(RuntimeDataTest, AnnouncesEveryBalanceWriteAndRefusesToOverdraw) {
    using enum CurrencyType;
    SaveData saved;
    // The later of two entries for a currency counts, so the balance is 10: taking 11 is refused,
    // taking 10 leaves 0.
    saved.Currencies = {{Hard, 99}, {Hard, 10}};
    RuntimeData live;
    live.Init(saved);
    std::vector<std::pair<CurrencyType, LargeNumber>> heard;
    const auto listener = live.OnCurrencyUpdate.Connect(
        [&](CurrencyType type) { heard.emplace_back(type, live.GetCurrencyValue(type)); });

    EXPECT_FALSE(live.TryDecrementCurrencyValue(Hard, 11));
    EXPECT_TRUE(live.TryDecrementCurrencyValue(Hard, 10));
    live.SetSoftCurrency(0);
    live.IncrementCurrencyValue(Tickets, -2);

    // The refused attempt is not heard, and an increment may take a balance below zero.
    EXPECT_THAT(heard, ElementsAre(Pair(Hard, 0), Pair(Soft, 0), Pair(Tickets, -2)));
    EXPECT_ANY_THROW(live.ChangeCurrencyValue(None, 1));
}

}  // namespace
}  // namespace game
