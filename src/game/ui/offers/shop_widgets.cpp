#include "engine/device/preferences.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/service.h"
#include "game/economy/shop/product_id.h"
#include "game/ui/buttons/hud_element_blink.h"
#include "game/ui/control_panel/control_panel_hud_element.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/offers/offer_item_hud.h"

namespace game {
namespace {

/// The starter bundle, until the device remembers that it has been bought.
class SpecialOfferItemHud final : public OfferItemHud {
    std::string_view ProductId() const override { return game::ProductId::SpecialOffer; }
    bool IsOfferBuy() const override { return Preferences::GetInt(ProductId()) == 1; }
};
REGISTER_COMPONENT(SpecialOfferItemHud);

/// Leads to the bank, to buy the ads off. It is not on offer.
class NoAdsOfferItemHud final : public OfferItemHud {
    std::string_view ProductId() const override { return game::ProductId::NoAds; }
    bool IsOfferBuy() const override { return true; }

    void Open() override {
        ControlPanelHudElement::Of(Service<HudService>::Get()).ShowHudElement(HudElementType::Bank);
    }
};
REGISTER_COMPONENT(NoAdsOfferItemHud);

/// A day without ads, for watching some. It is not on offer.
class NoAds24HoursOfferItemHud final : public OfferItemHud {
public:
    FIELDS_WITH_BASE(OfferItemHud, noAds24TimeLeftLabel, watchedAdsCountLabel, hudElementBlink)

private:
    std::string_view ProductId() const override { return "no_ads_24_hours"; }
    bool IsOfferBuy() const override { return true; }

    Ref<Label> noAds24TimeLeftLabel;
    Ref<Label> watchedAdsCountLabel;
    Ref<HudElementBlink> hudElementBlink;
};
REGISTER_COMPONENT(NoAds24HoursOfferItemHud);

}  // namespace
}  // namespace game
