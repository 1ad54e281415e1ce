#pragma once

#include "game/ui/framework/ui_screen.h"

namespace game {

/// Shows an offer at an authored price in real money. There is no store behind it, and it stays open when bought.
class StoreOfferScreen : public UiScreenWithAnimation {
public:
    float Show() override;
    float Hide() override;

    FIELDS_WITH_BASE(UiScreenWithAnimation, buyOfferButton, priceText, closeButton)

private:
    virtual void Buy() {}

    Ref<Button> buyOfferButton;
    Ref<Label> priceText;
    Ref<Button> closeButton;
};

class SpecialOfferScreen final : public StoreOfferScreen {
public:
    UiScreenType ScreenType() const override { return UiScreenType::SpecialOffer; }
};

/// Offers tickets, which stand in for videos.
class NoAdsOfferScreen final : public StoreOfferScreen {
public:
    UiScreenType ScreenType() const override { return UiScreenType::NoAdsOffer; }

private:
    static constexpr int TicketsCount = 10;

    void Buy() override;
};

}  // namespace game
