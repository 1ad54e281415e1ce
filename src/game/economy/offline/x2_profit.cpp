/*
 * Settles in Init the seconds that passed since the last session, for boosters with a request to
 * activate, and counts Active ones down in Run.
 */
#include "game/economy/offline/x2_profit.h"

#include "game/bridge/provider.h"
#include "game/data/config/economics_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/economy/offline/time_away.h"
#include "game/save/save_data.h"

namespace game {
namespace {

using X2ProfitProvider = EcsComponentProvider<X2Profit>;
REGISTER_COMPONENT(X2ProfitProvider);

}  // namespace

void X2ProfitSystem::Init() {
    if (!saveData->LastSessionTimeUtc) return;

    const auto away = static_cast<float>(SecondsAway(*saveData->LastSessionTimeUtc));
    for (auto [entity, booster] : opened) {
        if (booster.CurrentTime <= 0) continue;
        // With 250 seconds left, an absence of 600 pays for 250 and leaves 0, while an absence of
        // 100 pays for 100 and leaves 150.
        const float covered = std::min(away, booster.CurrentTime);
        runtimeData->IncrementCurrencyValue(CurrencyType::Soft, saveData->LongTermAverageProfitPerSecond * covered);
        booster.CurrentTime -= covered;
    }
}

void X2ProfitSystem::Run() {
    const X2ProfitData& data = staticData->Economics().X2Profit;
    for (auto [entity, booster] : boosters) {
        // Taken before the countdown, so the frame that uses up the time still gets the multiplier
        // and the next one publishes 1.
        const bool isRunning = booster.CurrentTime > 0;
        if (isRunning)
            booster.CurrentTime = std::clamp(booster.CurrentTime - Time::Delta(), 0.f, data.MaxTimeInSeconds());
        runtimeData->X2ProfitMultiplayer = isRunning ? data.Multiplayer : 1;
    }
}

}  // namespace game
