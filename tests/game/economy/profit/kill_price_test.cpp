/*
 * Checks the price of a kill and the average income per second. The price tests hand PriceKill a
 * cause, an ability and a set of rates, and read back the amount and the critical flag. Chances of
 * 0 and 100 make a single draw certain, while chances in between are judged by counting many
 * draws. The income test needs nothing but its own window.
 */
#include "game/economy/profit/kill_price.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "game/economy/profit/income_window.h"

namespace game {
namespace {

/// Each factor is a prime of its own, so that a price tells which of them went into it.
KillRates PrimeRates(float bonusChance, float criticalChance) {
    return {.BaseProfit = 10,
            .PrestigeMultiplier = 2,
            .Critical = {.Chance = criticalChance, .Multiplier = 17},
            .LevelMultiplier = 5,
            .EquipmentProfitPerMob = 7,
            .AbilityMultiplier = 11,
            .AbilityBonus = {.Chance = bonusChance, .Multiplayer = 13},
            .EquipmentAllProfit = 3};
}

TEST(KillPriceTest, EachCauseGetsItsOwnMultipliers) {
    struct Case {
        DeathCause Cause;
        AbilityType Ability;
        float BonusChance;
        float CriticalChance;
        double Price;
    };
    using enum DeathCause;
    const Random random(1);
    // A fall takes 10 * 2 * 5 * 7 * 3 = 2,100 and ignores the ability bonus even at 100. A meteor
    // rain kill takes 10 * 2 * 3 * 11 * 13 = 8,580, with neither the level nor the per-mob factor.
    // A critical multiplies either kind by 17.
    for (const Case& kill : std::initializer_list<Case>{
             {Fall, AbilityType::None, 100, 0, 2'100},
             {Fall, AbilityType::None, 0, 100, 35'700},
             {Fall, AbilityType::BigMob, 100, 0, 2'100},
             {Jump, AbilityType::BigMob, 100, 0, 60},
             {Jump, AbilityType::BigMob, 0, 100, 1'020},
             {HitByMeteor, AbilityType::BigMob, 100, 0, 60},
             {HitByTentacle, AbilityType::Tentacle, 0, 0, 660},
             {HitByMeteor, AbilityType::MeteorRain, 100, 0, 8'580},
             {SuckedByTornado, AbilityType::Tornado, 0, 100, 11'220},
             {SuckedByHole, AbilityType::HoleWidening, 0, 0, 660},
             {SuckedByHole, AbilityType::HoleWidening, 100, 100, 145'860},
         }) {
        SCOPED_TRACE(NameOf(kill.Cause) + " " + NameOf(kill.Ability));
        const KillPrice price = PriceKill({.DeathCause = kill.Cause, .RelatedAbilityType = kill.Ability},
                                          PrimeRates(kill.BonusChance, kill.CriticalChance));
        EXPECT_NEAR(price.Value.ToDouble(), kill.Price, 0.01);
        EXPECT_EQ(price.IsCritical, kill.CriticalChance == 100);
    }
}

TEST(KillPriceTest, EquipmentAddsWholePointsToTheCriticalChance) {
    const Random random(1);
    const auto criticalsIn10000 = [](float percent, float equipmentFraction) {
        const KillRates rates{.Critical = {.Chance = percent}, .EquipmentCriticalChance = equipmentFraction};
        int count = 0;
        for (int i = 0; i < 10'000; ++i) count += PriceKill({}, rates).IsCritical ? 1 : 0;
        return count;
    };
    EXPECT_EQ(criticalsIn10000(0.99f, 0), 0);
    // The equipment's chance is a fraction and the base chance a percentage, so 0.05 adds 5
    // points: about 500 of 10,000.
    EXPECT_NEAR(criticalsIn10000(0, 0.05f), 500, 70);
    // 0.53f lies slightly below 0.53, so a sum cut to 99 instead of 100 would show up here as
    // missing criticals.
    EXPECT_EQ(criticalsIn10000(47, 0.53f), 10'000);
}

TEST(IncomeWindowTest, AveragesCompletedSecondsOnly) {
    IncomeWindow window(2, 10);
    window.Add(30);
    window.Add(20);
    EXPECT_EQ(window.Average(), 10);
    // The window holds two seconds, both starting at 10, and the 50 added counts once its second
    // is over: (10 + 50) / 2 = 30, then (50 + 0) / 2 = 25, then 0.
    for (const double expected : {30, 25, 0}) {
        window.Shift();
        EXPECT_NEAR(window.Average().ToDouble(), expected, 1e-6);
    }
}

}  // namespace
}  // namespace game
