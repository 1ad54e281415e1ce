/*
 * Fills a bought bank with a share of the long-term income and pays it into the soft currency on a
 * tap. An unbuilt bank whose upgrade level is above 0 gets a BoughtEvent here, but not Bought
 * itself; once that marker is added elsewhere, the bank moves to the filling loop. A level of 0
 * takes the marker away again.
 */
#include "game/gameplay/buildings/piggy_bank.h"

#include "game/bridge/factory/entity_factory.h"
#include "game/bridge/provider.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/gameplay/buildings/bounceable.h"
#include "game/gameplay/input/player_input.h"
#include "game/save/save_data.h"
#include "game/services/analytics/analytic_keys.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/framework/hud_service.h"

namespace game {

using PiggyBankBuildingProvider = EcsComponentWithTransformProvider<PiggyBankBuilding>;
REGISTER_COMPONENT(PiggyBankBuildingProvider);

void PiggyBankBuilding::OnLoaded(const Content& source) const {
    // Fill divides by this rate to get its period.
    source.Field("UpdatesPerSecond").Require(UpdatesPerSecond > 0, "a number above 0");
    source.Require(UiFullnessPoint && UiCounterPoint && TapVfxTemplateId != TemplateId::None,
                   "a UiFullnessPoint, a UiCounterPoint and a TapVfxTemplateId");
}

void PiggyBankBuildingSystem::Run() {
    for (auto [entity, bank, buyable] : built) {
        if (UpgradeLevel() == 0) {
            entity.Remove<Bought>();
        } else {
            Fill(bank);
        }
        if (entity.Has<TapEvent>()) Collect(bank, buyable);
    }

    // It goes up when the upgrade panel has been closed, so that the player sees it happen.
    if (UpgradeLevel() == 0 || hudService->IsHudElementVisible(HudElementType::UpgradesMobs)) return;
    for (auto [entity, bank, buyable] : unbuilt) {
        // A new bank starts full, so there is something to collect from the first tap.
        bank.CurrentProfit = UpgradeValue().MaxProfit;
        entity.Ensure<BoughtEvent>();
        Report(AnalyticKeys::BuyPiggyBank);
    }
}

int PiggyBankBuildingSystem::UpgradeLevel() const {
    return runtimeData->UpgradeLevels.at(UpgradeType::ProfitGeneratorBuilding);
}

const ProfitGeneratorBuildingUpgradeValue& PiggyBankBuildingSystem::UpgradeValue() const {
    return staticData->Upgrades().ProfitGeneratorBuilding.Item(UpgradeLevel());
}

void PiggyBankBuildingSystem::Fill(PiggyBankBuilding& bank) const {
    // Read again on each run, so a bought upgrade applies to a standing bank too.
    bank.MaxProfit = UpgradeValue().MaxProfit;
    bank.ProfitMultiplier = UpgradeValue().Multiplier;
    // Taken before this run's step is added, so a step shows in the factor one run later.
    bank.FilledFactor = static_cast<float>((bank.CurrentProfit / bank.MaxProfit).ToDouble());
    // Counts up only while the bank is full and drops to 0 once it is not. The counter widget
    // compares it with its warning delay.
    bank.FullFilledTime = bank.IsFull() ? bank.FullFilledTime + Time::Delta() : 0;

    const float period = 1 / bank.UpdatesPerSecond;
    bank.CurrentTime += Time::Delta();
    if (bank.CurrentTime < period) return;
    // Keeps the remainder: at 2 updates per second the period is 0.5, so a time of 0.6 leaves 0.1
    // for the next step.
    bank.CurrentTime -= period;
    // With an average of 100, 4 updates per second and a multiplier of 0.5, a step is 12.5, which
    // makes 50 a second.
    const LargeNumber step = saveData->LongTermAverageProfitPerSecond / bank.UpdatesPerSecond * bank.ProfitMultiplier;
    bank.CurrentProfit = std::min(bank.CurrentProfit + step, bank.MaxProfit);
}

void PiggyBankBuildingSystem::Collect(PiggyBankBuilding& bank, const Buyable& buyable) const {
    // An empty bank sends no event, yet the tap still bounces the visuals and plays the effect.
    if (bank.CurrentProfit > 0) Report(AnalyticKeys::ClaimPiggyBankReward);
    // Straight into the table: listeners hear of it with the next change of the balance.
    runtimeData->Currencies.at(CurrencyType::Soft) += std::exchange(bank.CurrentProfit, 0);

    for (const ecs::Entity visual : buyable.LinkedBuyableEntities) visual.Ensure<StartBounceRequest>();
    factory->Produce(bank.TapVfxTemplateId, bank.Transform->Position() + bank.TapVfxOffset);
}

void PiggyBankBuildingSystem::Report(const char* eventName) const {
    analyticsService->SendEvent(eventName, {{Params::Level, runtimeData->PrestigeLevel}});
}

}  // namespace game
