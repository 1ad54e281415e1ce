/*
 * Drives the booster widgets from a level's ECS filters and from the number of reward chests. Init
 * builds each filter anew from the given level's world, so a widget follows the level it was last
 * bound to. The timed widgets are polled through UpdateView, which settles visibility before it
 * reads the offer's component. The chest widget has no UpdateView and redraws when the rewards
 * service signals a new count.
 */
#include "game/ui/offers/booster_widgets.h"

#include "engine/assets/localization.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/config/economics_data.h"
#include "game/data/config/rewards_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/ui/common/localization_keys.h"

namespace game {

REGISTER_COMPONENT(FreeCashOfferItemHud);
REGISTER_COMPONENT(ExtraGemsOfferItemHud);
REGISTER_COMPONENT(AutoTapOfferItemHud);
REGISTER_COMPONENT(X2ProfitOfferItemHud);
REGISTER_COMPONENT(RewardChestOfferItemHud);

void FreeCashOfferItemHud::Init(const LevelContext& level) {
    OfferItemHud::Init(level);
    freeCashFilter = decltype(freeCashFilter)(level.World);
}

void FreeCashOfferItemHud::UpdateView() {
    // An empty filter makes IsOfferBuy true, so past this line First() has an entity to read.
    if (!ShowIfOnOffer()) return;

    const FreeCash& offer = freeCashFilter.First().Get<FreeCash>();
    filledImage->SetFillAmount(offer.CurrentTime / StaticData->Economics().FreeCash.ActiveTime);
    // The fill moves on every call, but the badge is set once per showing. Hiding the widget runs
    // OnDisable, which clears the flag, so the next offer gets its own multiplier.
    if (std::exchange(isVisualApply, true)) return;

    notificator->SetActive(offer.Multiplier != 1);
    notificatorLabel->SetText(fmt::format("x{}", offer.Multiplier));
}

void ExtraGemsOfferItemHud::Init(const LevelContext& level) {
    OfferItemHud::Init(level);
    extraGemsFilter = decltype(extraGemsFilter)(level.World);
}

void ExtraGemsOfferItemHud::UpdateView() {
    if (!ShowIfOnOffer()) return;

    const ExtraGems& offer = extraGemsFilter.First().Get<ExtraGems>();
    filledImage->SetFillAmount(offer.CurrentTime / StaticData->Economics().ExtraGemsData.ActiveTime);
}

void AutoTapOfferItemHud::Init(const LevelContext& level) {
    OfferItemHud::Init(level);
    waitingAutoTapFilter = decltype(waitingAutoTapFilter)(level.World);
    autoTapFilter = decltype(autoTapFilter)(level.World);
}

void AutoTapOfferItemHud::UpdateView() {
    if (!ShowIfOnOffer()) return;

    const AutoTapData& data = StaticData->Economics().AutoTap;
    const bool isActive = !autoTapFilter.IsEmpty();
    // A running boost wins over a waiting one, and each is divided by its own total: 15 seconds
    // fill 0.25 of a 60-second wait but 0.5 of a 30-second run.
    const AutoTap& offer = (isActive ? autoTapFilter.First() : waitingAutoTapFilter.First()).Get<AutoTap>();
    filledImage->SetFillAmount(offer.CurrentTime / (isActive ? data.ActiveTime : data.WaitingTime));
    textLabel->SetText(isActive ? ActiveText : AutoText);
}

void AutoTapOfferItemHud::OfferButton_OnClick() {
    // While auto-tap runs, a press sends no event, plays no sound and opens nothing.
    if (autoTapFilter.IsEmpty()) OfferItemHud::OfferButton_OnClick();
}

void X2ProfitOfferItemHud::Init(const LevelContext& level) {
    OfferItemHud::Init(level);
    x2ProfitOfferFilter = decltype(x2ProfitOfferFilter)(level.World);
    // UpdateView writes the label only while a booster exists, so the name is put there first.
    ShowTime(0);
}

void X2ProfitOfferItemHud::UpdateView() {
    const ecs::Entity booster = x2ProfitOfferFilter.First();
    Object().SetActive(booster.IsAlive());
    if (booster) ShowTime(booster.Get<X2Profit>().CurrentTime);
}

void X2ProfitOfferItemHud::ShowTime(float seconds) {
    // 95 seconds read 01:35, and 3700 read 01:40 because TimerText drops whole hours.
    timerLabel->SetText(seconds > 0 ? timerText.Of(seconds) : Localization::Localize(LocalizationKeys::ProfitKey));
}

void RewardChestOfferItemHud::Init(const LevelContext& level) {
    OfferItemHud::Init(level);
    RewardsService& rewardsService = Service<RewardsService>::Get();
    listeners += rewardsService.OnChangeRewardsChestCount.Connect([this](int count) { ShowCount(count); });
    // The signal reports only changes, so the current count is drawn once by hand.
    ShowCount(rewardsService.RewardChestsCount());
}

bool RewardChestOfferItemHud::IsOfferBuy() const {
    return Service<RewardsService>::Get().RewardChestsCount() == 0;
}

void RewardChestOfferItemHud::ShowCount(int count) {
    // With no chests this hides the widget and returns before a top chest is asked for.
    if (!ShowIfOnOffer()) return;

    const RewardChestType top = Service<RewardsService>::Get().GetLastRewardChest().value().RewardChestType;
    chestImage->SetSprite(StaticData->Rewards().Visual.GetRewardChestVisual(top).WidgetSprite);
    chestCounterObject->SetActive(count > 1);
    chestCountLabel->SetText(fmt::to_string(count));
}

}  // namespace game
