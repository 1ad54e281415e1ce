/*
 * Runs the screen that shows how much double-profit time is left and sells more of it. Show hooks
 * up the buttons and raises isShow, which lets Update redraw the timer until Hide or Shutdown
 * lowers it. A rewarded video and a gem payment both end in AddTimeStep, which writes to the
 * component that UpdateView reads, so the gain appears at the next redraw.
 */
#include "game/screens/offline/x2_profit_screen.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/config/economics_data.h"
#include "game/data/static_data.h"
#include "game/services/ads/ads_service.h"
#include "game/services/analytics/analytic_keys.h"

namespace game {

REGISTER_COMPONENT(X2ProfitScreen);

void X2ProfitScreen::Init(const LevelContext& level) {
    OfferScreen::Init(level);
    x2ProfitsFilter = decltype(x2ProfitsFilter)(level.World);
}

float X2ProfitScreen::Show() {
    OnClick(adsButton, [this] { AdsButton_OnClick(); });
    OnClick(gemsButton, [this] { GemsButton_OnClick(); });
    isShow = true;
    UpdateView(true);
    return OfferScreen::Show();
}

float X2ProfitScreen::Hide() {
    isShow = false;
    return OfferScreen::Hide();
}

// A screen that is open when its level ends gets no Hide.
void X2ProfitScreen::Shutdown() {
    isShow = false;
    OfferScreen::Shutdown();
}

void X2ProfitScreen::Update() {
    if (isShow) UpdateView(false);
}

void X2ProfitScreen::UpdateView(bool isImmediately) {
    // Relies on an entity that has both X2Profit and Active for as long as the screen is shown.
    const float timeLeft = x2ProfitsFilter.First().Get<X2Profit>().CurrentTime;
    timerLabel->SetText(timerText.Of(timeLeft));
    uiProgressBar->UpdateFill(timeLeft / Data().MaxTimeInSeconds(), isImmediately);
}

void X2ProfitScreen::AdsButton_OnClick() {
    PlaySound(SoundId::UiBrightClick);
    SendEvent(AnalyticKeys::TryGetX2ProfitAds);
    // Time is added only when the callback reports a reward, so a video without one leaves the
    // timer as it was.
    Ads().ShowRewarded(AdPlacement::OfflineReward, x2ProfitsFilter.First(), [this](bool isReceived) {
        if (!isReceived) return;
        SendEvent(AnalyticKeys::GetX2ProfitAds);
        AddTimeStep();
    });
}

void X2ProfitScreen::GemsButton_OnClick() {
    SendEvent(AnalyticKeys::TryGetX2ProfitGem);
    if (!TrySpendGems(Data().GemsPrice, *gemsButton)) return;
    SendEvent(AnalyticKeys::GetX2ProfitGem);
    AddTimeStep();
}

void X2ProfitScreen::CloseButton_OnClick() {
    PlaySound(SoundId::UiBrightClick);
    Close();
}

void X2ProfitScreen::AddTimeStep() {
    float& timeLeft = x2ProfitsFilter.First().Get<X2Profit>().CurrentTime;
    // Time beyond the maximum is lost: with a limit of 100 and a step of 30, 90 becomes 100, not
    // 120. This also keeps the fill of the bar at 1 or below.
    timeLeft = std::clamp(timeLeft + Data().StepTimeInSeconds(), 0.f, Data().MaxTimeInSeconds());
}

const X2ProfitData& X2ProfitScreen::Data() const {
    return StaticData->Economics().X2Profit;
}

}  // namespace game
