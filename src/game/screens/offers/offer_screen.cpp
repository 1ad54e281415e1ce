/*
 * Shared base of the offer pop-ups: it wires the close button, charges gems and sends plain
 * analytics events. Derived screens connect their own buttons and then call this Show.
 */
#include "game/screens/offers/offer_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/services/ads/ads_service.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/announcers/announcers_hud_element.h"
#include "game/ui/framework/hud_service.h"

namespace game {

float OfferScreen::Show() {
    OnClick(closeButton, [this] { CloseButton_OnClick(); });
    return UiScreenWithAnimation::Show();
}

float OfferScreen::Hide() {
    // Show connects the buttons anew each time, so handlers left here would pile up.
    listeners.Clear();
    return UiScreenWithAnimation::Hide();
}

AdsService& OfferScreen::Ads() {
    return Service<AdsService>::Get();
}

// On failure nothing is granted: the caller gets false, and the announcer appears at the pressed
// button's centre.
bool OfferScreen::TrySpendGems(int price, const Button& button) {
    const bool isPaid = RuntimeData->TryDecrementCurrencyValue(CurrencyType::Hard, price);
    PlaySound(isPaid ? SoundId::UiBrightClick : SoundId::UiError);
    if (!isPaid) AnnouncersHudElement::Of(Service<HudService>::Get()).ShowAnnouncer(RectOf(button).WorldCenter());
    return isPaid;
}

void OfferScreen::SendEvent(const std::string& name) {
    Service<GameAnalyticsService>::Get().SendEvent(name);
}

}  // namespace game
