/*
 * Shows the time left without adverts and the number of videos watched, and asks for another video
 * on request. The labels are filled in Init and Show and are not refreshed here while the screen
 * stays open. Init must come first, since it fetches the settings service that Show and Hide use.
 */
#include "game/screens/popups/no_ads_24_hours_screen.h"

#include "engine/assets/localization.h"
#include "engine/ecs/filter.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/config/economics_data.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/economy/shop/extra_currency.h"
#include "game/save/player_settings_service.h"
#include "game/services/ads/ad_placement.h"
#include "game/services/ads/ads_components.h"
#include "game/ui/common/localization_keys.h"

namespace game {

REGISTER_COMPONENT(NoAds24HoursScreen);

void NoAds24HoursScreen::Init(const LevelContext& level) {
    UiScreenWithAnimation::Init(level);
    playerSettingsService = Service<PlayerSettingsService>::Get();
    bonusLabel->SetText(fmt::format("+{0} <sprite index=[0]>", StaticData->Economics().NoAds24HoursBonusValue));
}

float NoAds24HoursScreen::Show() {
    isShow = true;
    // The backslashes make the colons literal, so 3725 seconds reads 01:02:05.
    const std::string timeLeft = FormatDuration(FromSeconds(RuntimeData->NoAds24TimeLeft), R"(hh\:mm\:ss)");
    noAds24TimeLeftLabel->SetText(Localization::Format(LocalizationKeys::NoAdsTimeLeftKey, timeLeft));
    watchedAdsCountLabel->SetText(
        Localization::Format(LocalizationKeys::VideoKey, playerSettingsService->SettingsData.WatchedRewardedAds));
    return UiScreenWithAnimation::Show();
}

float NoAds24HoursScreen::Hide() {
    // Records when the screen was closed, not opened. It has to be set before SaveSettings, or the
    // save would hold the previous time.
    playerSettingsService->SettingsData.WatchedNoAds24ScreenLastTimeUtc = Time::UtcNow();
    playerSettingsService->SaveSettings();
    isShow = false;
    return UiScreenWithAnimation::Hide();
}

void NoAds24HoursScreen::OnEnable() {
    OnClickWithSound(closeButton, Close);
    OnClickWithSound(watchAdsButton, [this] { RequestVideo(); });
}

void NoAds24HoursScreen::RequestVideo() const {
    // An ExtraCurrency entity still in the world blocks a new request, so repeated taps do not
    // pile up videos and bonuses.
    if (!ecs::Filter<With<ExtraCurrency>>(*World).IsEmpty()) return;

    // The bonus and the advert request go on the same entity, so whoever handles the video finds
    // the amount beside it. The amount comes from the same setting as the bonus label.
    const ecs::Entity request = World->Post(ExtraCurrency{.Currency = StaticData->Economics().NoAds24HoursBonusValue});
    request.Set(RequestRewardedAdsEvent{AdPlacement::NoAds24Hours});
}

}  // namespace game
