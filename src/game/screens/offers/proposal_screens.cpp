/*
 * Screens that put one pending offer to the player and record the answer on the offer's entity.
 * Show reads the offer, fills in the label where there is one, and connects the buttons. A video's
 * result comes back later through a callback, while gems and free chests are settled at once.
 * Closing a screen sends a skip event and declines the offer, so the entity learns of a refusal
 * too.
 */
#include "game/screens/offers/proposal_screens.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/bridge/helpers/weighted_draw.h"
#include "game/data/config/currencies_data.h"
#include "game/data/config/economics_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/save/save_data.h"
#include "game/services/ads/ads_button.h"
#include "game/services/ads/ads_components.h"
#include "game/services/ads/ads_service.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/common/large_number_formatting.h"

namespace game {
namespace {

// With sprite index 2 and the amount 50, this gives "<sprite index=2> 50".
std::string AmountText(const StaticData& config, CurrencyType currency, const std::string& amount) {
    return fmt::format("<sprite index={}> {}", config.Currencies()[currency].SpriteIndex, amount);
}

/// Hands a video's answer to the offer. Of two in one frame, the first stands.
auto AnswerTo(ecs::Entity offer) {
    // The lambda holds the entity and not the screen, so it does not depend on the screen when the
    // answer comes. A refusal is recorded as well, with isReceived false.
    return [offer](bool isReceived) {
        if (!offer.Has<ReceivedRewardedAdsEvent>()) offer.Set(ReceivedRewardedAdsEvent{isReceived});
    };
}

}  // namespace

REGISTER_COMPONENT(FreeCashScreen);
REGISTER_COMPONENT(ExtraGemsScreen);
REGISTER_COMPONENT(AutoTapScreen);
REGISTER_COMPONENT(FlyChestScreen);

float FreeCashScreen::Show() {
    // Kept in a field so that the later analytics events report the multiplier that was on offer
    // when the screen was shown.
    multiplier = CurrentOffer().Multiplier;
    costLabel->SetText(AmountText(*StaticData, CurrencyType::Soft, ToIdleGameFormat(CurrentOffer().CurrentReward)));
    OnClick(getButton, [this] { GetButton_OnClick(); });
    return OfferScreen::Show();
}

void FreeCashScreen::GetButton_OnClick() {
    SendOfferEvent(AnalyticKeys::TryGetFreeCash);
    Ads().ShowRewarded(AdPlacement::FreeCash, OfferEntity(), AnswerTo(OfferEntity()));
}

void FreeCashScreen::CloseButton_OnClick() {
    SendOfferEvent(AnalyticKeys::FreeCashSkip);
    Decline();
}

void FreeCashScreen::SendOfferEvent(const std::string& name) const {
    Service<GameAnalyticsService>::Get().SendEvent(
        name, {{Params::Level, SaveData->LevelNumber()}, {Params::Value, multiplier}});
}

float ExtraGemsScreen::Show() {
    const int count = StaticData->Economics().ExtraGemsData.Count;
    costLabel->SetText(AmountText(*StaticData, CurrencyType::Hard, fmt::to_string(count)));
    OnClick(getButton, [this] { GetButton_OnClick(); });
    return OfferScreen::Show();
}

void ExtraGemsScreen::GetButton_OnClick() {
    SendEvent(AnalyticKeys::TryGetExtraGems);
    Ads().ShowRewarded(AdPlacement::ExtraGems, OfferEntity(), AnswerTo(OfferEntity()));
}

void ExtraGemsScreen::CloseButton_OnClick() {
    SendEvent(AnalyticKeys::ExtraGemsSkip);
    Decline();
}

float AutoTapScreen::Show() {
    OnClick(adsButton, [this] { AdsButton_OnClick(); });
    OnClick(gemsButton, [this] { GemsButton_OnClick(); });
    return OfferScreen::Show();
}

void AutoTapScreen::AdsButton_OnClick() {
    PlaySound(SoundId::UiBrightClick);
    SendEvent(AnalyticKeys::TryGetAutoTapAds);
    // Unlike the cash and gems offers, this one puts no ad event on the entity. An unfinished
    // video changes nothing, and the player can still pay with gems or close the screen.
    Ads().ShowRewarded(AdPlacement::OfflineReward, OfferEntity(), [this](bool isReceived) {
        if (isReceived) Claim(AnalyticKeys::AutoTapClaimAds);
    });
}

void AutoTapScreen::GemsButton_OnClick() {
    SendEvent(AnalyticKeys::TryGetAutoTapGem);
    // The claim follows only a successful charge; a player short of gems stays on the screen.
    if (TrySpendGems(StaticData->Economics().AutoTap.GemsPrice, *gemsButton)) Claim(AnalyticKeys::AutoTapClaimGem);
}

void AutoTapScreen::CloseButton_OnClick() {
    PlaySound(SoundId::UiBrightClick);
    SendEvent(AnalyticKeys::AutoTapSkip);
    Decline();
}

// Common end of both ways to pay; the event name tells them apart. The offer is marked as accepted
// before the screen closes.
void AutoTapScreen::Claim(const std::string& eventName) {
    SendEvent(eventName);
    Accept();
    Close();
}

float FlyChestScreen::Show() {
    costLabel->SetText(AmountText(*StaticData, CurrencyType::Soft, ToIdleGameFormat(CurrentOffer().CurrentReward)));
    // Drawn once for each showing and kept, so that the button's look and what GetButton_OnClick
    // does agree.
    isFree = DrawIsFree();
    if (isFree) getButton->RequireComponent<AdsButton>().ChangeState(AdsButton::StateType::Free);
    OnClick(getButton, [this] { GetButton_OnClick(); });
    return OfferScreen::Show();
}

// With FreeRewardsCount at 3, the showings that find the count at 0, 1 and 2 are free and raise
// it; from 3 on it stays put and the weighted draw decides. The count rises when the screen is
// shown, not when the cash is taken.
bool FlyChestScreen::DrawIsFree() {
    const FlyChestData& data = StaticData->Economics().FlyChest;
    if (SaveData->FlyChestCount < data.FreeRewardsCount) {
        ++SaveData->FlyChestCount;
        return true;
    }
    // An empty table means a video is needed, and it is tested first so that the draw always has
    // entries.
    return !data.RandomCost.empty() && DrawByWeight(data.RandomCost).CostType == CostType::Free;
}

void FlyChestScreen::GetButton_OnClick() {
    SendEvent(AnalyticKeys::TryGetFlyChest);
    if (isFree) return Accept();

    // The chest is remembered at the click, because by the time the video ends the offer may point
    // to another one. The reward is given only if both are still the same.
    const ecs::Entity chest = CurrentOffer().FlyChestEntity;
    Ads().ShowRewarded(AdPlacement::FlyChest, chest, [this, chest](bool isReceived) {
        // A chest that has ended lives on while it vanishes.
        if (isReceived && CurrentOffer().FlyChestEntity == chest) Accept();
    });
}

void FlyChestScreen::CloseButton_OnClick() {
    SendEvent(AnalyticKeys::FlyChestSkip);
    Decline();
}

}  // namespace game
