/*
 * Turns the time since the last session stamp into a capped reward entity and opens its screen.
 * Init and Run both try to create the reward, so a stamp that is set during play is priced as
 * well. While the reward exists, Run asks for the screen whenever IsPlayerFree allows it.
 */
#include "game/economy/offline/offline_reward.h"

#include <cmath>

#include "game/data/config/economics_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/economy/offline/time_away.h"
#include "game/save/save_data.h"
#include "game/ui/control_panel/control_panel_hud_element.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {

void OfflineRewardSystem::Init() {
    controlPanel = ControlPanelHudElement::Of(*hudService);
    TryCreateOfflineReward();
}

void OfflineRewardSystem::Run() {
    if (rewards.IsEmpty()) {
        TryCreateOfflineReward();
    } else if (IsPlayerFree()) {
        uiService->ChangeActiveScreen(UiScreenType::OfflineReward);
    }
}

// The stamp stays until the reward is collected, so one that is lost with its level is priced again in the next.
void OfflineRewardSystem::TryCreateOfflineReward() {
    if (!saveData->LastSessionTimeUtc) return;

    const auto minutesAway = static_cast<float>(SecondsAway(*saveData->LastSessionTimeUtc) / 60);
    // A minute that has begun counts in full: 61 seconds away become 2 minutes.
    const OfflineReward reward = PriceOf(SaturateTo<int>(std::ceil(minutesAway)));
    if (reward.RewardValue >= staticData->Economics().OfflineReward.MinRewardValueToShow) {
        world->Post(reward);
    } else {
        // Without this, Run would price the same absence again in the next frame.
        // X2ProfitSystem::Init reads the stamp too, so it has to run before the stamp is cleared.
        saveData->LastSessionTimeUtc.reset();
    }
}

OfflineReward OfflineRewardSystem::PriceOf(int minutesAway) const {
    const OfflineRewardData& data = staticData->Economics().OfflineReward;
    if (minutesAway < data.MinTimeValue) return {};

    const OfflineRewardLevelData& level = data[saveData->OfflineRewardLevel];
    const float share = level.Multiplier * runtimeData->ValueOf(staticData->Upgrades().OfflineRewardMultiplayer);
    const int minutes = std::min(minutesAway, level.MaxTimeValue);
    // With a profit of 2 a second, a share of 0.5, 90 minutes away and a limit of 60, this gives 2
    // * 0.5 * 60 * 60 = 3600 for 60 minutes.
    return {(saveData->LongTermAverageProfitPerSecond * share * minutes * 60).Ceiling(), minutes};
}

bool OfflineRewardSystem::IsPlayerFree() const {
    return uiService->CurrentScreenType() == UiScreenType::None &&
           runtimeData->GameplayState == GameplayState::MainGameplay && !controlPanel->CurrentControlPanelItem() &&
           !saveData->NarrativeProgress.ActiveTutorial;
}

}  // namespace game
