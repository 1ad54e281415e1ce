/*
 * Checks the economy's numbers in the OnLoaded methods, which pass each value with its field name,
 * and resolves an offline reward level. The lookup by level depends on the check that the list has
 * entries.
 */
#include "game/data/config/economics_data.h"

#include "game/data/checks.h"

namespace game {

void ProfitData::OnLoaded(const Content& source) const {
    RequirePositive(source, "LongTermProfitPerSecondTimePeriodsCount", LongTermProfitPerSecondTimePeriodsCount);
    RequirePositive(source, "ShortTermProfitPerSecondTimePeriodsCount", ShortTermProfitPerSecondTimePeriodsCount);
}

void OfflineRewardLevelData::OnLoaded(const Content& source) const {
    RequirePositive(source, "MaxTimeValue", MaxTimeValue);
}

void OfflineRewardData::OnLoaded(const Content& source) const {
    RequireEntries(source, "offlineRewardLevelDatas", offlineRewardLevelDatas);
}

const OfflineRewardLevelData& OfflineRewardData::operator[](int level) const {
    // With three levels, -1 gives entry 0 and 7 gives entry 2. An empty list would put the upper
    // bound at -1, below the lower one, which std::clamp does not allow.
    return offlineRewardLevelDatas[std::clamp(level, 0, LevelsCount() - 1)];
}

void X2ProfitData::OnLoaded(const Content& source) const {
    // Both factors of MaxTimeInSeconds have to be above zero, or the boost would have no length.
    RequirePositive(source, "stepTimeInMinutes", stepTimeInMinutes);
    RequirePositive(source, "StepCounts", StepCounts);
}

void AutoTapData::OnLoaded(const Content& source) const {
    RequirePositive(source, "ActiveTime", ActiveTime);
    RequirePositive(source, "TapDelayTime", TapDelayTime);
}

void FlyChestData::OnLoaded(const Content& source) const {
    RequireEntries(source, "SpawnPositions", SpawnPositions);
    RequireEntries(source, "RandomCost", RandomCost);
    RequirePositive(source, "ActiveTime", ActiveTime);
}

}  // namespace game
