/*
 * Turns a press on an offer widget into an analytics event, a sound and a screen change, and ties
 * the widget's visibility to IsOfferBuy.
 */
#include "game/ui/offers/offer_item_hud.h"

#include "engine/ui/button.h"
#include "game/data/service.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {

void OfferItemHud::Init(const LevelContext& level) {
    LevelUi::Init(level);
    OnClick(offerButton, [this] { OfferButton_OnClick(); });
}

void OfferItemHud::OfferButton_OnClick() {
    std::string_view name = ProductId();
    // Only the part after the last dot goes into the event name: "shop.pack.gems" gives "gems",
    // and "auto_tap" has no dot and stays whole.
    if (const size_t dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
    Service<GameAnalyticsService>::Get().SendEvent(fmt::format("{}_{}", AnalyticKeys::OfferWidgetTap, name));
    PlaySound(SoundId::UiBrightClick);
    Open();
}

void OfferItemHud::Open() {
    Service<UiService>::Get().ChangeActiveScreen(showScreenType);
}

bool OfferItemHud::ShowIfOnOffer() {
    const bool isOnOffer = !IsOfferBuy();
    Object().SetActive(isOnOffer);
    return isOnOffer;
}

}  // namespace game
