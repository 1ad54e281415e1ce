#pragma once

#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/data/level_requests.h"
#include "game/economy/offers/offers.h"
#include "game/economy/offline/x2_profit.h"
#include "game/game.h"

namespace game {

class HudService;
class RewardsService;
class UiService;

/// Shows the HUD that a level starts with, keeps the widgets that follow the game's state in step with it, and times
/// the opening and closing of screens.
class UiFlowSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    void UpdateBoosterWidgets();
    void HideAtLevelEnd();

    ecs::Inject<UiService> uiService;
    ecs::Inject<HudService> hudService;
    ecs::Inject<SaveData> saveData;
    ecs::Inject<RewardsService> rewardsService;
    ecs::Filter<With<ChangeGameplayStateRequest>> changeGameplayStateEventsFilter;
    ecs::Filter<With<X2Profit, Active>> x2ProfitsFilter;
    ecs::Filter<With<FreeCash, Active>> freeCashesFilter;
    ecs::Filter<With<AutoTap, Active>> autoTapFilter;
    ecs::Filter<With<AutoTap, Waiting>> waitingAutoTapFilter;
    ecs::Filter<With<ExtraGems, Active>> extraGemsFilter;
};

}  // namespace game
