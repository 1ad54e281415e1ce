#pragma once

#include <string_view>

#include "game/data/ids/ui_screen_type.h"
#include "game/ui/framework/level_ui.h"

namespace game {

/// A small button at the edge of the screen that advertises an offer and opens its screen.
class OfferItemHud : public LevelUi {
public:
    void Init(const LevelContext& level) override;

    virtual std::string_view ProductId() const { return {}; }
    /// The offer is taken or absent, so the widget starts the level hidden.
    virtual bool IsOfferBuy() const { return false; }
    /// In the booster strip, called in every frame, also while the widget is hidden.
    virtual void UpdateView() {}

    FIELDS(offerButton, showScreenType)

protected:
    virtual void OfferButton_OnClick();
    /// What a press leads to.
    virtual void Open();
    /// Shows or hides the widget, and says whether there is something to show.
    bool ShowIfOnOffer();

private:
    Ref<Button> offerButton;
    UiScreenType showScreenType = UiScreenType::None;
};

}  // namespace game
