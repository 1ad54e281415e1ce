/*
 * Sets up a level's starting money and keeps the runtime values that show how near the next level
 * and the next prestige are. The map flag is recomputed on each run, while prestige progress
 * changes only at the start and when soft currency does.
 */
#include "game/economy/progression/progression_systems.h"

#include "game/bridge/helpers/collections.h"
#include "game/data/config/levels_economics_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/level_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/economy/progression/prestige_price.h"
#include "game/save/save_data.h"

namespace game {

void StartCurrencySystem::Init() {
    // Sets the saved flag and reads its old value in one step, so a later start returns here.
    if (std::exchange(saveData->IsStartCurrencyWasGiven, true)) return;
    runtimeData->IncrementCurrencyValue(CurrencyType::Soft, levelData->StartCurrencyValue);
    runtimeData->IncrementCurrencyValue(CurrencyType::Tickets, levelData->StartTicketValue);
}

void LevelsMapSystem::Init() {
    // The way to the map is shown again until a level has been bought there.
    auto& completed = saveData->NarrativeProgress.CompletedTutorialsIds;
    if (!Contains(completed, TutorialId::BuyNextLevel)) std::erase(completed, TutorialId::OpenLevelsMap);
    Run();
}

void LevelsMapSystem::Run() {
    // The table's last entry prices a level that is still to come.
    const auto& levels = staticData->LevelsEconomics().Levels;
    // With five entries, the last index that can be unlocked is 3, because index 4 is the one
    // still to come.
    const int next = saveData->LevelIndex + 1;
    runtimeData->CanUnlockNextLevel =
        next < std::ssize(levels) - 1 && runtimeData->SoftCurrency() >= levels[next].UnlockPrice;
}

void PrestigeSystem::Init() {
    const PrestigeUpgradeData& ladder = staticData->Upgrades().PrestigeUpgradeData;
    const int level = saveData->PrestigeLevel;
    runtimeData->PrestigeLevel = level;
    runtimeData->PrestigeMultiplayer = ladder.Item(level);
    // Needs the runtime level set above, from which the price is worked out.
    nextPrestigeStateCost = NextPrestigePrice(*staticData, *runtimeData);

    UpdateProgress();
    currencyListener = runtimeData->OnCurrencyUpdate.Connect([this](CurrencyType type) {
        if (type == CurrencyType::Soft) UpdateProgress();
    });
}

void PrestigeSystem::UpdateProgress() {
    const LargeNumber reached = PrestigeFunds(*staticData, *runtimeData);
    // Funds beyond the price still give 1: 300 against 200 is clamped from 1.5.
    runtimeData->PrestigePercent =
        static_cast<float>(std::clamp((reached / nextPrestigeStateCost).ToDouble(), 0.0, 1.0));
}

}  // namespace game
