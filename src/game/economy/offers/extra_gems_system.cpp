/*
 * Pays hard currency when a rewarded video reports success, and otherwise lets the offer lapse.
 * Claims and declines are handled in any gameplay state, while the clock runs in main gameplay
 * only.
 */
#include "game/economy/offers/extra_gems_system.h"

#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {

void ExtraGemsSystem::Run() {
    for (auto [entity, offer, answer] : answered) {
        // An answer without a reward changes nothing here: the offer stays Active and keeps its
        // remaining time.
        if (answer.IsReceived) Claim(entity, offer);
    }
    HandleDeclines();
    if (IsMainGameplay()) RunClock();
}

void ExtraGemsSystem::Start(ecs::Entity entity, ExtraGems& offer) {
    entity.Ensure<Active>();
    offer.CurrentTime = Data().ActiveTime;
}

void ExtraGemsSystem::End(ecs::Entity entity, ExtraGems& offer) {
    entity.Remove<Active>();
    offer.CurrentTime = Data().InactiveTime;
}

void ExtraGemsSystem::Claim(ecs::Entity entity, ExtraGems& offer) {
    runtimeData->IncrementCurrencyValue(CurrencyType::Hard, Data().Count);
    analyticsService->SendEvent(AnalyticKeys::GetExtraGems);
    End(entity, offer);
    uiService->HideActiveScreen();
}

}  // namespace game
