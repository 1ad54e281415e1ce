/*
 * Connects the buttons of the real-money offers while they are shown. A tap on buy goes through
 * the virtual Buy, so an offer grants its goods by overriding that method.
 */
#include "game/screens/popups/store_offer_screens.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/runtime_data.h"

namespace game {

REGISTER_COMPONENT(SpecialOfferScreen);
REGISTER_COMPONENT(NoAdsOfferScreen);

float StoreOfferScreen::Show() {
    OnClickWithSound(buyOfferButton, [this] { Buy(); });
    OnClickWithSound(closeButton, Close);
    return UiScreenWithAnimation::Show();
}

float StoreOfferScreen::Hide() {
    // Show adds the listeners each time, so any left here would run twice per tap after the next
    // showing.
    listeners.Clear();
    return UiScreenWithAnimation::Hide();
}

void NoAdsOfferScreen::Buy() {
    RuntimeData->IncrementCurrencyValue(CurrencyType::Tickets, TicketsCount);
}

}  // namespace game
