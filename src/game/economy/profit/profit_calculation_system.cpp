/*
 * Turns waiting kills and the number of mobs into currency, and measures the income as it goes. A
 * kill's entity ages until its delay has passed, is priced by PriceKill from the rates gathered
 * here, and leaves a credit and a request for floating text behind. Both sources of soft currency
 * feed the same two windows, whose averages go back into the save on each run. Payments must
 * therefore come before ProcessProfitPerSecond, or a frame's income would miss the figures
 * published in that frame.
 */
#include "game/economy/profit/profit_calculation_system.h"

#include "engine/base/time.h"
#include "game/data/config/abilities_data.h"
#include "game/data/config/economics_data.h"
#include "game/data/config/levels_economics_data.h"
#include "game/data/config/mobs_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/economy/equipment/equipment_service.h"
#include "game/economy/profit/kill_price.h"
#include "game/save/save_data.h"

namespace game {

void ProfitCalculationSystem::Init() {
    const ProfitData& config = staticData->Economics().Profit;
    // Both windows must be built from the saved averages before ProcessProfitPerSecond runs below,
    // because it writes the windows' averages back over those same saved values.
    shortTermProfitPerSecondTimePeriods = {config.ShortTermProfitPerSecondTimePeriodsCount,
                                           saveData->ShortTermAverageProfitPerSecond};
    longTermProfitPerSecondTimePeriods = {config.LongTermProfitPerSecondTimePeriodsCount,
                                          saveData->LongTermAverageProfitPerSecond};
    ProcessProfitPerSecond();
    UpdateSoftCurrencySpentOnUpgrades();
}

void ProfitCalculationSystem::Run() {
    ProcessProfitPoints();
    ProcessBackgroundProfit();
    ProcessProfitPerSecond();
    UpdateSoftCurrencySpentOnUpgrades();
}

void ProfitCalculationSystem::ProcessProfitPoints() {
    for (auto [entity, point] : profitPoints) {
        point.CurrentTime += Time::Delta();
        // The delay depends on the cause of death. A point that is not yet due keeps its
        // accumulated time and is looked at again on the next run.
        if (point.CurrentTime < staticData->Mobs().DyingProfitDelays[point.DeathCause]) continue;

        // The test keeps the count from going below zero when more mobs die than it started with.
        if (saveData->CurrentMobsInitialCount > 0) --saveData->CurrentMobsInitialCount;
        PayForKill(point);
        TryDropGems(point);
        // Removed last, since the calls above still read the point, and removed at all so that the
        // kill is not paid again on the next run.
        entity.Remove<ProfitPoint>();
    }
}

void ProfitCalculationSystem::PayForKill(const ProfitPoint& point) {
    const KillPrice price = PriceKill(point, GetKillRates(point));
    // With a price of 10 and a multiplier of 2, the balance, the short-term window and the
    // floating text get 20, while the long-term window gets 10.
    const LargeNumber credited = price.Value * runtimeData->X2ProfitMultiplayer;
    longTermProfitPerSecondTimePeriods.Add(price.Value);
    shortTermProfitPerSecondTimePeriods.Add(credited);
    runtimeData->IncrementCurrencyValue(CurrencyType::Soft, credited);
    world->Post(CreateProfitMiniAnnouncerRequest{.CurrencyType = CurrencyType::Soft,
                                                 .TargetPosition = point.Position,
                                                 .DeathCause = point.DeathCause,
                                                 .RelatedAbilityType = point.RelatedAbilityType,
                                                 .IsCritical = price.IsCritical,
                                                 .Profit = credited});
}

KillRates ProfitCalculationSystem::GetKillRates(const ProfitPoint& point) const {
    const UpgradesData& upgrades = staticData->Upgrades();
    const AbilitiesProfitMultiplierData& abilityMultipliers = staticData->Abilities().ProfitMultipliers;
    const auto& equipment = equipmentService->AppliedEquipmentCharacteristics;
    // The rates are gathered whatever the cause of death, and PriceKill picks those that apply.
    // The ability table is looked up only for a kill that IsKillByAbility accepts, and the
    // multiplier is 1 for None and BigMob.
    return {.BaseProfit = runtimeData->ValueOf(upgrades.GetProfitData(point.SourceUpgradeType)),
            .PrestigeMultiplier = runtimeData->PrestigeMultiplayer,
            .Critical = runtimeData->ValueOf(upgrades.CriticalProfit),
            .LevelMultiplier = staticData->LevelsEconomics().Levels.at(saveData->LevelIndex).LevelMultiplier,
            .EquipmentProfitPerMob = equipment.at(EquipmentCharacteristicType::ProfitPerMob),
            .AbilityMultiplier = IsKillByAbility(point) ? abilityMultipliers[point.RelatedAbilityType] : 1,
            .AbilityBonus = runtimeData->ValueOf(upgrades.AbilitiesAdditionalProfitChance),
            .EquipmentAllProfit = equipment.at(EquipmentCharacteristicType::AllProfit),
            .EquipmentCriticalChance = equipment.at(EquipmentCharacteristicType::CriticalProfitChance)};
}

void ProfitCalculationSystem::TryDropGems(const ProfitPoint& point) {
    const DropGemChanceValue& gems = runtimeData->ValueOf(staticData->Upgrades().DropGemChance);
    if (!RollPercent(gems.Chance)) return;
    // The ability and the critical flag are left at their defaults, so the text for gems takes the
    // default colour and the hold time for hard currency, even when an ability made the kill.
    world->Post(CreateProfitMiniAnnouncerRequest{.CurrencyType = CurrencyType::Hard,
                                                 .TargetPosition = point.Position,
                                                 .DeathCause = point.DeathCause,
                                                 .Profit = gems.Count});
    runtimeData->IncrementCurrencyValue(CurrencyType::Hard, gems.Count);
}

void ProfitCalculationSystem::ProcessBackgroundProfit() {
    const float perMob = runtimeData->ValueOf(staticData->Upgrades().BackgroundProfitPerMob);
    // Frames earn fractions of a coin, which are carried over until they make a whole one. A carry
    // of 2.75 pays 2 and keeps 0.75.
    currentBackgroundProfit += Time::Delta() * perMob * static_cast<float>(runtimeData->MobsCount);
    const LargeNumber whole = currentBackgroundProfit.Floor();
    if (whole < 1) return;

    runtimeData->IncrementCurrencyValue(CurrencyType::Soft, whole);
    shortTermProfitPerSecondTimePeriods.Add(whole);
    longTermProfitPerSecondTimePeriods.Add(whole);
    currentBackgroundProfit -= whole;
}

void ProfitCalculationSystem::ProcessProfitPerSecond() {
    // Read before the shift below, so the published value comes from the periods as they stood
    // when this frame's income was added.
    runtimeData->RealProfitPerSecond = shortTermProfitPerSecondTimePeriods.Newest();
    currentProfitPerSecondTime += Time::Delta();
    if (currentProfitPerSecondTime >= 1) {
        shortTermProfitPerSecondTimePeriods.Shift();
        longTermProfitPerSecondTimePeriods.Shift();
        currentProfitPerSecondTime = 0;
    }
    saveData->ShortTermAverageProfitPerSecond = shortTermProfitPerSecondTimePeriods.Average();
    saveData->LongTermAverageProfitPerSecond = longTermProfitPerSecondTimePeriods.Average();
}

void ProfitCalculationSystem::UpdateSoftCurrencySpentOnUpgrades() {
    // Summed afresh from the upgrade levels, so nothing has to be recorded at the moment of a
    // purchase. Upgrades priced in another currency are left out.
    LargeNumber spent;
    for (const UpgradeData* table : staticData->Upgrades().AllUpgrades()) {
        if (table->CurrencyType != CurrencyType::Soft) continue;
        spent += table->GetTotalPrice(runtimeData->UpgradeLevels.at(table->UpgradeType()));
    }
    runtimeData->SoftCurrencySpentOnUpgrades = spent;
}

}  // namespace game
