#pragma once

#include <vector>

#include "game/ui/framework/hud_element.h"
#include "game/ui/offers/offer_item_hud.h"

namespace game {

/// A column of offer widgets, which it binds to each level.
class OfferStrip : public HudElement {
public:
    void Init(const LevelContext& level) override;
    void Shutdown() override;

    FIELDS(offerItemHuds)

protected:
    void HideTakenOffers();

    std::vector<Ref<OfferItemHud>> offerItemHuds;
};

/// The booster strip, whose widgets come and go with their offers.
class WidgetsHudElement final : public OfferStrip {
public:
    void UpdateView() override;

private:
    void Update() override;
};

/// The strip of shop offers, whose widgets stay as the start of the level left them.
class OffersHudElement final : public OfferStrip {
public:
    void OnProductApplied() { HideTakenOffers(); }
};

}  // namespace game
