/*
 * Declares a screen that keeps no time of its own: what is left lives in an ECS component reached
 * through the filter, and the price, step and limit come from static data. Init must run before
 * Show, because it binds the filter to the level's world.
 */
#pragma once

#include "engine/ecs/filter.h"
#include "game/economy/offline/x2_profit.h"
#include "game/screens/offers/offer_screen.h"
#include "game/ui/common/ui_progress_bar.h"
#include "game/ui/offers/timer_text.h"

namespace game {

struct X2ProfitData;

/// Shows the double-profit timer, and adds a step to it for each video or each payment of gems.
class X2ProfitScreen final : public OfferScreen {
public:
    UiScreenType ScreenType() const override { return UiScreenType::X2Profit; }
    void Init(const LevelContext& level) override;
    float Show() override;
    float Hide() override;
    void Shutdown() override;

    FIELDS_WITH_BASE(OfferScreen, uiProgressBar, timerLabel, adsButton, gemsButton)

private:
    void Update() override;
    void UpdateView(bool isImmediately);
    void AdsButton_OnClick();
    void GemsButton_OnClick();
    void CloseButton_OnClick() override;
    void AddTimeStep();
    const X2ProfitData& Data() const;

    Ref<UIProgressBar> uiProgressBar;
    Ref<Label> timerLabel;
    Ref<Button> adsButton;
    Ref<Button> gemsButton;
    ecs::Filter<With<X2Profit, Active>> x2ProfitsFilter;
    TimerText timerText;
    // True from Show until Hide or Shutdown. Update draws nothing while it is false.
    bool isShow = false;
};

}  // namespace game
