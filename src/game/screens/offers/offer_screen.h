#pragma once

#include <string>

#include "game/ui/framework/ui_screen.h"

namespace game {

class AdsService;

/// A pop-up that gives something for a video or for gems. Its buttons are heard from Show to Hide.
class OfferScreen : public UiScreenWithAnimation {
public:
    float Show() override;
    float Hide() override;

    FIELDS_WITH_BASE(UiScreen, closeButton)

protected:
    virtual void CloseButton_OnClick() = 0;

    static AdsService& Ads();
    /// Takes the gems, or tells the player at that button that they are short.
    bool TrySpendGems(int price, const Button& button);

    static void SendEvent(const std::string& name);

private:
    Ref<Button> closeButton;
};

}  // namespace game
