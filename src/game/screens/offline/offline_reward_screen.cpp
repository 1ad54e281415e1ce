/*
 * Pays out the cash earned while the player was away. Show reads the pending OfflineReward from
 * the level's world, and each way of taking it ends in Pay with its own factor: one for a video,
 * one for gems, and 1 for plain closing. Pay credits the cash, removes the reward and closes the
 * screen. The bank button is the exception, since it leaves without paying.
 */
#include "game/screens/offline/offline_reward_screen.h"

#include "engine/assets/localization.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/config/economics_data.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/save/save_data.h"
#include "game/services/ads/ads_service.h"
#include "game/services/analytics/analytic_keys.h"
#include "game/services/localization/localization_service.h"
#include "game/ui/common/large_number_formatting.h"
#include "game/ui/common/localization_keys.h"
#include "game/ui/control_panel/control_panel_hud_element.h"
#include "game/ui/framework/hud_service.h"

namespace game {

REGISTER_COMPONENT(OfflineRewardScreen);

// The filter is bound to this level's world, so it must be set before Show looks for the reward.
void OfflineRewardScreen::Init(const LevelContext& level) {
    OfferScreen::Init(level);
    offlineRewardsFilter = decltype(offlineRewardsFilter)(level.World);
}

float OfflineRewardScreen::Show() {
    // A reward must be pending when the screen opens, as its value and time are read without a
    // test.
    ShowReward(offlineRewardsFilter.First().Get<OfflineReward>());
    gemsLabel->SetText(fmt::format("<sprite=1> {}", Data().GemPrice));

    // Levels count from 0: with 5 of them, 0 to 3 can still be improved, while at 4 the bought
    // mark replaces the offer.
    const bool canImprove = SaveData->OfflineRewardLevel < Data().LevelsCount() - 1;
    offerButton->Object().SetActive(canImprove);
    boughtOfferObject->SetActive(!canImprove);

    OnClick(adsButton, [this] { AdsButton_OnClick(); });
    OnClick(gemsButton, [this] { GemsButton_OnClick(); });
    OnClick(offerButton, [this] { OfferButton_OnClick(); });
    return OfferScreen::Show();
}

void OfflineRewardScreen::ShowReward(const OfflineReward& reward) {
    rewardLabel->SetText("<sprite=0> +" + ToIdleGameFormat(reward.RewardValue));

    const std::string paidTime = FormatDuration(std::chrono::minutes(reward.TotalMinutes),
                                                Service<LocalizationService>::Get().CachedTimeFormat());
    // The limit is stored in minutes and divided as whole numbers, so 120 gives 2 and 150 also
    // gives 2.
    const int maxHours = Data()[SaveData->OfflineRewardLevel].MaxTimeValue / 60;
    offlineTimeLabel->SetText(fmt::format(R"({0} <color="orange">{1}/{2}{3})",
                                          Localization::Localize(LocalizationKeys::OfflineTimeText), paidTime, maxHours,
                                          Localization::Localize(LocalizationKeys::HourKey)));
}

void OfflineRewardScreen::AdsButton_OnClick() {
    PlaySound(SoundId::UiBrightClick);
    SendEvent(AnalyticKeys::GetOfflineReward);
    Ads().ShowRewarded(AdPlacement::OfflineReward, offlineRewardsFilter.First(),
                       [this](bool isReceived) { ClaimOfflineReward(isReceived); });
}

void OfflineRewardScreen::ClaimOfflineReward(bool isReceived) {
    // Without a finished video the reward stays pending and the screen stays open, so another
    // choice can be made.
    if (isReceived) Pay(Data().RewardAdMultiplier);
}

void OfflineRewardScreen::GemsButton_OnClick() {
    // Gems are charged before anything is paid or reported; if they fall short, the reward is left
    // untouched.
    if (!TrySpendGems(Data().GemPrice, *gemsButton)) return;
    SendEvent(AnalyticKeys::GetOfflineRewardGem);
    Pay(Data().RewardGemMultiplier);
}

void OfflineRewardScreen::CloseButton_OnClick() {
    PlaySound(SoundId::UiBrightClick);
    SendEvent(AnalyticKeys::CloseOfflineReward);
    // Closing is no refusal: the player still gets the reward once, unmultiplied.
    Pay(1);
}

// The reward stays, and comes up again when the bank closes.
void OfflineRewardScreen::OfferButton_OnClick() {
    PlaySound(SoundId::UiBrightClick);
    ControlPanelHudElement::Of(Service<HudService>::Get()).ShowHudElement(HudElementType::Bank);
    Close();
}

// Multiplies the pending reward, so 500 with a factor of 3 credits 1500. The value is read before
// the component is removed, and the removal keeps the same reward from being paid again.
void OfflineRewardScreen::Pay(int factor) {
    const ecs::Entity entity = offlineRewardsFilter.First();
    RuntimeData->IncrementCurrencyValue(CurrencyType::Soft, entity.Get<OfflineReward>().RewardValue * factor);
    // The stored session time is cleared along with the reward that is now settled.
    SaveData->LastSessionTimeUtc.reset();
    entity.Remove<OfflineReward>();
    Close();
}

const OfflineRewardData& OfflineRewardScreen::Data() const {
    return StaticData->Economics().OfflineReward;
}

}  // namespace game
