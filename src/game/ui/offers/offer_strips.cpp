/*
 * Binds a list of offer widgets to a level, then hides those already taken.
 */
#include "game/ui/offers/offer_strips.h"

#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(WidgetsHudElement);
REGISTER_COMPONENT(OffersHudElement);

void OfferStrip::Init(const LevelContext& level) {
    HudElement::Init(level);
    for (const auto& widget : offerItemHuds) widget->Init(level);
    HideTakenOffers();
}

void OfferStrip::Shutdown() {
    HudElement::Shutdown();
    for (const auto& widget : offerItemHuds) widget->Shutdown();
}

// This only hides. A widget comes back only if something else activates it, such as its own
// UpdateView.
void OfferStrip::HideTakenOffers() {
    for (const auto& widget : offerItemHuds) {
        if (widget->IsOfferBuy()) widget->Object().SetActive(false);
    }
}

void WidgetsHudElement::UpdateView() {
    for (const auto& widget : offerItemHuds) widget->UpdateView();
}

// The strip polls hidden widgets too, which lets them reappear when their offer starts.
void WidgetsHudElement::Update() {
    if (IsInited) UpdateView();
}

}  // namespace game
