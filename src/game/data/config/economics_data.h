/*
 * Holds the tunable numbers of the economy: averages of income, pay for time away, timed offers,
 * the profit boost and prestige. EconomicsData gathers the records, and the FIELDS list of each
 * record names its data members. Some records also declare an OnLoaded that checks the values
 * which may not be zero or empty. Two of them compute as well: OfflineRewardData turns a level
 * number into an entry, and X2ProfitData turns minutes into seconds.
 */
#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/large_number.h"
#include "engine/base/min_max.h"
#include "game/data/ids/shop_ids.h"
#include "game/game.h"

namespace game {

/// The number of periods in the two averages of income.
struct ProfitData {
    int LongTermProfitPerSecondTimePeriodsCount = 0;
    int ShortTermProfitPerSecondTimePeriodsCount = 0;
    FIELDS(LongTermProfitPerSecondTimePeriodsCount, ShortTermProfitPerSecondTimePeriodsCount)
    void OnLoaded(const Content& source) const;
};

// One level of the offline reward. It carries no number of its own: its position in
// offlineRewardLevelDatas is its level, so reordering the entries changes what each level pays.
struct OfflineRewardLevelData {
    float Multiplier = 0;
    /// Minutes.
    int MaxTimeValue = 0;
    FIELDS(Multiplier, MaxTimeValue)
    void OnLoaded(const Content& source) const;
};

/// What time away from the game pays.
struct OfflineRewardData {
    int RewardAdMultiplier = 0;
    int GemPrice = 0;
    int RewardGemMultiplier = 0;
    /// Minutes.
    int MinTimeValue = 0;
    LargeNumber MinRewardValueToShow;
    std::vector<OfflineRewardLevelData> offlineRewardLevelDatas;
    FIELDS(RewardAdMultiplier, GemPrice, RewardGemMultiplier, MinTimeValue, MinRewardValueToShow,
           offlineRewardLevelDatas)
    void OnLoaded(const Content& source) const;

    // The cast makes the count signed, so that LevelsCount() - 1 is -1 for an empty list and does
    // not wrap round to a huge number.
    int LevelsCount() const { return static_cast<int>(offlineRewardLevelDatas.size()); }
    /// The nearest level that exists.
    const OfflineRewardLevelData& operator[](int level) const;
};

struct FreeCashData {
    float ActiveTime = 30;
    float InactiveTime = 40;
    LargeNumber Multiplayer = 60;
    LargeNumber MinReward = 10;
    int ActivateMobsCount = 12;
    FIELDS(ActiveTime, InactiveTime, Multiplayer, MinReward, ActivateMobsCount)
};

/// The profit boost, which is bought in steps of time.
struct X2ProfitData {
    float stepTimeInMinutes = 0;
    int StepCounts = 0;
    int GemsPrice = 0;
    int Multiplayer = 2;
    FIELDS(stepTimeInMinutes, StepCounts, GemsPrice, Multiplayer)
    void OnLoaded(const Content& source) const;

    float StepTimeInSeconds() const { return stepTimeInMinutes * 60; }
    // The length of all steps together. A step of 30 minutes is 1800 seconds, and a StepCounts of
    // 4 makes that 7200.
    float MaxTimeInSeconds() const { return StepTimeInSeconds() * static_cast<float>(StepCounts); }
};

struct AutoTapData {
    float WaitingTime = 30;
    float ActiveTime = 60;
    float InactiveTime = 40;
    // Has to stay above zero. At the defaults an ActiveTime of 60 has room for about 200 of these
    // delays.
    float TapDelayTime = 0.3f;
    int GemsPrice = 10;
    int ActivateMobsCount = 25;
    FIELDS(WaitingTime, ActiveTime, InactiveTime, TapDelayTime, GemsPrice, ActivateMobsCount)
    void OnLoaded(const Content& source) const;
};

struct ExtraGemsData {
    float ActiveTime = 30;
    float InactiveTime = 40;
    int Count = 10;
    FIELDS(ActiveTime, InactiveTime, Count)
};

/// The chest that drifts across the level.
struct FlyChestData {
    struct ChanceData {
        // The type is qualified because the member of the same name hides it inside the struct.
        game::CostType CostType = game::CostType::Coins;
        float Weight = 0;
        FIELDS(CostType, Weight)
    };

    std::vector<MinMaxVector3> SpawnPositions;
    // Starts at a zero that OnLoaded does not accept, so content has to give a value. The same
    // goes for SpawnPositions and RandomCost, which start empty.
    float ActiveTime = 0;
    float SpawnDelay = 0;
    float DestroyDelay = 0.6f;
    int FreeRewardsCount = 3;
    LargeNumber Multiplayer = 60;
    LargeNumber MinReward = 10;
    std::vector<ChanceData> RandomCost;
    int ActivateMobsCount = 0;
    FIELDS(SpawnPositions, ActiveTime, SpawnDelay, DestroyDelay, FreeRewardsCount, Multiplayer, MinReward, RandomCost,
           ActivateMobsCount)
    void OnLoaded(const Content& source) const;
};

/// Income, offers and prestige. Times are in seconds unless they say otherwise.
struct EconomicsData {
    ProfitData Profit;
    OfflineRewardData OfflineReward;
    FreeCashData FreeCash;
    X2ProfitData X2Profit;
    AutoTapData AutoTap;
    game::ExtraGemsData ExtraGemsData;
    FlyChestData FlyChest;
    int NoAds24HoursBonusValue = 0;
    LargeNumber InterstitialMultiplayer = 15;
    /// Prestige goes by the money spent on upgrades, not by the balance.
    bool IsPrestigeUsingSpentCurrency = false;
    LargeNumber StartCurrencyAfterPrestige = 200;
    FIELDS(Profit, OfflineReward, FreeCash, X2Profit, AutoTap, ExtraGemsData, FlyChest, NoAds24HoursBonusValue,
           InterstitialMultiplayer, IsPrestigeUsingSpentCurrency, StartCurrencyAfterPrestige)
};

}  // namespace game
