/*
 * Pays soft currency for a rewarded video and offers more after repeated refusals. Start fixes the
 * multiplier and the reward from the skip count in RuntimeData. A decline or a timeout goes
 * through Skip, which raises or restarts that count, and a received video goes through Claim,
 * which clears it.
 */
#include "game/economy/offers/free_cash_system.h"

#include "game/economy/offers/offer_reward.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

constexpr int HighestMultiplier = 4;

// From a count of 0, passing up each offer gives the multipliers 1, 1, 3, 4 and then 1 again,
// because Skip restarts the count after a 4.
int MultiplierAfter(int skips) {
    if (skips < 2) return 1;
    return skips == 2 ? 3 : HighestMultiplier;
}

}  // namespace

void FreeCashSystem::Init() {
    CreateIfUnlocked(Data().ActivateMobsCount, Data().InactiveTime);
}

void FreeCashSystem::Run() {
    for (auto [entity, offer, answer] : answered) {
        if (answer.IsReceived) Claim(entity, offer);
    }
    HandleDeclines();
    if (!IsMainGameplay()) return;

    CreateOnceUnlocked(Data().ActivateMobsCount);
    RunClock();
}

void FreeCashSystem::Start(ecs::Entity entity, FreeCash& offer) {
    entity.Ensure<Active>();
    offer.CurrentTime = Data().ActiveTime;
    offer.Multiplier = MultiplierAfter(runtimeData->SkipFreeCashCount);
    // The sum is set once for the period, so a later change in average profit does not alter the
    // running offer.
    offer.CurrentReward =
        OfferReward(saveData->LongTermAverageProfitPerSecond * Data().Multiplayer * offer.Multiplier, Data().MinReward);
}

void FreeCashSystem::End(ecs::Entity entity, FreeCash& offer) {
    entity.Remove<Active>();
    offer.CurrentTime = Data().InactiveTime;
}

void FreeCashSystem::Skip(ecs::Entity entity, FreeCash& offer) {
    int& skips = runtimeData->SkipFreeCashCount;
    skips = offer.Multiplier == HighestMultiplier ? 0 : skips + 1;
    End(entity, offer);
}

void FreeCashSystem::Claim(ecs::Entity entity, FreeCash& offer) {
    runtimeData->IncrementCurrencyValue(CurrencyType::Soft, offer.CurrentReward);
    runtimeData->SkipFreeCashCount = 0;
    analyticsService->SendEvent(AnalyticKeys::FreeCashClaim,
                                {{Params::Level, saveData->LevelNumber()}, {Params::Value, offer.Multiplier}});
    End(entity, offer);
    uiService->HideActiveScreen();
}

}  // namespace game
