#pragma once

#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/economy/profit/income_window.h"
#include "game/economy/profit/profit_point.h"

namespace game {

class EquipmentService;
struct KillRates;

/// Pays for kills and for the crowd's mere presence, and keeps the averages of income. The long-term average is the
/// yardstick of every offer and reward, so double profit stays out of it.
class ProfitCalculationSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    void ProcessProfitPoints();
    void PayForKill(const ProfitPoint& point);
    KillRates GetKillRates(const ProfitPoint& point) const;
    void TryDropGems(const ProfitPoint& point);
    void ProcessBackgroundProfit();
    void ProcessProfitPerSecond();
    void UpdateSoftCurrencySpentOnUpgrades();

    ecs::Inject<const StaticData> staticData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<SaveData> saveData;
    ecs::Inject<ecs::World> world;
    ecs::Inject<EquipmentService> equipmentService;
    ecs::Filter<With<ProfitPoint>> profitPoints;

    IncomeWindow shortTermProfitPerSecondTimePeriods;
    IncomeWindow longTermProfitPerSecondTimePeriods;
    float currentProfitPerSecondTime = 0;
    /// Earned, but still short of a whole coin.
    LargeNumber currentBackgroundProfit;
};

}  // namespace game
